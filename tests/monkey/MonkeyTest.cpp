// The monkey from every scene, as a newcomer and as a developed player, on a calm network and on a faulty one.

#include "monkey/Monkey.h"

#include "campaign/CampaignGame.h"
#include "data/city/BuildingId.h"
#include "data/player/Player.h"
#include "monkey/Environment.h"
#include "monkey/Journal.h"

#include <gtest/gtest.h>

#include <filesystem>

/// Only a sanitizer build has it. A child process ends without the check that comes with a regular exit.
extern "C" [[gnu::weak]] int __lsan_do_recoverable_leak_check(); // NOLINT(bugprone-reserved-identifier)

namespace {

using enum Game::Start;

constexpr int kEventsPerCheck = 1000;

struct Origin {
    const char* name;
    Game::Start start;
    void (*reach)(Game&) = nullptr;
};

void enterWorldMap(Game& game) {
    constexpr int kLevelForMap = 2;
    if (Player::getInstance()->getBuildingLevel(BuildingId::Stronghold) < kLevelForMap) {
        game.server().setBuilding(static_cast<int>(BuildingId::Stronghold), kLevelForMap);
        game.advance(5s); // what has been unlocked is on show for a while
        game.closeAllPopups();
    }
    game.tap("button_map.png");
    game.waitFor("button_city.png");
}

void enterCombat(Game& game) {
    openFirstCampaign(game);
    game.tap("start_a_level");
    game.tap(Target("max").near("launch_attack"));
    game.tap("launch_attack");
    game.waitFor("rule");
}

const Origin kOrigins[] = {
    {"Launch", Launched},
    {"Welcome", Welcome},
    {"City", City},
    {"WorldMap", City, enterWorldMap},
    {"CampaignMap", City, openCampaignMap},
    {"Combat", City, enterCombat},
};

struct Scenario {
    Origin origin;
    bool isDeveloped;
    Network network;

    std::string name() const {
        return std::string(network == Network::Calm ? "Calm" : "Faulty") + (isDeveloped ? "Veteran" : "Newcomer")
               + "From" + origin.name;
    }
};

std::vector<Scenario> allScenarios() {
    std::vector<Scenario> scenarios;
    for (const Network network : {Network::Calm, Network::Faulty})
        for (const bool isDeveloped : {false, true})
            for (const Origin& origin : kOrigins) scenarios.push_back({origin, isDeveloped, network});
    return scenarios;
}

Game::Options chooseDevice(Dice& dice) {
    constexpr Language kLanguages[] = {Language::English, Language::English, Language::Thai,
                                       Language::SimplifiedChinese, Language::TraditionalChinese};
    constexpr Size kWindows[] = {{1136, 640}, {960, 640}, {1024, 768}};
    constexpr int kLoginTypes[] = {LoginType::Own, LoginType::Own, LoginType::Overseas, LoginType::QQOrWeixin};
    return {.language = dice.among(kLanguages), .window = dice.among(kWindows), .loginType = dice.among(kLoginTypes)};
}

/// One start of the app. It closes the journal unless the monkey quits before its events are used up and checked.
void live(const Origin& origin, const Game::Options& options, Network network, unsigned seed, int events,
          Journal& journal) {
    Monkey monkey(origin.start, options, network, seed, journal);
    if (origin.reach) origin.reach(monkey);
    do {
        monkey.play(std::min(events, journal.eventCount() + kEventsPerCheck));
        if (!monkey.recover()) return;
    } while (journal.eventCount() < events);
    journal.close();
}

/// Whenever the monkey quits, the app starts again with the same data folder and the same server.
size_t run(const Scenario& scenario, int seed, int events) {
    for (const auto& entry : std::filesystem::directory_iterator(sandbox::dataFolder()))
        std::filesystem::remove_all(entry);
    StandIn server({.seed = seed});
    server.run("lockstep");
    server.run("update-file", "news/today.txt", Wire().raw("Hear ye"));
    if (scenario.isDeveloped) server.develop();

    unsigned mixed = seed;
    for (const char letter : scenario.name()) mixed = mixed * 31 + letter;
    Dice dice(mixed);
    Origin origin = scenario.origin;
    Game::Options options = chooseDevice(dice);
    options.standIn = &server;
    options.tips = !origin.reach;
    if (origin.start == Launched) options.language.reset();

    Journal journal;
    while (!journal.isClosed() && !testing::Test::HasFailure()) {
        journal.addEvent("launch");
        const unsigned lifeSeed = dice.below(INT_MAX);
        runInChildProcess([&] {
            live(origin, options, scenario.network, lifeSeed, events, journal);
            if (__lsan_do_recoverable_leak_check && __lsan_do_recoverable_leak_check()) ADD_FAILURE() << "a leak";
        });
        server.ask("calm");
        origin = kOrigins[0];
        options.language.reset();
    }
    if (testing::Test::HasFailure())
        ADD_FAILURE() << "The last events:\n"
                      << journal.lastLines() << "To repeat it: VALDRUNE_MONKEY_SEED=" << seed
                      << " VALDRUNE_MONKEY_EVENTS=" << journal.eventCount() << " ./test -R " << scenario.name();
    std::printf("%s, seed %d: %d events, fingerprint %zx\n", scenario.name().c_str(), seed, journal.eventCount(),
                journal.fingerprint());
    return journal.fingerprint();
}

void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name();
}

