/// The prison, the player's own hero in captivity, and the tallies behind the noble titles.

#include "standin/modules/Prison.h"

#include "standin/core/Clock.h"
#include "standin/core/Control.h"
#include "standin/modules/Modules.h"
#include "standin/rules/Hooks.h"
#include "standin/rules/Players.h"
#include "standin/rules/Records.h"

namespace standin {
namespace {

// Keeps heroes in captivity. The whole state is two fields on the owner's hero, captor and
// capturedAt, and a captor's prisoners are found by looking through the players. captureHero sets
// both fields and an alarm for the escape. Captivity ends through unlock, either inside freeHero,
// which also tells the owner, or directly when a ransom is paid.
constexpr const char* kHeroEscapes = "hero escapes";

void pushPrisonerCount(const Player& captor) {
    push(captor, Push::PrisonerCount, Writer().i32(prisonerCount(captor)));
}

/// Returns who held the hero, or null if nobody did.
Player* unlock(Player& owner) {
    // The captor is looked up before the field is cleared, and the field is cleared before the
    // count is pushed, so that the captor is told the number after the release.
    Player* captor = findPlayer(owner.hero.captor);
    owner.hero.captor = kNone;
    if (captor) pushPrisonerCount(*captor);
    return captor;
}

void heroEscapes(PlayerId ownerId, Millis capturedAt) {
    Player* owner = findPlayer(ownerId);
    const Player* captor = owner ? findPlayer(owner->hero.captor) : nullptr;
    // An alarm is not cancelled when a hero is freed, so it may ring during a later captivity. A
    // hero taken at 1000, freed, and taken again at 5000 is left alone by the alarm that carries
    // 1000.
    if (!captor || owner->hero.capturedAt != capturedAt) return;
    // Sent before freeHero, so the captor learns who escaped before the new prisoner count
    // arrives.
    push(*captor, Push::HeroEscaped, Writer().str(owner->nickname).count(0));
    freeHero(*owner, Push::HeroBack);
}

// Null also when the player exists but is held by someone else, so that nobody can release or
// execute another captor's prisoner.
Player* findPrisoner(const Player& captor, PlayerId id) {
    Player* prisoner = findPlayer(id);
    return prisoner && prisoner->hero.captor == captor.id ? prisoner : nullptr;
}

void release(Call& call, Player& player, PlayerId id) {
    Player* prisoner = findPrisoner(player, id);
    if (!prisoner) return call.fail(Reason::AlreadyDone);
    freeHero(*prisoner, Push::HeroReleased);
    // The level is still there after freeHero, which clears only the captor. A prisoner of level 7
    // brings 70 honor.
    grant(call.out, player, {rewardOf(status::Honor, 10 * prisoner->hero.level)});
}

void execute(Call& call, Player& player, PlayerId id) {
    Player* prisoner = findPrisoner(player, id);
    if (!prisoner) return call.fail(Reason::AlreadyDone);
    const Millis wait =
        withBonus(tables::prison().number("execute_time_base"), -effect(player, "execution_duration_reduction"));
    // The time runs from the capture, and the reduction is that of the captor at this moment, so
    // an effect gained after the capture still counts.
    if (now() < prisoner->hero.capturedAt + wait) return call.fail(Reason::NotEnough);

    recordDeed(player, "execute_hero");
    recordDeed(*prisoner, "be_executed");
    freeHero(*prisoner, Push::HeroExecuted);
    grant(call.out, player, {rewardOf(status::Prestige, 10 * prisoner->hero.level)});
}

void listPrisoners(Call& call, Player& player) {
    // The count goes out ahead of the entries, so it must agree with the number of players that
    // pass the test in the loop.
    call.out.i32(prisonerCount(player));
    for (const Player* other : allPlayers()) {
        if (other->hero.captor != player.id) continue;
        writeIdentity(call.out, *other);
        writeHero(call.out.str(allianceNameOf(*other)), other->hero);
    }
}

void queryCaptor(Call& call, Player& player) {
    const Player* captor = findPlayer(player.hero.captor);
    if (!captor) return call.fail(Reason::AlreadyDone);
    writeBasic(call.out, *captor);
}

void payRansom(Call& call, Player& player) {
    const Amount level = player.hero.level;
    // A denominator below 1 is treated as 1, which rules out a division by zero. At level 20 with
    // a denominator of 4 the ransom is 400 / 4 = 100 gold.
    const Amount ransom = level * level / std::max<Amount>(1, tables::prison().number("rescue_cost_denominator"));
    if (!player.hero.captured()) return call.fail(Reason::AlreadyDone);
    if (!spend(player, status::Gold, ransom)) return call.fail(Reason::NotEnough);
    // Uses unlock and not freeHero: the owner gets the reply to this request and needs no push,
    // while the captor is still told the new count.
    unlock(player);
    writeStatus(call.out, player, status::Gold);
}

void payRansomTail(Call& call, Player& player) {
    // After these two failures the reply still carries the gold status, as it does after a
    // success.
    if (call.failedWith(Reason::AlreadyDone) || call.failedWith(Reason::NotEnough))
        writeStatus(call.out, player, status::Gold);
}

void queryTallies(Call& call, Player& player) {
    for (const char* deed : {"capture_hero", "execute_hero", "be_captured", "be_executed"})
        call.out.i32(valueOf(player.deeds, deed));
}

void addPrisoner(Command& command, Player& player, const std::string& nickname, std::optional<Millis> heldFor) {
    Player& victim = rivalNamed(nickname, 4);
    // A held time moves the capture into the past, which brings both the execution and the escape
    // nearer by the same amount.
    captureHero(player, victim, now() - heldFor.value_or(0));
    command.say(victim.id);
}

/// One may be executed already, the other not yet.
void fillPrison(Player& player) {
    captureHero(player, rivalNamed("Osric", 4), now() - tables::prison().number("execute_time_base"));
    captureHero(player, rivalNamed("Brenna", 5), now());
}

} // namespace

void captureHero(Player& captor, Player& victim, Millis since) {
    // A victim may already be held by another captor, who has to lose the prisoner and hear of it
    // before the new captor is written.
    unlock(victim);
    victim.hero.captor = captor.id;
    victim.hero.capturedAt = since;
    recordDeed(captor, "capture_hero");
    recordDeed(victim, "be_captured");
    // The alarm carries `since` as well as the id, and heroEscapes compares it with capturedAt to
    // tell whether this captivity is the one still running.
    setAlarm(since + tables::prison().number("escape_time"), kHeroEscapes, victim.id, since);
    push(victim, Push::HeroCaptured, Writer().str(captor.nickname));
    pushPrisonerCount(captor);
}

void freeHero(Player& owner, Push how) {
    const Player* captor = unlock(owner);
    // Ends before any push when nobody held the hero, so calling this for a free hero does no
    // harm.
    if (!captor) return;
    Writer body = Writer().str(captor->nickname);
    // An execution has a longer body than the other two pushes: a notices block follows the
    // captor's name.
    if (how == Push::HeroExecuted) Notices(owner).write(body);
    push(owner, how, body);
}

void installPrison() {
    handle(40701, release);
    handle(40702, execute);
    handle(40703, listPrisoners);
    handle(40704, queryCaptor);
    handle(40705, payRansom, payRansomTail);
    handle(40751, queryTallies);
    onAlarm(kHeroEscapes, heroEscapes);

    command("prisoner NICKNAME [MILLISECONDS_HELD]", addPrisoner);
    hooks().developed.add(fillPrison);
}

} // namespace standin
