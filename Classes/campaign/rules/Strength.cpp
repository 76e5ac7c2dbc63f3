// Changes to the power and armour of one enemy, or of all that are revealed.

#include "campaign/rules/Rules.h"

namespace rules {

void raisePower(Play& play, const Foe& foe, int perMille, Lasting lasting, EnemySkillId cause) {
    const bool isTemporary = lasting == Lasting::Temporary;
    // Temporary power is given once, so the bonus of a second flag is not added to the first.
    if (isTemporary && foe->hasTemporaryPower()) return;
    foe->changePower(shareOf(foe->getPower(), perMille), isTemporary, false);
    if (cause != EnemySkillId::Unknown) play.announce(foe, cause);
    play.time += foe.sprite->showAttackIncrease(play.time);
}

void gainArmor(Play& play, const Foe& foe) {
    // An enemy whose temporary armour has been broken does not get it anew from another flag.
    if (foe->hasTemporaryArmor() || foe->alreadyBreakTemporaryArmor()) return;
    foe->gainTemporaryArmor();
    play.time += foe.sprite->showGainArmor(play.time);
}

void breakArmor(Play& play, const Foe& foe) {
    foe->breakArmor();
    play.time += foe.sprite->showLoseArmor(play.time);
}

void allEnemiesAttackIncrease(Play& play, int perMille, Lasting lasting, EnemySkillId cause) {
    // Each raise is a share of that enemy's own power: 200 per mille gives 200 to one of 1000 and
    // 100 to one of 500.
    play.together(play.foes(), [&](const Foe& foe) { raisePower(play, foe, perMille, lasting, cause); });
}

void allEnemiesAttackDecrease(Play& play, int64_t perMille, Lasting lasting) {
    const bool isTemporary = lasting == Lasting::Temporary;
    play.together(play.foes(), [&](const Foe& foe) {
        // An enemy that never had the bonus must not pay for its end.
        if (isTemporary && !foe->hasTemporaryPower()) return;
        foe->changePower(shareOf(foe->getPower(), perMille), isTemporary, false);
        play.time += foe.sprite->showAttackDecrease(play.time);
    });
}

void allEnemiesGainArmor(Play& play) {
    play.together(play.foes(), [&](const Foe& foe) {
        // Those with armour already are passed over, so they hold no temporary armour from this
        // flag.
        if (!foe->hasArmor()) gainArmor(play, foe);
    });
}

void allEnemiesLostArmor(Play& play) {
    play.together(play.foes(), [&](const Foe& foe) {
        // Only temporary armour goes with the flag, and an enemy without it is left as it was.
        if (!foe->hasTemporaryArmor()) return;
        foe->loseTemporaryArmor();
        play.time += foe.sprite->showLoseArmor(play.time);
    });
}

} // namespace rules
