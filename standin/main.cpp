/// valdrune-standin: the update, game and payment servers on loopback, for playing and testing.

#include "standin/core/Clock.h"
#include "standin/core/Network.h"
#include "standin/core/Server.h"
#include "standin/core/Tables.h"
#include "standin/core/Text.h"
#include "standin/modules/Modules.h"
#include "standin/rules/Hooks.h"
#include "standin/state/StateFile.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <random>

int main(int argc, char** argv) {
    using namespace standin;

    std::string content;
    std::string stateFile;
    std::string updates;
    Millis startTime = network::wallClock();
    std::uint32_t seed = std::random_device()();
    network::Options options;

    CLI::App app("A stand-in for Valdrune's update, game and payment servers, bound to loopback.");
    app.add_option("--content", content, "The folder of the definition files, or the one above it")->required();
    app.add_option("--state", stateFile, "The file that keeps the world between runs (default: keep nothing)");
    app.add_option("--updates", updates, "A folder whose files the update server offers")
        ->check(CLI::ExistingDirectory);
    app.add_option("--pay-port", options.payPort, "The payment port")->check(CLI::Range(0, 65535));
    app.add_flag("--any-port", options.anyPort, "Let the system choose the ports");
    app.add_option("--ports", options.ports,
                   "Listen on these ports, in the order of the ready line: update, each game server, payment")
        ->delimiter(',')
        ->check(CLI::Range(1, 65535));
    app.add_option("--addresses", options.addressFolder,
                   "Write config.xml and server_list.xml with the ports in use into this folder");
    const CLI::Option* clock =
        app.add_option("--clock", startTime, "Start at this time, in ms since 1970, and move only on command");
    app.add_option("--seed", seed, "Seed the dice");
    app.add_flag("--control", options.control, "Take commands on standard input");
    app.add_flag("--exit-with-input", options.exitWithInput, "As --control, and exit when standard input closes");
    CLI11_PARSE(app, argc, argv);
    options.control = options.control || options.exitWithInput;
    options.virtualClock = clock->count() > 0;

    if (!tables::open(content)) {
        logLine("no definitions in " + content);
        return 1;
    }
    if (!stateFile.empty() && !openStateFile(stateFile)) return 1;
    if (options.control) server::keepRequests();
    seedDice(seed);
    installModules();
    if (!updates.empty()) offerUpdates(updates);

    const bool newWorld = now() == 0;
    runClockUntil(startTime);
    if (newWorld) hooks().worldCreated();

    return network::serve(options) && saveState() ? 0 : 1;
}
