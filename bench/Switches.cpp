// Each switch of scene that a player makes, with every frame drawn, against the time its fades and its loading take
// when each frame keeps to its sixtieth of a second.

#include "bench/Goals.h"
#include "bench/Probe.h"
#include "bench/TimedGame.h"

#include "data/campaign/LevelCombatData.h"
#include "data/player/Player.h"
#include "shell/Screens.h"
#include "support/Arena.h"

namespace {

enum Figure { ToMap, BackToCity, ToCampaign, ToFirstFloor, ToNextFloor, LevelEndToCampaign, Relogin };

/// A touch that leaves the game to run on, where `Driver::tap` would wait for it to come to rest.
void touch(Game& game, const Target& target) {
    const Point point = game.locate(target);
    game.press(point);
    game.step();
    game.lift(point);
}

/// The lateness of the frames from the action until the new scene is shown and at rest.
double timeSwitch(TimedGame& game, const std::function<void()>& action, const std::function<bool()>& arrived) {
    game.restartClock();
    action();
    game.stepUntil([&] { return arrived() && !Director::shared().isSwitchingScenes(); });
    const double lateness = game.lateness();
    game.settle();
    game.advance(1s);
    return lateness;
}

/// Closes what the city opens by itself on entry, such as the daily rewards.
double timeSwitchToCity(TimedGame& game, const std::function<void()>& action, const std::function<bool()>& arrived) {
    const double lateness = timeSwitch(game, action, arrived);
    game.closeAllPopups();
    return lateness;
}

bool isOnFloor(const Game& game, int index) {
    const LevelCombatData* run = LevelCombatData::getInstance();
    return game.shows("text_floor.png") && run && run->getCurrentFloorIndex() == index && !run->getIsSwitching();
}

/// Plays the current floor with careful moves until only its stair is left, unguarded. False if the run ends first.
bool clearUpToStair(Game& game) {
    for (LevelCombatData* run = LevelCombatData::getInstance(); game.popups().empty();) {
        LevelSlot* next = arena::nextCarefulMove(*run);
        if (next == run->getCurrentFloorCombatData()->getUpstairLevelSlot() && !next->getCampaignEnemyData())
            return true;
        arena::touch(game, *next);
    }
    return false;
}

const Probe kSwitches("switches", []() -> std::vector<double> {
    Window* window = Window::openOffscreen(kBenchFrame, kBenchFrame).release();
    if (!window) return {};
    TimedGame game(*window, Game::Start::City, {.developed = true});
    game.advance(1s);
    game.closeAllPopups();
    std::vector<double> figures;
    const auto shown = [&](int tag) { return [&game, tag] { return game.shows(tag); }; };

    figures.push_back(timeSwitch(
        game, [&] { touch(game, "button_map.png"); }, shown(ScreenTag::WorldMap)));
    figures.push_back(timeSwitchToCity(
        game, [&] { touch(game, "button_city.png"); }, shown(ScreenTag::City)));
    figures.push_back(timeSwitch(
        game, [&] { touch(game, "tag_campaign.png"); }, shown(ScreenTag::CampaignMap)));

    game.scrollTo("tag_campaign_0.png");
    game.tap("tag_campaign_0.png");
    game.tap("start_a_level");
    game.tap(Target("max").near("launch_attack"));
    figures.push_back(timeSwitch(
        game, [&] { touch(game, "launch_attack"); }, [&] { return isOnFloor(game, 0); }));

    if (!clearUpToStair(game)) return {};
    LevelCombatData* run = LevelCombatData::getInstance();
    const LevelSlot* stair = run->getCurrentFloorCombatData()->getUpstairLevelSlot();
    figures.push_back(timeSwitch(
        game, [&] { arena::poke(game, *stair); }, [&] { return isOnFloor(game, 1); }));

    arena::playCarefully(game);
    while (!game.canTap("continue")) game.closePopup();
    figures.push_back(timeSwitch(
        game, [&] { touch(game, "continue"); }, [&] { return game.canTap("start_a_level"); }));

    game.closeAllPopups();
    timeSwitchToCity(
        game, [&] { touch(game, "button_close.png"); }, shown(ScreenTag::City));
    // The login refreshes the city in place, so the switch has come to its end when the game is at rest again.
    const Ref<Player> before = Player::getInstance();
    figures.push_back(timeSwitchToCity(
        game,
        [&] {
            game.server().closeConnection();
            game.stepUntil([&] { return Player::getInstance() != before; });
            game.settle();
        },
        [] { return true; }));
    return figures;
});

// Each round takes seconds, so there are fewer.
constexpr int kSwitchRounds = 3;
const Goal kToMap("City to world map / its fades and loading at 60 a second", figureOf<kSwitches, ToMap>, 1.25,
                  Pick::Least, kSwitchRounds);
const Goal kBack("World map back to the city / the same", figureOf<kSwitches, BackToCity>, 1.25, Pick::Least,
                 kSwitchRounds);
const Goal kCampaign("City to the campaign map / the same", figureOf<kSwitches, ToCampaign>, 1.25, Pick::Least,
                     kSwitchRounds);
const Goal kFirst("Level detail to the first floor / the same", figureOf<kSwitches, ToFirstFloor>, 1.25, Pick::Least,
                  kSwitchRounds);
const Goal kNext("One floor to the next / its fades at 60 a second", figureOf<kSwitches, ToNextFloor>, 1.25,
                 Pick::Least, kSwitchRounds);
const Goal kEnd("The level's end to the campaign map / the same", figureOf<kSwitches, LevelEndToCampaign>, 1.25,
                Pick::Least, kSwitchRounds);
const Goal kRelogin("A re-login's return to the city / the same", figureOf<kSwitches, Relogin>, 1.25, Pick::Least,
                    kSwitchRounds);

} // namespace
