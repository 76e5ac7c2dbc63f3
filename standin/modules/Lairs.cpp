/// Lairs: an army waits before one until the player runs its level, has it run, or calls the army home.

#include "standin/core/Text.h"
#include "standin/modules/Modules.h"
#include "standin/rules/Marches.h"
#include "standin/rules/Players.h"
#include "standin/rules/Runs.h"
#include "standin/rules/Terrain.h"

#include <algorithm>

namespace standin {
namespace {

constexpr Amount kResourcePerLevel = 300;
constexpr Amount kCounterPerLevel = 10;

const Element& lairs() {
    return tables::file("map_lair.xml");
}

Amount staminaFor(const Site& lair) {
    const Element* level = lairs().find("map_lair_level", lair.level);
    return level ? level->number("stamina") : 0;
}

/// A lair of level N has the floors of the Nth campaign level, or of the last.
const Element* levelOf(const Site& lair) {
    const Element* found = nullptr;
    int left = lair.level;
    for (const Element* campaign : tables::campaigns().all("campaign"))
        for (const Element* level : campaign->all("level"))
            if (left-- > 0) found = level;
    return found;
}

Rewards dropsOf(const Site& lair) {
    const Element* kind = lairs().find("map_lair", lair.subject);
    const std::vector<std::string> choices = split(kind ? kind->text("reward_param") : "", ',');
    if (lair.rewardIndex >= std::ssize(choices)) return {};
    const std::string& choice = choices[lair.rewardIndex];
    if (const std::optional<Amount> itemId = toNumber(choice)) return {rewardOf(static_cast<int>(*itemId), 1)};
    const int code = status::fromName(choice);
    return {rewardOf(code, lair.level
                               * (code >= status::Food && code <= status::Ore ? kResourcePerLevel : kCounterPerLevel))};
}

Run planLairRun(const Site& lair) {
    Run run = planRun(*levelOf(lair));
    run.drops = dropsOf(lair);
    return run;
}

void attack(Call& call, Player& player, Cell cell, const TroopCounts& troops) {
    const std::optional<Site> lair = siteAt(cell, CellKind::Lair);
    if (!lair) return call.fail(Reason::WrongState);
    if (lair->level > effect(player, "lair_level_unlock")) return call.fail(Reason::NoRight);
    if (!has(player, status::Stamina, staminaFor(*lair))) return call.fail(Reason::NotEnough);
    launch(call, player, {.purpose = Purpose::Lair, .destination = cell, .stay = kWaitAtLair}, troops);
}

void attackTail(Call& call, Player& player) {
    marchTail<Cell>(call, player);
    lacking<status::Stamina>(call, player);
}

void arrive(Marching march) {
    Player& player = *march.owner;
    if (!siteAt(march->destination, CellKind::Lair)) return turnBack(march, Usage::LairGone, march->destination);
    updateArmyBadges(player);
    push(player, Push::LairStatus, Writer().i32(march.order->id).i32(amountOf(player, status::LairArmies)).flag(true));
}

/// An army that has waited in vain must stop being a lair march, for which the client offers the challenge.
void giveUp(Marching march) {
    if (!march.isAtTarget()) turnBack(march);
}

/// The lair before which the player's army waits, if the player can pay for a run; otherwise the call fails.
std::optional<Site> lairFor(Call& call, const Player& player, Marching march) {
    const std::optional<Site> lair = march ? siteAt(march->destination, CellKind::Lair) : std::nullopt;
    if (march.owner != &player)
        call.fail(Reason::NotFound);
    else if (march->purpose != Purpose::Lair || !march.isAtTarget())
        call.fail(Reason::WrongState);
    else if (!lair || !levelOf(*lair))
        call.fail(Reason::NoLair);
    else if (!has(player, status::Stamina, staminaFor(*lair)))
        call.fail(Reason::NotEnough);
    return call.failure ? std::nullopt : lair;
}

/// A player is in one run at a time, and the army waits afresh for its end.
void startRun(Call& call, Player& player, const ArmyReference& army) {
    const Marching march = findMarch(army);
    const std::optional<Site> lair = lairFor(call, player, march);
    if (!lair) return;
    add(player, status::Stamina, -staminaFor(*lair));
    for (Order& order : player.orders)
        if (order.march) order.march->run.reset();
    const Run& run = march->run.emplace(planLairRun(*lair));
    march->stay = march.elapsed() - march->go + kWaitAtLair;
    reschedule(march);
    pushOrderChange(player, *march.order);

    writeRun(call.out.i32(run.levelId), player, run, march->troops[player.id]);
    writeStatus(call.out, player, status::Stamina);
}

void countClear(Player& player, Cell cell, int score) {
    std::optional<Site> lair = siteAt(cell, CellKind::Lair);
    if (!lair) return;
    recordDeed(player, "attack_lair_level:" + std::to_string(lair->level));
    if (score >= tables::campaigns().numberAt("campaign_rank_threshold", kTopRank - 1))
        player.lairLevelMastered = std::max(player.lairLevelMastered, lair->level);
    const Element* kind = lairs().find("map_lair", lair->subject);
    if (kind && ++lair->clears < kind->number("clear_times_max"))
        putSite(cell, *lair);
    else
        exhaustSite(cell, *lair);
}

/// Sends the army home and writes the experience, the armies still at lairs and the notices.
void finishRun(Writer& out, Marching march, const Run& run, const RunReport& report) {
    Player& player = *march.owner;
    Notices notices(player);
    out.i64(settleRun(player, run, report, notices));
    countClear(player, march->destination, report.score);
    turnBack(march);
    updateArmyBadges(player);
    notices.write(out.i32(amountOf(player, status::LairArmies)));
}

void report(Call& call, Player& player, const RunReport& report) {
    const std::vector<Marching> running =
        marchesWhere([&](Marching march) { return march.owner == &player && march->run; });
    if (running.empty()) return call.fail(Reason::AlreadyDone);
    writeStatus(call.out, player, status::Stamina);
    finishRun(call.out, running.front(), *running.front()->run, report);
    writeHeroProgress(call.out, player);
}

/// Needs three stars, won in a lair of that level or on its floors in the campaign.
void autoRun(Call& call, Player& player, const ArmyReference& army) {
    const Marching march = findMarch(army);
    const std::optional<Site> lair = lairFor(call, player, march);
    if (!lair) return;
    if (player.lairLevelMastered < lair->level && valueOf(player.campaign.ranks, levelOf(*lair)->id) < kTopRank)
        return call.fail(Reason::NoRight);
    if (!spend(player, item::AutoRunTicket, 1)) return call.fail(Reason::OutOfRange);
    add(player, status::Stamina, -staminaFor(*lair));

    const Run run = planLairRun(*lair);
    writeStatus(call.out, player, status::Stamina);
    writeItem(call.out, player, item::AutoRunTicket);
    finishRun(call.out, march, run, perfectReport(run));
    writeRewards(call.out, run.drops);
    writeHeroProgress(call.out, player);
}

} // namespace

void installLairs() {
    handle(40611, attack, attackTail);
    handle(40612, startRun, lacking<status::Stamina>);
    handle(40613, report, staleReportTail);
    handle(40617, autoRun, staleReportTail);
    defineErrand(Purpose::Lair, {.arrive = arrive, .leave = giveUp});
}

} // namespace standin
