#include "support/StandIn.h"

#include "data/XmlElement.h"
#include "engine/core/Files.h"
#include "support/Loopback.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iomanip>
#include <sstream>
#include <utility>

namespace {

/// Only a stand-in that hangs takes this long.
constexpr int kPatienceMillis = 60'000;

// Built afresh for each start from the same options, so a restart gets the same clock, seed and
// state file as the first launch.
std::vector<std::string> argumentsFor(const StandIn::Options& options) {
    std::vector<std::string> arguments = {
        paths::program("valdrune-standin"), "--content=" + paths::sourceFolder() + "content", "--exit-with-input",
        "--clock=" + std::to_string(options.startMillis), "--seed=" + std::to_string(options.seed)};
    if (options.pointClientHere) arguments.push_back("--addresses=" + sandbox::dataFolder());
    if (!options.stateFile.empty()) arguments.push_back("--state=" + options.stateFile);
    return arguments;
}

/// The update port, one for each kingdom of the server list, and the payment port, as the stand-in listens on them.
size_t portsNeeded() {
    const std::string list = paths::sourceFolder() + "content/definitions/server_list.xml";
    size_t kingdoms = 0;
    XmlElement::parse(files::read(list).value_or(""), [&](const XmlElement& root) {
        return root.forEachChild("server_info", [&](const XmlElement&) {
            // Counts the element and lets the walk go on to the next one.
            ++kingdoms;
            return true;
        });
    });
    EXPECT_GT(kingdoms, 0u) << "no kingdoms in " << list;
    // Two kingdoms need four ports: update, two games and payment.
    return kingdoms + 2;
}

/// The process id, or -1.
int spawn(std::vector<std::string> arguments, int input, int output) {
    // The pointers lead into the strings of `arguments`, which is taken by value and so outlives
    // the posix_spawn call. The list must end with a null pointer.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The descriptors are close-on-exec, but the copies that dup2 makes are not: the child keeps
    // just these ends, as its standard input and output.
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t process = -1;
    const int error = posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? process : -1;
}

Wire fromHex(const std::string& hex) {
    Wire wire;
    // Two digits make a byte, so "0a1f" gives 10 and 31; a single digit left at the end is
    // dropped.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) wire.i8(std::stoi(hex.substr(i, 2), nullptr, 16));
    return wire;
}

} // namespace

StandIn::StandIn() : StandIn(Options()) {}

StandIn::StandIn(const Options& options) : m_options(options) {
    // The ports must be held before the launch, which passes their numbers to the child.
    holdPorts();
    launch(argumentsFor(options));
}

void StandIn::launch(std::vector<std::string> arguments) {
    // The stand-in binds beside the held ports, which listen to nothing.
    std::string list;
    // Ports 5, 6, 7 and 8 become "--ports=5,6,7,8", in the order update, games, payment.
    for (const int port : ports()) list += (list.empty() ? "--ports=" : ",") + std::to_string(port);
    arguments.push_back(list);
    // The input is a socket because writing to one whose reader has died can be kept from raising a signal.
    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) == 0 && pipe2(output, O_CLOEXEC) == 0)
        m_process = spawn(std::move(arguments), input[1], output[1]);
    // The parent drops its copies of the child's ends. If it kept the writing end of the pipe, a
    // read would never see the end of the output after the child has died.
    close(input[1]);
    close(output[1]);
    m_input = input[0];
    m_output = output[0];

    // "ready update=1 game=2,3 pay=4"
    std::string ready = readLine();
    // With everything but digits blanked out, the example above reads as 1, 2, 3, 4, the same
    // order as ports(). This line also serves as the signal that the child is up, so no command is
    // sent before it.
    std::ranges::replace_if(
        ready, [](char letter) { return letter < '0' || letter > '9'; }, ' ');
    std::istringstream numbers(ready);
    std::vector<int> listened;
    for (int port = 0; numbers >> port;) listened.push_back(port);
    EXPECT_EQ(listened, ports()) << "the stand-in does not listen on the ports held for it";
}

StandIn::~StandIn() {
    stop();
    for (const int held : m_heldPorts) close(held);
}

void StandIn::stop() {
    // The flag makes a second call do nothing, so the destructor can follow an explicit stop().
    if (std::exchange(m_isStopped, true)) return;
    // Closing the input is the request to exit, as --exit-with-input was given. It has to come
    // before waitpid, which would otherwise wait for a child that is itself waiting for commands.
    close(m_input);
    close(m_output);
    // A leftover piece of output must not be taken for the ready line of the next start.
    m_unread.clear();
    if (m_process < 0) return;
    int status = 0;
    // Reaps the child and waits until it has finished, state file included, so that a new start
    // does not overlap with it.
    waitpid(std::exchange(m_process, -1), &status, 0);
    EXPECT_EQ(status, 0) << "the stand-in did not end cleanly";
}

