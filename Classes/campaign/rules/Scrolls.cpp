// Using a scroll, and what each spell does to an enemy.

#include "campaign/rules/Rules.h"

namespace rules {
namespace {

// Owning the skill is enough, with no roll. When it answers true, the resistance has already been
// shown.
bool resistsWith(Play& play, const Foe& foe, EnemySkillId skill) {
    if (!foe->hasSkill(skill)) return false;
    play.announce(foe, skill);
    play.time += play.effects.showResist(*foe.slot, play.time);
    return true;
}

bool resistsDamage(Play& play, const Foe& foe) {
    // The first skill that matches ends the question, so an enemy with both shows a single
    // resistance.
    return resistsWith(play, foe, EnemySkillId::SpellImmunity) || resistsWith(play, foe, EnemySkillId::DimensionSphere);
}

void hurtBySpell(Play& play, const Foe& foe) {
    // Harm::Spell keeps an enemy killed this way from resurrecting. The loss is a share of present
    // power: 300 per mille takes 300 from 1000.
    hurt(play, foe, shareOf(foe->getPower(), play.run.getAttackEfficiency()), Harm::Spell);
}

/// It goes through armour.
void beAttackByFireBall(Play& play, const Foe& foe, const LevelSlot& source) {
    // The flight is added to the time first, so the resistance or the loss is shown when the ball
    // has landed.
    play.time += play.effects.showFireBall(source, *foe.slot, play.time);
    if (!resistsDamage(play, foe)) hurtBySpell(play, foe);
}

void beAttackByBlaze(Play& play, const Foe& foe) {
    play.time += play.effects.showBlaze(*foe.slot, play.time);
    if (resistsDamage(play, foe)) return;
    // Armour takes the whole spell, and the enemy keeps its power.
    foe->hasArmor() ? breakArmor(play, foe) : hurtBySpell(play, foe);
}

/// Only a boss's armour stops it.
void beAttackByBanish(Play& play, const Foe& foe) {
    play.time += play.effects.showBanish(*foe.slot, play.time);
    if (resistsDamage(play, foe)) return;
    foe->isBoss() && foe->hasArmor() ? breakArmor(play, foe) : hurtBySpell(play, foe);
}

void beShackled(Play& play, const Foe& foe, int turns) {
    play.time += play.effects.showIce(*foe.slot, play.time);
    // The ice is shown even on an enemy that resists. A dimension sphere does not help here, since
    // only spell immunity is asked for.
    if (!resistsWith(play, foe, EnemySkillId::SpellImmunity)) foe->changeShackleTurns(turns);
}

void castSpell(Play& play, const LevelSlot& slot, const ScrollData& scroll, const std::optional<Foe>& target) {
    const int param = scroll.getParam();
    // The spell visits those revealed at the start, and their effects run side by side.
    const auto onAll = [&](auto&& spell) { play.together(play.foes(), spell); };
    switch (scroll.getId()) {
    case ScrollId::FireBall:
        return play.atEfficiency(param, [&] { onAll([&](const Foe& foe) { beAttackByFireBall(play, foe, slot); }); });
    case ScrollId::Blaze:
        return play.atEfficiency(param, [&] { onAll([&](const Foe& foe) { beAttackByBlaze(play, foe); }); });
    case ScrollId::IceShackle: return onAll([&](const Foe& foe) { beShackled(play, foe, param); });
    // The aimed scrolls read the target without a test, so applyScroll must be given one for them.
    case ScrollId::Polymorph: return bePolymorphed(play, *target, param);
    case ScrollId::Banish:
        // An ordinary enemy suffers the efficiency that the run has at that moment, while a boss
        // suffers the scroll's second parameter instead.
        if (!(*target)->isBoss()) return beAttackByBanish(play, *target);
        return play.atEfficiency(scroll.getSubParam(), [&] { beAttackByBanish(play, *target); });
    case ScrollId::Morale: play.time += gainMorale(play, param, play.board.getWorldCentre(slot)); return;
    default: return;
    }
}

void counterSpell(Play& play) {
    play.together(play.foes(), [&](const Foe& foe) {
        if (!foe->hasSkill(EnemySkillId::CounterSpell)) return;
        play.announce(foe, EnemySkillId::CounterSpell);
        // This is the enemy's full blow, with its mana burn and double strike. Each blow counts at
        // once, though they are shown together.
        strikePlayer(play, foe);
    });
}

void strikeAfterScroll(Play& play, const std::optional<Foe>& target) {
    // The scroll's target is left out of the draw. After a scroll without one, any revealed enemy
    // may be struck.
    if (const auto* skill = play.rollSkill(CampaignSkillId::StrikeAfterScroll))
        strikeFreely(play, play.randomFoe(target ? target->record : nullptr), *skill);
}

bool isAimed(ScrollId id) {
    return id == ScrollId::Banish || id == ScrollId::Polymorph;
}

// A scroll that is neither aimed nor in this list, such as Morale, can be used with no enemy in
// sight.
bool hitsAllEnemies(ScrollId id) {
    return id == ScrollId::FireBall || id == ScrollId::IceShackle || id == ScrollId::Blaze;
}

} // namespace

void touchScroll(Play& play, LevelSlot* slot) {
    const ScrollData& scroll = *slot->getLevelSlotDrop()->getScrollData();
    const ScrollId id = scroll.getId();
    // The first reason that holds is the one told: silence, then mana, then the lack of a target.
    if (play.curse(EnemySkillId::CurseSilence)) return Play::refuse("you_have_been_silent");
    if (play.run.getMana() < scroll.getCost()) return Play::refuse("not_enough_mana");
    if ((isAimed(id) || hitsAllEnemies(id)) && play.foes().empty()) return Play::refuse("target_not_exist");
    if (!isAimed(id)) return applyScroll(play, slot, std::nullopt);

    // Nothing is spent yet. The floor remembers the scroll's slot until a target is chosen.
    play.board.showAims();
    play.floor.setSelectedScrollDataSlot(slot->getRow(), slot->getColumn());
}

void applyScroll(Play& play, LevelSlot* slot, const std::optional<Foe>& target) {
    const ScrollData& scroll = *slot->getLevelSlotDrop()->getScrollData();
    // Refusing before the payment leaves the player both the scroll and the mana.
    if (scroll.getId() == ScrollId::Polymorph && (*target)->isBoss()) return Play::refuse("scroll_cannot_apply_boss");

    // Nothing while the floor has the free use that `CampaignSkillId::FreeScroll` gave it.
    play.run.changeMana(saturatedInt(-int64_t{scroll.getCost()}));
    play.hud.refreshMana();
    counterSpell(play);
    // The counterblows may have beaten the player. The spell then fails, but the mana and the
    // scroll are gone all the same.
    if (play.isPlayerStanding()) castSpell(play, *slot, scroll, target);

    // Only now may the drop go, because `scroll` refers to data reached through it.
    removeDrop(play, slot);
    play.floor.decreaseFreeScrollTimes();
    play.time += play.board.refreshScrollManaCostIncrease(play.time);
    if (play.isPlayerStanding()) strikeAfterScroll(play, target);
}

void bePolymorphed(Play& play, const Foe& foe, int perMille) {
    if (resistsWith(play, foe, EnemySkillId::SpellImmunity)) return;
    play.time += play.effects.showFog(*foe.slot, play.time);
    foe->setCampaignEnemy(CampaignEnemyCache::getInstance()->getEnemy(kPolymorphedEnemyId));
    // The share is what is lost: 400 per mille takes 1000 down to 600.
    foe->changePower(-shareOf(foe->getPower(), perMille), false, true);
    // The whole list is replaced, so skills such as Resurrect or Plague no longer act when the
    // enemy dies.
    foe->getSkillDataArray() = {makeRef<CampaignEnemySkillData>(EnemySkillId::Meek)};
    foe.sprite->showPolymorph();
}

} // namespace rules
