/*
 * Lists the campaign's screens under short names, each with a step that brings a game to that
 * screen. Most steps go through one scripted bout, which fills a board with enemies, items, a flag
 * and a running plague, and then tap, hold or open something on top of it. The bout's places are
 * shared knowledge: the steps for an item and an enemy rely on what lies in slots 4 and 0.
 */
#include "support/Tour.h"

#include "CampaignGame.h"
#include "data/player/RewardKey.h"
#include "data/player/Status.h"
#include "shell/Requests.h"
#include "shell/Screens.h"

namespace {

using namespace arena;
using enum EnemySkillId;

/// Some of everything, in a state that a real run reaches.
Bout busyBoard(Game& game, int levelId) {
    const Bout bout(
        game,
        {.morale = 25'000,
         .runes = {{CampaignSkillId::FreeScroll}, {CampaignSkillId::ManaOnKill, 1}, {CampaignSkillId::RicherMorale}},
         .levelId = levelId},
        {Enemy{.power = 80, .skills = {{RangedAttack, 3}, {Resurrect}, {CurseDrain, 20}}, .type = TroopType::Ranged},
         Enemy{.skills = {{Plague, 50, 9}}, .kind = 3}, arena::Scroll{ScrollId::FireBall}, FlagType::Armor,
         DropType::MagicCrystal, Enemy{.power = 12'345, .skills = {{Tough}}, .type = TroopType::Mage, .kind = 5},
         DropType::Morale, DropType::TopStair, DropType::Mana, DropType::HiddenReward},
        Bout::Boss::LastEnemy);
    // Items are revealed before the enemies, which would keep the slots beside them closed. They
    // are touched once and so stay on the board. Place 1 is touched twice, to kill the plague's
    // carrier, and 0 and 5 are left standing.
    bout.touch({2, 4, 6, 7, 8, 9, 1, 1, 3, 0, 5});
    game.advance(3s);
    return bout;
}

void showVictory(Game& game) {
    const Bout bout = busyBoard(game, 101);
    // Added before the popup is created, so that the run already holds loot by then.
    bout->addReward(RewardKey{RewardType::GearCraft, 10}.createReward(3));
    showPopup(screens::createLevelWin(RunMode::Played, 120)); // as after the top stair of this board
    game.advance(2s);
}

void showSources(Game& game) {
    game.scrollTo("tag_forge.png");
    game.tap("tag_forge.png");
    askWhereItDrops(game);
}

// Building the table opens nothing: the steps are stored and run later with a game. In the steps
// joined by a comma, the board is finished before the tap begins.
const Tour kTour("campaign",
                 {
                     {"map", openCampaignMap},
                     {"levels", openFirstCampaign},
                     {"levels_newcomer", openFirstCampaign, Game::Start::City, {}},
                     {"sources", showSources},
                     {"board_forest", [](Game& game) { busyBoard(game, 101); }},
                     {"board_desert", [](Game& game) { busyBoard(game, 201); }},
                     {"board_snow", [](Game& game) { busyBoard(game, 301); }},
                     {"leave", [](Game& game) { busyBoard(game, 101), game.tap("back"); }},
                     {"rules", [](Game& game) { busyBoard(game, 101), game.tap("rule"); }},
                     {"item", [](Game& game) { longTouch(game, busyBoard(game, 101).slot(4)); }},
                     {"enemy", [](Game& game) { longTouch(game, busyBoard(game, 101).slot(0)); }},
                     {"hero", [](Game& game) { busyBoard(game, 101), game.tap("frame_face.png"); }},
                     {"victory", showVictory},
                     {"defeat",
                      [](Game& game) {
                          // 50 morale cannot outlast the blow of an enemy with 100 power, so the
                          // second touch ends the run.
                          Bout(game, {.morale = 50}, {Enemy{}}).touch({0, 0});
                      }},
                     {"level_up", [](Game& game) { showPopup(screens::createLevelUp(9, 10, 2, 5)), game.settle(); }},
                 });

} // namespace