/// Bound but not listening, a port refuses every connection as a free one does, and no other process on the machine,
/// nor an outgoing connection, can take it. Held from before the first start, a port is never free between a stop and
/// the next start: the stand-in lets its ports go some time before it ends, while it saves and exits.
void StandIn::holdPorts() {
    std::vector<int> ports;
    for (size_t count = portsNeeded(); ports.size() < count;) {
        const int held = bindLoopback(0);
        if (held < 0) {
            ADD_FAILURE() << "no loopback port can be had: " << std::strerror(errno);
            return;
        }
        // Noted at once, so that the destructor closes it even if a later port cannot be had.
        m_heldPorts.push_back(held);
        ports.push_back(localPort(held));
    }
    m_updatePort = ports.front();
    m_payPort = ports.back();
    // Of the ports 5, 6, 7 and 8, the first is for updates, the last for payment, and 6 and 7 are
    // left for the games.
    m_gamePorts.assign(ports.begin() + 1, ports.end() - 1);
}

std::vector<int> StandIn::ports() const {
    std::vector<int> ports = {m_updatePort};
    ports.insert(ports.end(), m_gamePorts.begin(), m_gamePorts.end());
    ports.push_back(m_payPort);
    return ports;
}

void StandIn::startAgain() {
    if (!m_isStopped) return;
    m_isStopped = false;
    launch(argumentsFor(m_options));
    // The child starts with the clock it was given, so the time that passed during the stop is
    // made up here. The exchange clears the sum, or the next restart would add it again.
    if (m_missedTime.count() > 0) advance(std::exchange(m_missedTime, {}));
}

void StandIn::advance(std::chrono::milliseconds time) {
    if (m_isStopped) {
        // Several calls during one stop add up: 2 seconds and 3 seconds become one advance of 5.
        m_missedTime += time;
    } else {
        run("advance", time);
    }
}

std::optional<std::chrono::milliseconds> StandIn::timeToNextAlarm() {
    if (m_isStopped) return std::nullopt;
    const std::string answer = run("next-alarm");
    if (answer == "none") return std::nullopt;
    return std::chrono::milliseconds(std::stoll(answer));
}

std::string StandIn::ask(const std::string& line) {
    const std::string text = line + '\n';
    // If the child has died, MSG_NOSIGNAL keeps the write from raising a signal; the missing
    // answer then shows up in readLine().
    send(m_input, text.data(), text.size(), MSG_NOSIGNAL);
    return readLine();
}

std::string StandIn::expectOk(const std::string& line) {
    const std::string answer = ask(line);
    // Cuts off "ok" and the space: "ok 12" gives "12". A bare "ok" is only two characters long,
    // and the minimum keeps substr within it, which gives an empty string.
    if (answer.starts_with("ok")) return answer.substr(std::min<size_t>(answer.size(), 3));
    ADD_FAILURE() << "the stand-in answered \"" << line << "\" with \"" << answer << '"';
    // Callers such as addAccount() parse the answer as a number, and "0" lets them do so without
    // an exception.
    return "0";
}

std::string StandIn::readLine() {
    size_t end = 0;
    // A read may bring half a line or several, so bytes are gathered until there is a newline.
    while ((end = m_unread.find('\n')) == std::string::npos) {
        pollfd ready{m_output, POLLIN, 0};
        char bytes[4096];
        const ssize_t size = poll(&ready, 1, kPatienceMillis) > 0 ? read(m_output, bytes, sizeof bytes) : 0;
        if (size <= 0) {
            ADD_FAILURE() << "the stand-in does not answer";
            // A child that hangs would block waitpid in stop() for good. The process id is kept,
            // so stop() still reaps it.
            if (m_process >= 0) kill(m_process, SIGKILL);
            return "error gone";
        }
        m_unread.append(bytes, static_cast<size_t>(size));
    }
    const std::string line = m_unread.substr(0, end);
    // What follows the newline stays for the next call.
    m_unread.erase(0, end + 1);
    return line;
}

StandIn::Traffic StandIn::sync(int clientPort, int64_t bytesSent) {
    if (m_isStopped) return {};
    const std::string answer = ask("sync " + word(clientPort) + ' ' + word(bytesSent));
    if (!answer.starts_with("ok ")) return {};
    // For "ok 120 open" the number parse stops at the space and gives 120, and the ending makes
    // the second value true.
    return {std::stoll(answer.substr(3)), answer.ends_with("open")};
}

std::vector<Wire> StandIn::requests() {
    std::vector<Wire> requests;
    std::istringstream answer(run("requests"));
    for (std::string hex; answer >> hex;)
        if (const Wire request = fromHex(hex); request != Request(0)) requests.push_back(request);
    return requests;
}

std::vector<Wire> StandIn::requests(int messageId) {
    std::vector<Wire> found = requests();
    // Compares only the leading bytes, so requests match whatever their bodies hold.
    std::erase_if(found, [&](const Wire& request) { return !request.bytes().starts_with(Request(messageId).bytes()); });
    return found;
}

Wire StandIn::lastRequest() {
    const std::vector<Wire> all = requests();
    return all.empty() ? Wire() : all.back();
}

int64_t StandIn::addAccount(const std::string& userName, const std::string& password) {
    return std::stoll(run("account", userName, password));
}

std::string StandIn::word(const std::string& text) {
    std::ostringstream out;
    // Quoting keeps a text with spaces together as one word and escapes the quotes and backslashes
    // inside it.
    out << std::quoted(text);
    return out.str();
}

std::string StandIn::word(const Wire& wire) {
    std::ostringstream out;
    out << wire;
    std::string hex = out.str();
    // The printed form has spaces between its parts, which are taken out to leave one unbroken run
    // of hex.
    std::erase(hex, ' ');
    return word(hex);
}
