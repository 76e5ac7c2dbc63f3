// Uncovering a tile, the game's basic move, and what an enemy does and suffers as it is revealed.

#include "campaign/rules/Rules.h"

namespace rules {
namespace {

void strikeOnReveal(Play& play) {
    if (const auto* skill = play.rollSkill(CampaignSkillId::StrikeOnReveal))
        strikeFreely(play, play.randomFoe(), *skill);
}

void sufferPoison(Play& play, const LevelSlot& slot) {
    if (!slot.isPoisoned() || !slot.getPoisonSkillData()) return;
    loseMorale(play, slot.getPoisonSkillData()->getParam());
    play.time += play.effects.showTakeCurseDamage(slot, play.time);
}

void polymorphOnReveal(Play& play, const Foe& foe) {
    if (foe->isBoss()) return;
    if (const auto* skill = play.rollSkill(CampaignSkillId::PolymorphOnReveal))
        bePolymorphed(play, foe, skill->getParam());
}

/// Throws a flag or a curse onto a free slot, if there is one.
void cast(Play& play, const Foe& caster, DropType type, Object* payload) {
    LevelSlot* slot = play.floor.getRandomFreeSlot();
    if (!slot) return;
    slot->setLevelSlotDrop(makeRef<LevelSlotDrop>(type, payload));
    addDrop(play, slot, caster.slot);
}

void plantFlag(Play& play, const Foe& foe) {
    if (foe.rollSkill(EnemySkillId::PlantFlag)) cast(play, foe, DropType::Flag, makeRef<FlagData>(FlagType::Attack));
}

/// A newcomer gets what the flags and the power curse have given the others.
void catchUp(Play& play, const Foe& foe) {
    if (play.floor.hasFlag(FlagType::Attack)) raisePower(play, foe, play.run.getAttackFlagParam(), Lasting::Temporary);
    if (play.floor.hasFlag(FlagType::Armor)) gainArmor(play, foe);
    if (const auto* curse = play.curse(EnemySkillId::CursePower))
        raisePower(play, foe, curse->getParam(), Lasting::Permanent, EnemySkillId::CursePower);
}

void castCurses(Play& play, const Foe& foe) {
    play.together(CampaignSkillCache::getCurseIdArray(), [&](EnemySkillId id) {
        if (auto* skill = foe.rollSkill(id)) cast(play, foe, DropType::Curse, makeRef<CurseData>(skill));
    });
}

void firstStrike(Play& play, const Foe& foe) {
    if (const auto* skill = play.rollSkill(CampaignSkillId::FirstStrike)) strikeFreely(play, foe, *skill);
}

void ambush(Play& play, const Foe& foe) {
    if (!foe.isAlive() || !foe->hasSkill(EnemySkillId::Ambush)) return;
    play.announce(foe, EnemySkillId::Ambush);
    strikePlayer(play, foe);
}

void meetEnemy(Play& play, LevelSlot* slot) {
    const Foe foe{slot->getCampaignEnemyData(), slot, play.board.addEnemy(slot)};
    polymorphOnReveal(play, foe);
    plantFlag(play, foe);
    catchUp(play, foe);
    castCurses(play, foe);
    firstStrike(play, foe);
    ambush(play, foe);
}

} // namespace

void touchTile(Play& play, LevelSlot* slot) {
    if (play.floor.isSlotBlocked(slot->getRow(), slot->getColumn())) return Play::refuse();
    reveal(play, slot);
    if (!slot->hasDrop(DropType::DownStair)) play.run.setIsNewTurn(true);
}

void reveal(Play& play, LevelSlot* slot) {
    const float start = play.time;
    strikeOnReveal(play);
    sufferPoison(play, *slot);
    slot->setIsRevealed(true);
    play.board.removeContent(*slot);

    if (!slot->getCampaignEnemyData()) return addDrop(play, slot);
    play.time = start; // An enemy does not wait for the strike or the poison to be shown.
    meetEnemy(play, slot);
}

} // namespace rules
