// What lies on the floor, but for the scrolls: rewards, flags, curses and pickups.

#include "campaign/rules/Rules.h"
#include "data/player/Reward.h"
#include "yk/Yk.h"

namespace rules {
namespace {

// The reward's effect is booked without adding to the time, so what follows does not wait for it.
void findReward(Play& play, const LevelSlot& slot, Reward* reward) {
    play.run.addReward(reward);
    play.effects.addReward(reward, slot, play.time);
}

// A second attack flag does not stack, since raisePower passes over an enemy that already has
// temporary power.
void raiseFlag(Play& play, const FlagData& flag) {
    if (flag.getType() == FlagType::Attack)
        allEnemiesAttackIncrease(play, play.run.getAttackFlagParam(), Lasting::Temporary);
    else
        allEnemiesGainArmor(play);
}

void lowerFlag(Play& play, const FlagData& flag) {
    // The flag is already off its slot when this runs. With two attack flags on the floor,
    // removing the first therefore changes nothing, and only the second takes the bonus away.
    if (play.floor.hasFlag(flag.getType())) return;
    if (flag.getType() == FlagType::Attack)
        allEnemiesAttackDecrease(play, -int64_t{play.run.getAttackFlagParam()}, Lasting::Temporary);
    else
        allEnemiesLostArmor(play);
}

// Only the power curse does something as it comes and goes. The others are asked for where they act.

void layCurse(Play& play, const CampaignEnemySkillData& curse) {
    // The curse already lies on its slot here, so a count of 1 is this curse itself. A further one
    // brings no second raise.
    if (curse.is(EnemySkillId::CursePower) && play.floor.getCurseDataCount(EnemySkillId::CursePower) <= 1)
        allEnemiesAttackIncrease(play, curse.getParam(), Lasting::Permanent, EnemySkillId::CursePower);
}

void liftCurse(Play& play, const CampaignEnemySkillData& curse) {
    // Asked after the removal, so it holds only when no other power curse is left. The share is of
    // the power at that moment: with a parameter of 100, an enemy of 1100 loses 110.
    if (curse.is(EnemySkillId::CursePower) && !play.curse(EnemySkillId::CursePower))
        allEnemiesAttackDecrease(play, -int64_t{curse.getParam()}, Lasting::Permanent);
}

/// Pays for the removal of a flag or curse. `CampaignSkillId::FreeDispel` has given the floor its free use.
void dispel(Play& play, LevelSlot* slot, auto&& undo) {
    // This reference keeps the drop alive past removeDrop, because undo still has to read the flag
    // or curse.
    const Ref<LevelSlotDrop> drop = slot->getLevelSlotDrop();
    const int cost = drop->getManaPricedData()->getCost();
    if (play.run.getMana() < cost) return Play::refuse("not_enough_mana");

    Yk::sharedYk()->playSound("flag_removed.mp3");
    play.run.changeMana(saturatedInt(-int64_t{cost}));
    // The slot must be emptied before undo, which asks the floor whether another of the kind
    // remains.
    removeDrop(play, slot);
    play.hud.refreshMana();
    undo(*drop);
    play.floor.decreaseFreeFlagTimes();
    play.time += play.board.refreshCurseAndFlagManaCostIncrease(play.time);
}

// The skill adds a share of the share: 200 per mille with a parameter of 500 becomes 200 + 100 =
// 300.
int64_t richerMorale(const Play& play, int perMille) {
    const auto* skill = play.skill(CampaignSkillId::RicherMorale);
    return perMille + (skill ? shareOf(perMille, skill->getParam()) : 0);
}

} // namespace

void addDrop(Play& play, LevelSlot* slot, const LevelSlot* source) {
    const LevelSlotDrop* drop = slot->getLevelSlotDrop();
    if (!drop) return;
    // A reward ends here and never reaches the board as a drop.
    if (Reward* reward = drop->getReward()) return findReward(play, *slot, reward);
    // Adding this time first makes the enemies' change start once the drop has been shown.
    play.time += play.board.addDrop(slot, source, play.time);
    if (const FlagData* flag = drop->getFlagData()) raiseFlag(play, *flag);
    if (const CurseData* curse = drop->getCurseData()) layCurse(play, *curse->getCampaignEnemySkillData());
}

void removeDrop(Play& play, LevelSlot* slot) {
    slot->setLevelSlotDrop(nullptr);
    play.board.removeContent(*slot);
}

void touchFlag(Play& play, LevelSlot* slot) {
    dispel(play, slot, [&](const LevelSlotDrop& drop) { lowerFlag(play, *drop.getFlagData()); });
}

void touchCurse(Play& play, LevelSlot* slot) {
    dispel(play, slot,
           [&](const LevelSlotDrop& drop) { liftCurse(play, *drop.getCurseData()->getCampaignEnemySkillData()); });
}

void touchMagicCrystal(Play& play, LevelSlot* slot) {
    if (!play.floor.canUseCrystal()) return Play::refuse("crystal_use_condition");
    Yk::sharedYk()->playSound("gem.mp3");
    removeDrop(play, slot);
    play.floor.reduceManaCost();
    // The skill replaces the price of a crystal, a lasting raise for the revealed enemies, with a
    // lasting decrease.
    if (const auto* skill = play.skill(CampaignSkillId::CrystalWeakens))
        allEnemiesAttackDecrease(play, -int64_t{skill->getParam()}, Lasting::Permanent);
    else
        allEnemiesAttackIncrease(play, play.run.getMagicCrystalSubparam(), Lasting::Permanent);
    play.time += play.board.refreshManaCostDecrease(play.time);
}

void touchMorale(Play& play, LevelSlot* slot) {
    play.time += gainMorale(play, richerMorale(play, play.run.getMoraleParam()), play.board.getWorldCentre(*slot));
    removeDrop(play, slot);
}

void touchMana(Play& play, LevelSlot* slot) {
    play.run.changeMana(play.run.getManaParam());
    play.time += play.hud.moveShard(Shard::Mana, play.board.getWorldCentre(*slot), play.time);
    removeDrop(play, slot);
    Yk::sharedYk()->playSound("gain_mana.mp3");
}

// The flight time is only returned, so the caller chooses whether to wait. touchMorale adds it to
// the time, while moraleOnKill lets it run alongside.
float gainMorale(Play& play, int64_t perMille, Point from) {
    play.run.changeMorale(shareOf(play.run.getMoraleMax(), perMille));
    return play.hud.moveShard(Shard::Morale, from, play.time);
}

} // namespace rules
