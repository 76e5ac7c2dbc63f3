#pragma once
/// Runs of the level-floor game made to order, and the touches that play them.

#include "data/campaign/LevelCombatData.h"
#include "support/Game.h"

#include <variant>

namespace arena {

// The rules of every run made here.
constexpr int kAttackFlagBonus = 300;
constexpr int kCrystalBonus = 100;
constexpr int kMoralePickup = 150;
constexpr int kManaPickup = 3;
constexpr int kCost = 2;
constexpr int kDieThreshold = 300;
constexpr int kExp = 10;

template <class Id>
struct Skill {
    Id id;
    int param = 0;
    int chance = 100;
};

struct Enemy {
    int64_t power = 100;
    std::vector<Skill<EnemySkillId>> skills{};
    bool armor = false;
    TroopType type = TroopType::Warrior;
    int kind = 1;
};

struct Scroll {
    ScrollId id;
    int param = 1000;
    int subParam = 500;
};

struct Floor {
    /// So many of each flag, crystal and pickup.
    int extras = 0;
    std::vector<Scroll> scrolls{};
    std::vector<Enemy> enemies{};
};

struct Start {
    int64_t morale = 1000;
    int mana = 6;
    std::vector<Skill<CampaignSkillId>> runes{};
    int levelId = 101;
    /// Hidden on the floors.
    int food = 0;
};

/// Laid out at random, as if the server had sent it.
Ref<LevelCombatData> decodeRun(const Start& start, const std::vector<Floor>& floors);
/// Makes the run current and opens the combat screen.
void enter(Game& game, LevelCombatData* run);

Point centreOf(const Game& game, const LevelSlot& slot);
/// A tap on the slot, and then the wait until the board is free again.
void touch(Game& game, const LevelSlot& slot);
/// A press and a lift in no time.
void poke(Game& game, const LevelSlot& slot);

/// What a careful beginner would touch next: every tile before any enemy, no scrolls, and the stair last.
LevelSlot* nextCarefulMove(const LevelCombatData& run);
/// Plays the current run so, reading the tips on the way, until a result is on the screen.
void playCarefully(Game& game);

using Thing = std::variant<Enemy, Scroll, FlagType, DropType>;

/// A last floor laid out by hand and entered. The middle row is open, and each thing lies covered beside it:
///
///     . . . . . B      B is the boss, unless the last enemy among the things is to be it.
///     0 6 1 7 2 8      No enemy on 0 to 5 blocks another of these.
///     > _ _ _ _ _
///     3 9 4 . 5 .
///     . . . . . .
class Bout {
public:
    enum class Boss { OutOfTheWay, LastEnemy };

    Bout(Game& game, const Start& start, const std::vector<Thing>& things, Boss boss = Boss::OutOfTheWay);

    LevelCombatData* operator->() const { return m_run; }
    FloorCombatData& floor() const { return *m_run->getCurrentFloorCombatData(); }
    LevelSlot& slot(int place) const;
    /// Null once it has died.
    CampaignEnemyData* enemy(int place) const { return slot(place).getCampaignEnemyData(); }
    /// 0 once it has died.
    int64_t power(int place) const { return enemy(place) ? enemy(place)->getPower() : 0; }

    void touch(std::initializer_list<int> places) const;
    void touch(int place) const { touch({place}); }
    /// The first flag or curse that has been cast onto the open row.
    void touchCast() const;

private:
    Game& m_game;
    Ref<LevelCombatData> m_run;
};

} // namespace arena
