#pragma once
/// The rules of the level-floor game. Each skill and curse is a small function, found by its name in CampaignIds.h.
/// The order of the steps and of the random draws is part of the rules.

#include "campaign/rules/Play.h"

namespace rules {

// Tiles.cpp

void touchTile(Play& play, LevelSlot* slot);
/// Uncovers the slot and plays out what it held, without starting a turn.
void reveal(Play& play, LevelSlot* slot);

// Exchange.cpp

void touchEnemy(Play& play, LevelSlot* slot);
/// The whole exchange: the enemy strikes, and then the player if still standing.
void beAttackByNormal(Play& play, const Foe& foe);
/// The enemy's half alone.
void strikePlayer(Play& play, const Foe& foe);
/// The player's half alone, at the efficiency of the skill that grants it. Without a foe nothing happens.
void strikeFreely(Play& play, const std::optional<Foe>& foe, const CampaignSkillData& skill);

// Death.cpp

enum class Harm { Strike, Spell };

/// Takes the power, lets the enemy die if it has none left, and shows what has come of it.
void hurt(Play& play, const Foe& foe, int64_t loss, Harm harm);
/// How an enemy that nothing can hurt leaves the floor.
void beEliminated(Play& play, const Foe& foe);

// Scrolls.cpp

void touchScroll(Play& play, LevelSlot* slot);
/// Spends the scroll on that slot. Only the aimed ones have a target.
void applyScroll(Play& play, LevelSlot* slot, const std::optional<Foe>& target);
void bePolymorphed(Play& play, const Foe& foe, int perMille);

// Drops.cpp

/// Brings the slot's drop to light, if it has one. A flag or curse that an enemy casts flies in from `source`.
void addDrop(Play& play, LevelSlot* slot, const LevelSlot* source = nullptr);
void touchFlag(Play& play, LevelSlot* slot);
void touchCurse(Play& play, LevelSlot* slot);
void touchMagicCrystal(Play& play, LevelSlot* slot);
void touchMorale(Play& play, LevelSlot* slot);
void touchMana(Play& play, LevelSlot* slot);
/// Takes the drop off the floor and off the board.
void removeDrop(Play& play, LevelSlot* slot);
/// A share of the maximum, which shards carry from a place in the world to the hero. Answers their flight time.
float gainMorale(Play& play, int64_t perMille, Point from);

// Strength.cpp

enum class Lasting { Temporary, Permanent };

/// The skill's icon comes first, if a skill is the cause.
void raisePower(Play& play, const Foe& foe, int perMille, Lasting lasting, EnemySkillId cause = EnemySkillId::Unknown);
void gainArmor(Play& play, const Foe& foe);
void breakArmor(Play& play, const Foe& foe);
void allEnemiesAttackIncrease(Play& play, int perMille, Lasting lasting, EnemySkillId cause = EnemySkillId::Unknown);
/// `perMille` is negative. A temporary decrease takes the whole bonus.
void allEnemiesAttackDecrease(Play& play, int64_t perMille, Lasting lasting);
void allEnemiesGainArmor(Play& play);
void allEnemiesLostArmor(Play& play);

// Turns.cpp

/// What the player's skills give as a floor begins.
void startFloor(Play& play);
/// The slots that are revealed on arrival, in order.
FloorCombatData::Slots slotsShownOnArrival(const FloorCombatData& floor);
/// Follows every tile that the player uncovers.
void newTurn(Play& play);
/// Follows every touch.
void refreshEnemyWithDimensionSphere(Play& play);
/// A share of the present morale, shown at once: the toll of poison and of the draining curse.
void loseMorale(Play& play, int perMille);

} // namespace rules
