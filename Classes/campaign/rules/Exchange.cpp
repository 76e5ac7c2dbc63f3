// The exchange of blows between the player and an enemy.

#include "campaign/rules/Rules.h"

namespace rules {
namespace {

// The enemy's blow

bool manaBurn(Play& play, const Foe& foe) {
    // With no mana left there is nothing to burn, and no icon is shown.
    if (!foe->hasSkill(EnemySkillId::ManaBurn) || play.run.getMana() <= 0) return false;
    play.run.changeMana(-play.run.getMana());
    play.announce(foe, EnemySkillId::ManaBurn);
    return true;
}

bool deadlyStrike(Play& play, const Foe& foe) {
    const auto* curse = play.curse(EnemySkillId::CurseDeadlyStrike);
    // The parameter is itself the chance, in per mille: 50 comes up once in twenty blows.
    if (!curse || !rollPerMille(curse->getParam())) return false;
    play.announce(foe, EnemySkillId::CurseDeadlyStrike);
    return true;
}

void hitPlayer(Play& play, const Foe& foe, int64_t damage) {
    play.run.changeMorale(-damage);
    play.time += play.hud.showAttackPlayer(-damage, foe->getTroopType(), foe.place(), play.time);
}

// The second blow repeats the damage of the first, without a new roll for a deadly strike.
void doubleStrike(Play& play, const Foe& foe, int64_t damage) {
    if (!foe.rollSkill(EnemySkillId::DoubleStrike)) return;
    play.announce(foe, EnemySkillId::DoubleStrike);
    hitPlayer(play, foe, damage);
}

// The helper is another revealed enemy, and without one nothing is shown. It strikes through
// strikePlayer, which does not come back here, so helpers do not call further helpers.
void secondStriker(Play& play, const Foe& foe) {
    if (!play.curse(EnemySkillId::CurseSecondStriker)) return;
    const auto helper = play.randomFoe(foe.record);
    if (!helper) return;
    play.announce(foe, EnemySkillId::CurseSecondStriker);
    strikePlayer(play, *helper);
}

// The player's blow. `foe` is the enemy that it is aimed at, and `target` the one that it hits.

Foe deviate(Play& play, const Foe& foe) {
    // The other enemy is drawn only after the skill's chance has come up. If nobody else is
    // revealed, the blow stays on its first aim.
    const auto other = foe.rollSkill(EnemySkillId::Deviate) ? play.randomFoe(foe.record) : std::nullopt;
    if (!other) return foe;
    play.announce(foe, EnemySkillId::Deviate);
    play.time += play.hud.showAttackDeviate(foe.place(), other->place(), play.time);
    return *other;
}

std::optional<EnemySkillId> resistanceToStrike(const Play& play, const Foe& target) {
    // The sphere resists without a roll and is asked first, so no random draw is spent on the
    // curse. The curse's parameter is a percentage, unlike that of the deadly strike.
    if (target->hasSkill(EnemySkillId::DimensionSphere)) return EnemySkillId::DimensionSphere;
    const auto* curse = play.curse(EnemySkillId::CurseResist);
    if (curse && rollPercent(curse->getParam())) return EnemySkillId::CurseResist;
    return std::nullopt;
}

/// Below this power an enemy is badly hurt, and nothing softens the blows on it.
int64_t dieThreshold(const Play& play, const Foe& foe) {
    // An enemy that began with 2000 has its threshold at 600 if the run's value is 300.
    return shareOf(foe->getOriginalPower(), play.run.getEnemyDieThreshold());
}

int64_t tough(Play& play, const Foe& foe, int64_t loss) {
    const auto* skill = foe.skill(EnemySkillId::Tough);
    // Power exactly at the threshold still counts as tough here, whereas weakness already stops
    // there.
    if (!skill || foe->getPower() < dieThreshold(play, foe)) return loss;
    play.announce(foe, EnemySkillId::Tough);
    // The parameter is the part taken off: 300 turns a loss of 1000 into 700.
    return shareOf(loss, int64_t{kPerMille} - skill->getParam());
}

int64_t weakness(Play& play, const Foe& foe, int64_t loss) {
    const auto* curse = play.curse(EnemySkillId::CurseWeakness);
    if (!curse || foe->getPower() <= dieThreshold(play, foe)) return loss;
    play.announce(foe, EnemySkillId::CurseWeakness);
    // Here the parameter is the part that remains: 300 turns a loss of 1000 into 300.
    return shareOf(loss, curse->getParam());
}

/// False if the player could not strike, or the blow was resisted.
bool strikeEnemy(Play& play, const Foe& foe) {
    if (!play.isPlayerStanding()) return false;
    play.time += play.hud.showAttackEnemy(foe.place(), play.time);
    const Foe target = deviate(play, foe);

    if (const auto resistance = resistanceToStrike(play, target)) {
        play.announce(foe, *resistance);
        play.time += play.effects.showResist(*foe.slot, play.time);
        return false;
    }
    // Armour takes the whole blow and no power is lost. It still counts as a strike, so an extra
    // strike may follow.
    if (target->hasArmor()) {
        breakArmor(play, target);
        return true;
    }
    // The loss is a share of the present power, so equal blows shrink as the enemy weakens: at 400
    // per mille, 1000 loses 400 and the remaining 600 loses 240.
    int64_t loss = shareOf(target->getPower(), play.run.getAttackEfficiency());
    loss = tough(play, foe, loss);
    loss = weakness(play, foe, loss);
    hurt(play, target, loss, Harm::Strike);
    return true;
}

// The extra strike goes through strikeFreely, so it draws no answering blow and cannot lead to
// another extra strike.
void extraStrike(Play& play, const Foe& foe) {
    if (const auto* skill = play.rollSkill(CampaignSkillId::ExtraStrike))
        strikeFreely(play, play.randomFoe(foe.record), *skill);
}

} // namespace

void touchEnemy(Play& play, LevelSlot* slot) {
    const auto foe = play.foeAt(slot);
    if (!foe) return;
    if (play.floor.isSlotBlocked(slot->getRow(), slot->getColumn())) return Play::refuse("target_untouchable");
    beAttackByNormal(play, *foe);
}

void beAttackByNormal(Play& play, const Foe& foe) {
    strikePlayer(play, foe);
    secondStriker(play, foe);
    if (strikeEnemy(play, foe)) extraStrike(play, foe);
}

void strikePlayer(Play& play, const Foe& foe) {
    const bool hasBurntMana = manaBurn(play, foe);
    // Never negative: a deadly strike on a beaten player would otherwise bring the player back.
    const int64_t damage = std::max<int64_t>(0, deadlyStrike(play, foe) ? play.run.getMorale() : foe->getPower());
    hitPlayer(play, foe, damage);
    if (hasBurntMana) play.hud.showManaBurn(play.time);
    doubleStrike(play, foe, damage);
}

// The skill's efficiency holds for this one strike, as atEfficiency takes its change back
// afterwards.
void strikeFreely(Play& play, const std::optional<Foe>& foe, const CampaignSkillData& skill) {
    if (foe) play.atEfficiency(skill.getParam(), [&] { strikeEnemy(play, *foe); });
}

} // namespace rules
