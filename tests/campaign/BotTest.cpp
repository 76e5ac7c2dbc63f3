// A bot plays random levels through real touches, with no patience for animations, and holds the game to what must
// always be true. VALDRUNE_BOT_SEEDS="FIRST-LAST" chooses other seeds than the usual few.

#include "campaign/combat/ResultPopups.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "support/Arena.h"
#include "yk/network/YkSocket.h"
#include "yk/ui/YkBlockLayer.h"
#include "yk/ui/YkMessageLayer.h"

#include <gmock/gmock.h>

#include <iostream>
#include <random>

namespace {

using namespace arena;

// Sent once for a won run and not at all for a lost one, which play() checks.
constexpr int kResultMessage = 40456;

// Compared as a whole when a seed is played a second time, so even one touch more or less counts
// as a difference.
struct Outcome {
    bool isWon = false;
    int score = 0;
    int64_t morale = 0;
    int mana = 0;
    int touches = 0;

    bool operator==(const Outcome&) const = default;
};

class Bot final : public Game {
public:
    Bot() : Game(Start::City, {}) {}

    // Plays one run from begin() to its result popup, checking the invariants after each act. The
    // same seed must give the same Outcome, whatever was played before it.
    Outcome play(int seed) {
        SCOPED_TRACE(strFormat("seed %d", seed));
        begin(seed);
        // The server's list of requests goes on growing from run to run, so only the difference
        // counts.
        const auto reportsBefore = std::ssize(server().requests(kResultMessage));
        Outcome outcome;
        for (; count<LevelCombatResultWinPopupLayer>() + count<LevelCombatResultFailedPopupLayer>() == 0;
             ++outcome.touches) {
            if (outcome.touches == 20'000) fail("the run does not end");
            act();
            checkInvariants();
        }
        advance(30s); // for whatever is still in the air

        outcome.isWon = count<LevelCombatResultWinPopupLayer>() > 0;
        // A win has used up the planted reply, so begin() must plant another. After a defeat the
        // reply still waits, and a second one would be left over.
        m_isReplyPlanted = !outcome.isWon;
        // Checked after the extra 30 seconds, so a late win on top of a defeat, or the reverse, is
        // caught too.
        EXPECT_EQ(count<LevelCombatResultWinPopupLayer>() + count<LevelCombatResultFailedPopupLayer>(), 1);
        EXPECT_EQ(std::ssize(server().requests(kResultMessage)) - reportsBefore, outcome.isWon ? 1 : 0);
        EXPECT_TRUE(!outcome.isWon || m_run->getMorale() > 0);
        EXPECT_FALSE(YkMainLayer::currentMainLayer()->isBlocking());
        outcome.score = m_run->getScore();
        outcome.morale = m_run->getMorale();
        outcome.mana = m_run->getMana();
        return outcome;
    }

private:
    // Gives 0 to count - 1; count must be above 0. A plain remainder of mt19937 gives the same
    // numbers with each standard library, which std::uniform_int_distribution does not promise.
    int below(int count) { return static_cast<int>(m_dice() % count); }
    bool oneIn(int count) { return below(count) == 0; }

    template <class Popup>
    int count() const {
        return static_cast<int>(std::ranges::count_if(popups(), [](Node* node) { return dynamic_cast<Popup*>(node); }));
    }

    // Compares the socket's total with the one seen last and stores the new one. A change is
    // therefore reported once: a second call returns false unless more has been sent since.
    bool hasSentSomething() {
        const auto sent = YkSocket::sharedSocket()->waitUntilSent();
        return sent && std::exchange(m_bytesSent, sent->bytesSent) != sent->bytesSent;
    }

    /// The stand-in is waited for only while it has something to answer.
    void runFrame(Duration time) override {
        const YkMainLayer* scene = YkMainLayer::currentMainLayer();
        // While begin() enters a run, the seed is set again before each frame in which the old
        // scene is still current or there is none. Numbers drawn by that scene therefore do not
        // shift those of the new board.
        if (m_pinnedSeed && (!scene || scene == m_previousScene)) pinRandomSeed(*m_pinnedSeed);
        hasSentSomething() ? Game::runFrame(time) : Driver::runFrame(time);
        // A keep-alive must have its answer before the next touch, or the server would drop a result sent by it.
        if (hasSentSomething()) Game::runFrame(0s);
    }

    // Members in braces are initialised from left to right, so the order of the draws is fixed.
    // Reordering them, or adding a draw, gives each seed a different level.
    Enemy randomEnemy() {
        // Siege engines have no projectile.
        Enemy enemy{.power = 20 + below(150), .armor = oneIn(4), .type = TroopType{below(4)}, .kind = 1 + below(15)};
        for (int left = below(4); left > 0; --left) {
            // Skills 0 to 22 must all be in the cache, since the result is used unchecked. The
            // same skill may be drawn twice.
            const CampaignEnemySkill* skill = CampaignSkillCache::getInstance()->getEnemySkill(EnemySkillId{below(23)});
            enemy.skills.push_back({skill->getId(), skill->getParam(), skill->getChance()});
            // A server owes that, or the enemy could wall itself in.
            if (skill->getId() == EnemySkillId::Conspicuous) enemy.skills.push_back({EnemySkillId::Meek});
        }
        return enemy;
    }

    Ref<LevelCombatData> randomRun() {
        arena::Start start{.morale = 300 + below(2200), .mana = below(12), .levelId = 101, .food = 300};
        for (const CampaignSkill* rune : CampaignSkillCache::getInstance()->getSkillArray())
            if (oneIn(3)) start.runes.push_back({rune->getId(), oneIn(3) ? 1000 : rune->getParam(), below(101)});

        std::vector<Floor> floors(1 + below(3));
        for (Floor& floor : floors) {
            floor.extras = below(3);
            for (int left = below(6); left > 0; --left) floor.scrolls.push_back({ScrollId{below(6)}, 1 + below(1000)});
            // At least one enemy on each floor: checkInvariants() divides by the number of
            // enemies.
            for (int left = 1 + below(9); left > 0; --left) floor.enemies.push_back(randomEnemy());
        }
        return decodeRun(start, floors);
    }

    void begin(int seed) {
        // The bot's own dice choose the level and the touches, while the pinned seed governs the
        // numbers that the game draws.
        m_dice.seed(seed);
        pinRandomSeed(seed);
        m_run = randomRun();
        // What morale loses its copy gains, and the reverse, so the sum taken here must hold for
        // the whole run.
        m_moraleSum = m_run->getMorale() + m_run->getMoraleCopy();
        m_blockedFor = 0s;

        // The last board's sparks go on drawing numbers until its scene has gone.
        m_previousScene = YkMainLayer::currentMainLayer();
        m_pinnedSeed = seed;
        enter(*this, m_run);
        m_pinnedSeed.reset();
        m_previousScene = nullptr;
        // Holding a screen keeps its files loaded from one run to the next.
        if (!m_firstScene) m_firstScene = YkMainLayer::currentMainLayer();
        // The stand-in knows nothing of this run, so it is told what to answer.
        if (!std::exchange(m_isReplyPlanted, true))
            server().replyToNext(kResultMessage, Wire().i32(0).i64(0).i32(0).i32(1).i64(0).i32(0));
    }

    /// Mostly something that would do something, and often enough anything at all.
    LevelSlot* pickSlot() {
        const FloorCombatData& floor = *m_run->getCurrentFloorCombatData();
        const auto any = [&] { return floor.getSlotArray()[below(30)].get(); };
        if (oneIn(4)) return nextCarefulMove(*m_run);
        LevelSlot* slot = any();
        // Looks at up to seven slots and keeps the first that is neither blocked nor clear and
        // empty. The last one drawn is returned unexamined, so dull and blocked slots are still
        // touched now and then.
        for (int tries = below(8); tries > 0; --tries, slot = any()) {
            const bool isDull = floor.isSlotClear(slot->getRow(), slot->getColumn()) && !slot->getLevelSlotDrop();
            if (!isDull && !floor.isSlotBlocked(slot->getRow(), slot->getColumn())) break;
        }
        return slot;
    }

    void act() {
        YkMainLayer* scene = YkMainLayer::currentMainLayer();
        if (count<YkMessageLayer>() > 0) {
            const char* answer = oneIn(2) ? "ok" : "cancel";
            // The box may be there before its button can be tapped; then this act only lets time
            // pass.
            if (canTap(answer)) tap(answer);
        } else if (oneIn(10)) {
            // Both slots are chosen before the first press and may turn out to be the same one.
            const Point first = centreOf(*this, *pickSlot());
            const Point second = centreOf(*this, *pickSlot());
            press(first, 0);
            press(second, 1);
            lift(first, 0);
            lift(second, 1);
        } else {
            poke(*this, *pickSlot());
        }

        // 300ms is listed twice and so comes up twice as often. With 0ms no frame is run, and the
        // next touch meets the board in the same state.
        constexpr Duration kPauses[] = {0ms, 17ms, 100ms, 300ms, 300ms, 700ms};
        const Duration pause = kPauses[below(std::size(kPauses))];
        if (pause > 0s) runFrame(pause);
        // Counts only while one and the same layer blocks. With pauses of 700ms under a new layer
        // the sum goes 0, 700, 1400; another layer starts it again at 0.
        m_blockedFor = scene->isBlocking() && scene->getBlockingLayer() == m_blocker ? m_blockedFor + pause : 0s;
        m_blocker = scene->getBlockingLayer();
    }

    void checkInvariants() {
        int alive = 0;
        for (const FloorCombatData* floor : m_run->getFloorCombatDataArray())
            alive += static_cast<int>(floor->getEnemySlotArray().size());
        const int killed = m_run->getEnemyCount() - alive;
        // The score is a whole percentage, rounded down: 2 kills out of 7 enemies give 200 / 7 =
        // 28. Experience is the same for each kill.
        if (m_run->getScore() != killed * 100 / m_run->getEnemyCount() || m_run->getExpGain() != killed * kExp)
            fail("a kill has been counted twice, or not at all");
        if (m_run->getMorale() + m_run->getMoraleCopy() != m_moraleSum) fail("morale and its copy have come apart");
        if (m_run->getAttackEfficiency() != LevelCombatData::kFullAttackEfficiency)
            fail("the efficiency stays changed");
        if (m_run->getMana() < 0) fail("mana has been overspent");
        if (m_blockedFor > 90s) fail("the board stays blocked");
    }

    std::mt19937 m_dice;
    Ref<LevelCombatData> m_run;
    int64_t m_moraleSum = 0;
    uint64_t m_bytesSent = 0;
    // Holding the layer keeps its address from being used again, so a new layer cannot pass for
    // the old one.
    Ref<YkBlockLayer> m_blocker;
    Duration m_blockedFor{};
    std::optional<int> m_pinnedSeed;
    const YkMainLayer* m_previousScene = nullptr;
    Ref<YkMainLayer> m_firstScene;
    bool m_isReplyPlanted = false;
};

TEST(Bot, EveryRunEndsInOneWinOrOneDefeat) {
    int first = 1;
    int last = 16;
    if (const char* seeds = std::getenv("VALDRUNE_BOT_SEEDS")) {
        ASSERT_EQ(std::sscanf(seeds, "%d-%d", &first, &last), 2);
    }

    Bot bot;
    // One bot plays all the seeds, so each run also has to cope with what the last one left
    // behind. The first failure ends the loop.
    for (int seed = first; seed <= last && !HasFailure(); ++seed) {
        const Outcome outcome = bot.play(seed);
        std::cout << strFormat("seed %d: %s, score %d, %d touches", seed, outcome.isWon ? "won" : "lost", outcome.score,
                               outcome.touches)
                  << std::endl;
        // In the usual range seeds 8 and 16 are played twice.
        if (seed % 8 == 0) {
            EXPECT_EQ(bot.play(seed), outcome) << "one seed has given two results";
        }
    }
    EXPECT_THAT(bot.complaints(), testing::IsEmpty());
}

} // namespace
