// The busiest moment of the level-floor game: a blaze that kills a floor full of enemies, each of which poisons its
// neighbours, enrages the rest and sends shards to the hero.

#include "bench/Goals.h"
#include "bench/Probe.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "support/Arena.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kEnemies = 12;
constexpr int kRounds = 5;
constexpr int kFramesWatched = 5 * 60;

double framesTakenBy(auto&& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count() / kFrameSeconds;
}

/// Shows all enemies, and answers the slot of the scroll.
const LevelSlot* prepare(Game& game) {
    using enum EnemySkillId;
    const arena::Enemy enemy{.skills = {{Conspicuous}, {Meek}, {Plague, 50, 3}, {Avenge, 100}}};
    const auto run = arena::decodeRun({.runes = {{CampaignSkillId::ManaOnKill, 1}, {CampaignSkillId::MoraleOnKill, 9}}},
                                      {{.enemies = std::vector(kEnemies, enemy)}});
    // In place of the entrance, the one slot that is sure to be open.
    LevelSlot* slot = run->getCurrentFloorCombatData()->getDownstairLevelSlot();
    const auto scroll = makeRef<ScrollData>(0);
    scroll->decode(Wire().i32({static_cast<int>(ScrollId::Blaze), 1000, 0}).buffer());
    slot->setLevelSlotDrop(makeRef<LevelSlotDrop>(DropType::Scroll, scroll));
    arena::enter(game, run);
    game.advance(2s);
    return slot;
}

enum Figure { Touch, WorstFrame };

/// Each frame counts at its best of several rounds, which leaves out what the machine did meanwhile.
const Probe kBlaze("blaze", []() -> std::vector<double> {
    Game game = Game::inCity();
    double touch = INFINITY;
    std::vector<double> frames(kFramesWatched, INFINITY);
    DrawList list;
    for (int round = 0; round < kRounds; ++round) {
        const LevelSlot* scroll = prepare(game);
        touch = std::min(touch, framesTakenBy([&] { arena::poke(game, *scroll); }));
        if (LevelCombatData::getInstance()->getScore() != 100) return {};
        for (double& frame : frames) {
            list.reset(Director::shared().getWindowSize(), 1);
            frame = std::min(frame, framesTakenBy([&] { Director::shared().runFrame(kFrameSeconds, &list); }));
        }
    }
    return {touch, std::ranges::max(frames)};
});

const Goal kTouch("A touch that kills 12 enemies, in frames of 1/60 s", figureOf<kBlaze, Touch>, 1, Pick::Least);
const Goal kFrame("The busiest frame of its effects, all but rasterising, in frames", figureOf<kBlaze, WorstFrame>,
                  1.0 / 16, Pick::Least);

} // namespace
