// What happens by itself: as a floor begins, at each new turn, and after every touch.

#include "campaign/rules/Rules.h"

namespace rules {
namespace {

void grow(Play& play, const Foe& foe, CampaignEnemySkillData& skill) {
    // The gain hangs on decreaseLocalParam(): when it returns false, the foe's power stays as it
    // is for this turn.
    if (skill.decreaseLocalParam()) raisePower(play, foe, skill.getParam(), Lasting::Permanent, EnemySkillId::Grow);
}

void rangeAttackPlayer(Play& play, const Foe& foe, CampaignEnemySkillData& skill) {
    if (skill.decreaseLocalParam()) {
        // The damage is read from the foe's power at this moment, so a power raised earlier in the
        // same turn already counts.
        const int64_t damage = foe->getPower();
        play.run.changeMorale(-damage);
        // The call returns how long the attack takes on screen, and adding it to play.time makes
        // whatever follows start later.
        play.time += play.hud.showAttackPlayer(-damage, foe->getTroopType(), foe.place(), play.time);
    }
    // Runs whether or not the foe has just fired. It comes after the attack has moved play.time
    // on, so the display changes at the later time.
    foe.sprite->refreshRangeAttackCooldown(play.time);
}

/// Shackles hold back neither skill, and are not counted down.
void takeTurn(Play& play, const Foe& foe) {
    play.together(foe->getSkillDataArray(), [&](CampaignEnemySkillData* skill) {
        if (skill->is(EnemySkillId::Grow)) grow(play, foe, *skill);
        if (skill->is(EnemySkillId::RangedAttack)) rangeAttackPlayer(play, foe, *skill);
    });
}

// Morale is taken once, from the one curse that play.curse() returns, however many such curses lie
// on the floor. The loop over the slots only adds the visual effect to each of them.
void drain(Play& play, float delay) {
    const auto* curse = play.curse(EnemySkillId::CurseDrain);
    if (!curse) return;
    loseMorale(play, curse->getParam());
    for (const LevelSlot* slot : play.floor.getSlotArray()) {
        // A slot may have no drop, and a drop may carry no curse data; either way `lying` is null
        // and the slot is skipped.
        const CurseData* lying = slot->getLevelSlotDrop() ? slot->getLevelSlotDrop()->getCurseData() : nullptr;
        if (lying && lying->getCampaignEnemySkillData()->is(EnemySkillId::CurseDrain))
            play.effects.showTakeCurseDamage(*slot, delay);
    }
}

/// Whether some tile can be uncovered, or some enemy be fought with effect.
bool hasMoveLeft(const FloorCombatData& floor) {
    return std::ranges::any_of(floor.getSlotArray(), [&](const LevelSlot* slot) {
        const CampaignEnemyData* enemy = slot->getCampaignEnemyData();
        // A revealed slot whose enemy has DimensionSphere does not count as a move, nor does a
        // revealed slot without an enemy.
        const bool isWorthATouch = !slot->getIsRevealed() || (enemy && !enemy->hasSkill(EnemySkillId::DimensionSphere));
        return isWorthATouch && !floor.isSlotBlocked(slot->getRow(), slot->getColumn());
    });
}

} // namespace

void startFloor(Play& play) {
    if (const auto* skill = play.skill(CampaignSkillId::ManaPerFloor)) {
        play.run.changeMana(skill->getParam());
        play.hud.refreshMana();
    }
    if (const auto* skill = play.skill(CampaignSkillId::MoralePerFloor)) {
        // The skill's parameter is in thousandths of the maximum, not of the current morale: 50
        // with a maximum of 2000 gives 100.
        play.run.changeMorale(shareOf(play.run.getMoraleMax(), skill->getParam()));
        play.hud.refreshMorale(play.run.getMorale());
    }
}

FloorCombatData::Slots slotsShownOnArrival(const FloorCombatData& floor) {
    FloorCombatData::Slots slots{floor.getDownstairLevelSlot()};
    for (LevelSlot* slot : floor.getEnemySlotArray())
        if (slot->getCampaignEnemyData()->hasSkill(EnemySkillId::Conspicuous)) slots.emplace_back(slot);
    return slots;
}

void newTurn(Play& play) {
    // Taken before the foes act, so that drain() gets the time their actions used: from 2.0 to 3.5
    // makes a delay of 1.5.
    const float start = play.time;
    play.floor.newTurn();
    play.together(play.foes(), [&](const Foe& foe) { takeTurn(play, foe); });
    drain(play, play.time - start);
}

void refreshEnemyWithDimensionSphere(Play& play) {
    if (!hasMoveLeft(play.floor)) play.together(play.foes(), [&](const Foe& foe) { beEliminated(play, foe); });
    // The foes are asked for again because the pass above may have changed which are left.
    play.together(play.foes(), [&](const Foe& foe) {
        if (play.floor.isAllSurroundingRevealed(foe.slot->getRow(), foe.slot->getColumn())) beEliminated(play, foe);
    });
}

// At 50 per mille, a morale of 800 loses 40, while one of -10 is treated as 0 and loses nothing.
void loseMorale(Play& play, int perMille) {
    // A share of a morale below 0 would be a gain.
    const int64_t loss = shareOf(std::max<int64_t>(play.run.getMorale(), 0), perMille);
    play.run.changeMorale(-loss);
    play.hud.showDamge(-loss);
    play.hud.refreshMorale(play.run.getMorale());
}

} // namespace rules
