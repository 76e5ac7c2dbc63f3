/// The peaceful marches: gathering at a site, making camp and reinforcing an ally.

#include "standin/rules/Marches.h"

#include "standin/modules/Modules.h"
#include "standin/rules/Combat.h"
#include "standin/rules/Hooks.h"
#include "standin/rules/Membership.h"
#include "standin/rules/Players.h"
#include "standin/rules/Terrain.h"

#include <algorithm>

namespace standin {
namespace {

/// Sets what the troops will carry off and how long it takes them.
void planHarvest(March& march, const Player& player, const Site& site, const TroopCounts& troops) {
    const Element& game = tables::game();
    // Gold dust has one rate for all levels. For other resources the table is indexed from zero,
    // so a level 3 site reads entry 2.
    const Amount perHour = site.subject == status::GoldDust
                               ? game.number("world_map_gold_dust_harvest_base")
                               : game.numberAt("world_map_resource_harvest_base", site.level - 1);
    // The troops take what they can carry or what is left, whichever is less.
    march.load = std::min(site.amount, capacityOf(player, troops));
    // A load of 500 at 1000 an hour takes half an hour. Multiplying before dividing keeps the
    // fraction of an hour, and the minimum of 1 prevents a division by zero.
    march.stay = march.load * kHour / std::max<Amount>(1, withBonus(perHour, effect(player, "gather_speed")));
}

void harvest(Call& call, Player& player, Cell cell, const TroopCounts& troops) {
    March plan{Purpose::Harvest, cell};
    // This plan is provisional, since the site may change while the army is on its way;
    // arriveAtSite makes it anew.
    if (const std::optional<Site> site = siteAt(cell, CellKind::Resource)) planHarvest(plan, player, *site, troops);
    launch(call, player, plan, troops);
}

/// Whether the site is free for the newcomer, perhaps after a fight. If not, the newcomer has been turned back.
bool takeSite(Marching march) {
    const Cell cell = march->destination;
    // Looks for another army already gathering here. Armies still on their way don't hold the
    // site.
    const std::vector<Marching> others = marchesWhere([&](Marching other) {
        return other.order != march.order && other->purpose == Purpose::Harvest && other->destination == cell
               && other.isAtTarget();
    });
    if (others.empty()) return true;

    Player& holder = *others.front().owner;
    const bool ally = areAllies(*march.owner, holder);
    // Neither an ally nor a holder below the protection level is fought; the notice to the
    // newcomer tells which it was.
    if (ally || strongholdLevel(holder) < tables::game().number("stronghold_level_of_harvest_protection")) {
        turnBack(march, ally ? Usage::SiteHeldByAlly : Usage::TooWeakToAttack, holder.nickname, cell);
        return false;
    }
    push(holder, Push::HarvestAttack, Writer().str(march.owner->nickname));
    const Battle battle = fight(march, holder, unitsOf(others.front()));
    mailReports(battle);
    // The loser goes home: the former holder if the newcomer won, else the newcomer.
    turnBack(battle.attackerWon ? others.front() : march);
    return battle.attackerWon;
}

void arriveAtSite(Marching march) {
    // Drops the plan from launch, so that an army turned back on arrival doesn't count as having
    // its planned load.
    march->load = march->stay = 0;
    if (!takeSite(march)) return;
    // Read only after takeSite, because a beaten holder can take part of the site's stock along,
    // or use it up.
    const std::optional<Site> site = siteAt(march->destination, CellKind::Resource);
    if (!site) return turnBack(march, Usage::SiteGone, march->destination);
    planHarvest(*march.order->march, *march.owner, *site, march->troops[march.owner->id]);
}

/// Troops that leave early take what they have gathered so far.
void leaveSite(Marching march) {
    const Cell cell = march->destination;
    std::optional<Site> site = siteAt(cell, CellKind::Resource);
    // Loot that is already set means that the harvest has been settled, and the site must not be
    // charged twice.
    if (!site || !march->loot.empty()) return;
    // Time spent at the site is the time since departure less the way there, and at most the
    // planned stay.
    const Millis worked = std::min(march->stay, march.elapsed() - march->go);
    // A load of 600 planned for 60 minutes becomes 200 after 20 minutes. After a full stay the
    // load is left as planned, which also avoids dividing by a stay of zero.
    if (worked < march->stay) march->load = march->load * worked / march->stay;
    march->loot = {rewardOf(site->subject, march->load)};
    site->amount -= march->load;
    // What remains is stored for the next visitor; an emptied site is exhausted instead.
    if (site->amount > 0)
        putSite(cell, *site);
    else
        exhaustSite(cell, *site);
    recordDeed(*march.owner, "harvest");
    notify(*march.owner, Usage::HarvestReport, site->subject, site->level, cell, march->load,
           totalOf(*march.order->march), worked);
}

void camp(Call& call, Player& player, Cell cell, const TroopCounts& troops) {
    launch(call, player, {Purpose::Camp, cell}, troops);
}

void pitchCamp(Marching march) {
    const Cell cell = march->destination;
    // Checked on arrival because somebody may have settled there during the march.
    if (occupantOf(cell).kind != CellKind::Vacant) return turnBack(march, Usage::LandOccupied, cell);
    putSite(cell, {});
    // The march ends here and the troops become a stationed army, which is why the errand is
    // registered as one-way.
    station(march, {ArmyStatus::Camped, cell});
}

/// Without an ally the troops go to the wonder.
void reinforce(Call& call, Player& player, PlayerId allyId, Cell cell, const TroopCounts& troops) {
    if (allyId == player.id) return call.fail(Reason::WrongState);
    // For the wonder the requested cell is ignored.
    launch(call, player, allyId == kNone ? March{Purpose::DefendWonder} : March{Purpose::Reinforce, cell, allyId},
           troops);
}

void enterAllyCity(Marching march) {
    const Cell cell = march->destination;
    Player* host = findPlayer(march->targetId);
    // The host may have moved, left the alliance or filled up during the march, so all of this is
    // tested on arrival, and each failure has its own notice.
    if (!host || host->city() != cell) return turnBack(march, Usage::NobodyThere, cell);
    if (!areAllies(*march.owner, *host)) return turnBack(march, Usage::NotAnAlly, host->nickname, cell);
    // Exactly filling the limit is allowed. With room for 1000 and 700 guests present, 300 more
    // get in and 301 are turned back.
    if (totalOf(guestsOf(*host)) + totalOf(*march.order->march) > effect(*host, "defensive_rally_size"))
        return turnBack(march, Usage::GarrisonFull, host->nickname);
    // The host's id is stored with the station, and partWays relies on it to find guests who must
    // go.
    station(march, {.status = ArmyStatus::InCity, .hostId = host->id});
    notify(*host, Usage::AllyArrived, march.owner->nickname);
}

/// All guests are sent as one group.
void listGuests(Call& call, Player& player) {
    writeUnits(call.out.count(1), guestsOf(player));
}

void queryRoomForGuests(Call& call, Player& player, PlayerId allyId) {
    const Player* ally = findPlayer(allyId);
    if (!allianceOf(player)) return call.fail(Reason::NoRight);
    if (!ally || !areAllies(player, *ally)) return call.fail(Reason::NotFound);
    call.out.i32(totalOf(guestsOf(*ally))).i32(effect(*ally, "defensive_rally_size"));
}

/// Nobody stays in the city of somebody who is no longer an ally.
void partWays(Player&) {
    // Checks everybody, not just the player who left, since that player may have been a host as
    // well as a guest.
    for (Player* guest : allPlayers())
        withdrawStations(*guest, [&](const Station& station) {
            return station.status == ArmyStatus::InCity && !areAllies(*guest, *findPlayer(station.hostId));
        });
}

} // namespace

void installMarches() {
    installMarchOrders();
    handle(40319, listGuests);
    handle(40320, queryRoomForGuests);
    handle(40605, harvest, marchTail<Cell>);
    handle(40609, camp, marchTail<Cell>);
    // The types given to marchTail are those of the handler's parameters that come before the
    // troops.
    handle(40610, reinforce, marchTail<PlayerId, Cell>);
    // Gathering is the one errand here with a leave step, as its troops have a harvest to settle
    // before going home.
    defineErrand(Purpose::Harvest, {.arrive = arriveAtSite, .leave = leaveSite});
    defineErrand(Purpose::Camp, {.arrive = pitchCamp, .oneWay = true});
    defineErrand(Purpose::Reinforce, {.arrive = enterAllyCity, .oneWay = true});

    hooks().stationedTroops = [](const Player& host) { return totalOf(guestsOf(host)); };
    hooks().leftAlliance.add(partWays);
}

} // namespace standin