class Careless : public testing::TestWithParam<Scenario> {};

TEST_P(Careless, PlayLeavesTheGameWhole) {
    run(GetParam(), numberFromEnvironment("VALDRUNE_MONKEY_SEED", 1),
        numberFromEnvironment("VALDRUNE_MONKEY_EVENTS", 400));
}

INSTANTIATE_TEST_SUITE_P(Monkey, Careless, testing::ValuesIn(allScenarios()), testing::PrintToStringParamName());

/// Runs on other seeds that once failed, each cut to the fewest events that still failed.
struct Finding {
    const char* scenario;
    int seed;
    int events;
};

const Finding kFindings[] = {
    {"CalmVeteranFromCampaignMap", 8100000, 300},  // ore made fast, at a rate that arrived a frame late
    {"FaultyVeteranFromCity", 8300004, 1937},      // a login that a fault queued, and nobody moved the queue
    {"CalmVeteranFromWelcome", 8400043, 2232},     // the map without controls after an automatic run's victory
    {"FaultyVeteranFromWorldMap", 9100016, 2570},  // an address bound under a reply cut to nothing
    {"CalmNewcomerFromCombat", 8400050, 2975},     // militia that lost its fraction at each purchase credit
    {"CalmNewcomerFromLaunch", 8500042, 1200},     // food that each purchase credit stopped from being eaten
    {"FaultyVeteranFromWorldMap", 88700005, 2449}, // a piece of no known kind, left by a refusal after a cut reply
    {"CalmVeteranFromCombat", 88700020, 2146},     // food counted from when a scene switch let its push be read
    {"FaultyVeteranFromLaunch", 88500050, 4236},   // a login queue left open after a registration took its line
    {"FaultyNewcomerFromWelcome", 94000053, 1001}, // the same, from the welcome
    {"CalmVeteranFromWorldMap", 95000049, 3000},   // a push sent while the app was away, read as sent at its return
    {"CalmNewcomerFromLaunch", 89100003, 4974},    // troops lost while the app was away, their upkeep counted on
    {"CalmVeteranFromCombat", 89100019, 4729},     // room for ore gained while the app was away, left unused
    {"CalmVeteranFromCity", 99200009, 2749},       // food changed while the app was away, counted from its return
    {"CalmVeteranFromCity", 99400009, 4993}, // silver above its capacity that lost a frame's making at each credit
    {"FaultyNewcomerFromCampaignMap", 371668461, 4001}, // a tap through the host's quit question
    {"FaultyVeteranFromWorldMap", 59987082, 4658},      // a wait for the next try, lost with the scene that began it
};

void PrintTo(const Finding& finding, std::ostream* out) {
    *out << finding.scenario << '_' << finding.seed;
}

class Found : public testing::TestWithParam<Finding> {};

TEST_P(Found, StaysMended) {
    const Finding& finding = GetParam();
    const std::vector<Scenario> scenarios = allScenarios();
    const auto scenario = std::ranges::find(scenarios, finding.scenario, &Scenario::name);
    ASSERT_NE(scenario, scenarios.end());
    run(*scenario, finding.seed, finding.events);
}

INSTANTIATE_TEST_SUITE_P(Monkey, Found, testing::ValuesIn(kFindings), testing::PrintToStringParamName());

TEST(Monkey, ASeedRepeatsItsRun) {
    const Scenario scenario{{"Nowhere", City}, true, Network::Faulty};
    const size_t first = run(scenario, 1, 500);
    EXPECT_EQ(run(scenario, 1, 500), first);
}

} // namespace
