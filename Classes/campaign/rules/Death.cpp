// What comes of an enemy's loss of power: death or resurrection, and all that a death sets off.

#include "campaign/rules/Rules.h"

namespace rules {
namespace {

bool resurrect(Play& play, const Foe& foe) {
    auto* skill = foe.skill(EnemySkillId::Resurrect);
    if (!skill || skill->getLocalParam() <= 0 || play.rollSkill(CampaignSkillId::StopResurrection)) return false;
    skill->decreaseLocalParam();
    foe->changePower(foe->getOriginalPower() - foe->getPower(), false, false);
    play.announce(foe, EnemySkillId::Resurrect);
    play.time += play.effects.showRessurect(*foe.slot, play.time);
    foe.sprite->refreshSkill(play.time);
    return true;
}

void plague(Play& play, const Foe& dead) {
    auto* skill = dead.skill(EnemySkillId::Plague);
    if (!skill) return;
    play.announce(dead, EnemySkillId::Plague);
    play.floor.poisonSurrounding(dead.slot->getRow(), dead.slot->getColumn(), skill);
}

void avenge(Play& play) {
    play.together(play.foes(), [&](const Foe& foe) {
        const auto* skill = foe.skill(EnemySkillId::Avenge);
        if (skill && foe->getPower() > 0)
            raisePower(play, foe, skill->getParam(), Lasting::Permanent, EnemySkillId::Avenge);
    });
}

void manaOnKill(Play& play, const Foe& dead) {
    const auto* skill = play.rollSkill(CampaignSkillId::ManaOnKill);
    if (!skill) return;
    play.run.changeMana(skill->getParam());
    play.hud.moveShard(Shard::Mana, dead.place(), play.time);
}

void moraleOnKill(Play& play, const Foe& dead) {
    if (const auto* skill = play.rollSkill(CampaignSkillId::MoraleOnKill))
        gainMorale(play, skill->getParam(), dead.place());
}

/// An enemy that is eliminated, as by a spell, does not rise again.
void die(Play& play, const Foe& foe, bool isEliminated) {
    if (!isEliminated && resurrect(play, foe)) return;
    foe.slot->setCampaignEnemyData(nullptr);
    play.run.increaseEnemyKill(foe.record);
    plague(play, foe);
    avenge(play);
    manaOnKill(play, foe);
    moraleOnKill(play, foe);
}

void refreshAttackResult(Play& play, const Foe& foe) {
    play.effects.showFog(*foe.slot, play.time);
    if (foe.isAlive()) return foe.sprite->refreshPower(foe->getPower(), play.time);
    play.effects.showExp(*foe.slot, foe->getExp(), play.time);
    foe.sprite->removeSprite(play.time);
    addDrop(play, foe.slot);
}

} // namespace

void hurt(Play& play, const Foe& foe, int64_t loss, Harm harm) {
    const bool isSpell = harm == Harm::Spell;
    foe->changePower(-loss, false, isSpell);
    if (foe->getPower() <= 0) die(play, foe, isSpell);
    refreshAttackResult(play, foe);
}

void beEliminated(Play& play, const Foe& foe) {
    if (!foe->hasSkill(EnemySkillId::DimensionSphere)) return;
    foe->eliminate();
    // The enemy goes while its death is still being shown, though what follows waits for the two in a row.
    Play result = play;
    const float start = play.time;
    die(play, foe, true);
    refreshAttackResult(result, foe);
    play.time += result.time - start;
}

} // namespace rules
