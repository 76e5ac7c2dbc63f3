/*
 * Builds runs of the level game by writing the message a server would send and letting the game
 * decode it, then plays them through taps on the real screen. `decodeRun` turns plain descriptions
 * into a run, `enter` makes it current and opens its screen, and the touch helpers act on that
 * current run. `Bout` goes further: it decodes a single floor, rearranges its slots by hand, and
 * only then enters it. `playCarefully` instead plays a run as it was laid out, asking
 * `nextCarefulMove` for each step.
 */
#include "support/Arena.h"

#include "campaign/board/LevelFloorSprite.h"
#include "campaign/combat/DetailPopups.h"
#include "data/player/RewardKey.h"
#include "data/player/Status.h"
#include "engine/scene/Director.h"
#include "shell/Screens.h"
#include "support/Guide.h"
#include "yk/Yk.h"
#include "yk/util/Utils.h"

#include <gtest/gtest.h>

namespace arena {
namespace {

constexpr int kOpenRow = 2;

template <class Id>
void write(Wire& wire, const std::vector<Skill<Id>>& skills) {
    wire.i32(std::ssize(skills));
    for (const auto& [id, param, chance] : skills) wire.i32({static_cast<int>(id), param, chance});
}

Wire wireOf(const Scroll& scroll) {
    return Wire().i32({static_cast<int>(scroll.id), scroll.param, scroll.subParam});
}

// The field order is the decoder's and must not change. A default enemy is written as kind 1, no
// skills, power 100, no armor, its type and 10 experience, with power and experience as int64.
void write(Wire& wire, const Floor& floor) {
    wire.i32({floor.extras, floor.extras, floor.extras, floor.extras, floor.extras, std::ssize(floor.scrolls)});
    for (const Scroll& scroll : floor.scrolls) wire.add(wireOf(scroll));
    wire.i32(std::ssize(floor.enemies));
    for (const Enemy& enemy : floor.enemies) {
        write(wire.i32(enemy.kind), enemy.skills);
        wire.i64(enemy.power).i32({enemy.armor, static_cast<int>(enemy.type)}).i64(kExp);
    }
}

// Accepts anything but an `Enemy`, for which the last `std::get` would throw; `Bout` places
// enemies itself.
Ref<LevelSlotDrop> dropOf(const Thing& thing) {
    if (const auto* flag = std::get_if<FlagType>(&thing))
        return makeRef<LevelSlotDrop>(DropType::Flag, makeRef<FlagData>(*flag, kCost));
    if (const auto* scroll = std::get_if<Scroll>(&thing)) {
        const auto data = makeRef<ScrollData>(kCost);
        data->decode(wireOf(*scroll).buffer());
        return makeRef<LevelSlotDrop>(DropType::Scroll, data);
    }
    const DropType type = std::get<DropType>(thing);
    const auto food = RewardKey{RewardType::Resource, Status::Food}.createReward(100);
    // Only a hidden reward carries something, here 100 food. Other plain drops get a null.
    return makeRef<LevelSlotDrop>(type, type == DropType::HiddenReward ? food.get() : nullptr);
}

} // namespace

Ref<LevelCombatData> decodeRun(const Start& start, const std::vector<Floor>& floors) {
    Wire wire;
    wire.i32({kAttackFlagBonus, 1, kCrystalBonus, kMoralePickup, kManaPickup, kCost, kDieThreshold});
    write(wire.i64(start.morale).i64(0).i32(start.mana), start.runes);
    // Acts as a count of rewards: with food 0 nothing follows the 0, and with food 500 a 1 is
    // followed by the type, the code and 500 as int64.
    wire.i32(start.food > 0);
    if (start.food > 0) wire.i32({static_cast<int>(RewardType::Resource), Status::Food}).i64(start.food);
    wire.i32(std::ssize(floors));
    for (const Floor& floor : floors) write(wire, floor);

    Level* level = CampaignCache::getInstance()->getLevel(start.levelId);
    const auto run = makeRef<LevelCombatData>(level, CombatMode::Campaign);
    const auto buffer = wire.buffer();
    run->decode(buffer);
    EXPECT_FALSE(buffer->isBad());
    run->setUserObject(level ? level->getCampaign() : nullptr);
    return run;
}

void enter(Game& game, LevelCombatData* run) {
    // The screen is created without being handed a run, so the run has to be current before that.
    LevelCombatData::reset(run);
    const Ref<YkMainLayer> scene = screens::createLevelCombat();
    Yk::sharedYk()->replaceMainLayer(scene);
    // Waits for the scene change to finish as well, so that later taps do not land in the middle
    // of it.
    game.stepUntil([&] { return YkMainLayer::currentMainLayer() == scene && !Director::shared().isSwitchingScenes(); });
}

Point centreOf(const Game& game, const LevelSlot& slot) {
    return game.find<LevelFloorSprite>()->getWorldCentre(slot);
}

void poke(Game& game, const LevelSlot& slot) {
    const Point centre = centreOf(game, slot);
    game.press(centre);
    game.lift(centre);
}

void touch(Game& game, const LevelSlot& slot) {
    poke(game, slot);
    game.settle();
    // Most touches are over once the game has settled. One that changes the floor needs more steps
    // until the switch is done, and then settles again.
    if (!LevelCombatData::getInstance()->getIsSwitching()) return;
    game.stepUntil([] { return !LevelCombatData::getInstance()->getIsSwitching(); });
    game.settle();
}

// Looks for a covered tile, then a morale drop, then an enemy, and takes the stair when none is
// left. Blocked slots are passed over, and so are enemies with `DimensionSphere`, which are never
// chosen.
LevelSlot* nextCarefulMove(const LevelCombatData& run) {
    const FloorCombatData& floor = *run.getCurrentFloorCombatData();
    const auto reachable = [&](auto&& accepts) {
        return Utils::findFirst(floor.getSlotArray(), [&](const LevelSlot* slot) {
            return accepts(*slot) && !floor.isSlotBlocked(slot->getRow(), slot->getColumn());
        });
    };
    if (LevelSlot* tile = reachable([](const LevelSlot& slot) { return !slot.getIsRevealed(); })) return tile;

    // With a maximum of 1000, morale 749 counts as hurt and 750 does not. Above that the drop is
    // left lying for later.
    const bool isHurt = run.getMorale() < run.getMoraleMax() * 3 / 4;
    LevelSlot* heart = reachable([&](const LevelSlot& slot) {
        return isHurt && !slot.getCampaignEnemyData() && slot.hasDrop(DropType::Morale);
    });
    LevelSlot* enemy = reachable([](const LevelSlot& slot) {
        return slot.getCampaignEnemyData() && !slot.getCampaignEnemyData()->hasSkill(EnemySkillId::DimensionSphere);
    });
    return heart ? heart : enemy ? enemy : floor.getUpstairLevelSlot();
}

void playCarefully(Game& game) {
    constexpr int kMostTouches = 500;
    for (int touches = 0; touches < kMostTouches; ++touches) {
        const auto popups = game.popups();
        if (popups.empty())
            touch(game, *nextCarefulMove(*LevelCombatData::getInstance()));
        else if (dynamic_cast<LevelCombatDetailPopupLayer*>(popups.back()))
            game.tapAt(game.at(0.5f, 0.5f));
        else
            return;
    }
    FAIL() << "the run does not end";
}

Bout::Bout(Game& game, const Start& start, const std::vector<Thing>& things, Boss boss) : m_game(game) {
    Floor plan;
    for (const Thing& thing : things)
        if (const auto* enemy = std::get_if<Enemy>(&thing)) plan.enemies.push_back(*enemy);
    // The last enemy of the floor is the boss, so an extra one at the end keeps that role away
    // from the enemies under test.
    if (boss == Boss::OutOfTheWay) plan.enemies.emplace_back();
    // The layout is random, so the run is decoded again until the stair down lies at the left end
    // of the open row.
    do m_run = decodeRun(start, {plan});
    while (floor().getDownstairLevelSlot() != floor().getSlot(kOpenRow, 0));

    // Empties the board but for that stair. The enemies stay in the floor's own array, from which
    // they are placed again below.
    for (LevelSlot* slot : floor().getSlotArray()) {
        slot->setCampaignEnemyData(nullptr);
        if (!slot->hasDrop(DropType::DownStair)) slot->setLevelSlotDrop(nullptr);
    }
    // Relies on the array keeping the order in which the enemies were written. After the loop the
    // iterator stands on the extra boss, if there is one.
    auto enemy = floor().getCampaignEnemyDataArray().begin();
    for (int place = 0; place < std::ssize(things); ++place) {
        if (std::holds_alternative<Enemy>(things[place]))
            slot(place).setCampaignEnemyData(*enemy++);
        else
            slot(place).setLevelSlotDrop(dropOf(things[place]));
    }
    if (boss == Boss::OutOfTheWay) floor().getSlot(0, 5)->setCampaignEnemyData(*enemy);

    enter(game, m_run);
    hearTheGuide(game);
    // Opens the row only after everything is placed, starting beside the stair, which must not be
    // touched.
    for (int column = 1; column < FloorCombatData::kColumnCount; ++column)
        arena::touch(game, *floor().getSlot(kOpenRow, column));
}

// Places come in threes, above and below the open row in turn, and from 6 on they fill the odd
// columns. Place 7 gives 7 / 3 = 2, so the row above, and column 1 * 2 + 1 = 3; place 4 gives the
// row below and column 2.
LevelSlot& Bout::slot(int place) const {
    const bool isAbove = place / 3 % 2 == 0;
    return *floor().getSlot(kOpenRow + (isAbove ? -1 : 1), place % 3 * 2 + place / 6);
}

void Bout::touch(std::initializer_list<int> places) const {
    for (const int place : places) arena::touch(m_game, slot(place));
}

void Bout::touchCast() const {
    // Begins at column 1 because the stair in column 0 is a drop too and would be found first.
    for (int column = 1; column < FloorCombatData::kColumnCount; ++column)
        if (const LevelSlot* open = floor().getSlot(kOpenRow, column); open->getLevelSlotDrop())
            return arena::touch(m_game, *open);
    FAIL() << "nothing has been cast";
}

} // namespace arena
