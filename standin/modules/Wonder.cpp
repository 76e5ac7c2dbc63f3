/// The wonder. Whoever takes it is king at once; a reign is rounds of holding out, each ending in a truce with a tax.

#include "standin/modules/Wonder.h"

#include "standin/core/Clock.h"
#include "standin/modules/Modules.h"
#include "standin/rules/Combat.h"
#include "standin/rules/Hooks.h"
#include "standin/rules/Membership.h"
#include "standin/rules/Players.h"
#include "standin/rules/Terrain.h"
#include "standin/state/State.h"

#include <algorithm>

namespace standin {
namespace {

// Decides who holds the wonder and what the holder's alliance may do. An attack is launched by
// attack(), fought on arrival by storm(), and ends in crown(), which replaces the record in
// state().wonder, strips all titles and sends strangers' troops away. Rounds and truces are not
// stored but worked out from heldSince and the clock, so no alarm has to keep them going. Titles
// are kept on the players, and most requests depend on being the king or an ally of the king.
constexpr Millis kTruce = 15 * kMinute;
// Sent when there is no truce; 0 would read as a truce that ends right now.
constexpr Millis kNoTruce = -1;
constexpr Amount kTax = 1000;
// Limits the number of different owners, not of marches, and is also the least number of slots
// listed.
constexpr std::size_t kGarrisonSlots = 5;

const Element& params() {
    return tables::file("wonder_params.xml");
}

// Null while nobody rules, so callers test it before they use it.
Player* king() {
    return findPlayer(state().wonder.kingId);
}

// False for everyone while there is no king.
bool isRuling(const Player& player) {
    return king() && areAllies(player, *king());
}

// The first title in the table is the king's, so the order of that file matters.
int kingsTitle() {
    const Element* first = params().at("wonder_title", 0);
    return first ? first->id : kNone;
}

// Whole rounds since the crowning, counted from 0. With 60 minutes to win and a truce of 15, a
// round lasts 75, and 160 minutes into the reign it is round 2.
Amount currentRound() {
    return (now() - state().wonder.heldSince) / (timeToWinWonder() + kTruce);
}

// In that example round 2 ends 225 minutes after the crowning.
Millis roundEnd() {
    return state().wonder.heldSince + (currentRound() + 1) * (timeToWinWonder() + kTruce);
}

// The truce is the last part of a round, from minute 210 to 225 in the same example. At 225 the
// next round begins and the truce is over.
bool inTruce() {
    return king() && timeUntil(roundEnd()) <= kTruce;
}

// Not to be asked for kNone, which would match the first player without a title.
Player* holderOf(int title) {
    for (Player* player : allPlayers())
        if (player->wonderTitle == title) return player;
    return nullptr;
}

// Needs a king, whose name goes into the notice; crown therefore sets the state before it grants
// the first title.
void grantTitle(Player& player, int title) {
    player.wonderTitle = title;
    push(player, Push::WonderTitle, Writer().i32(title).flag(true));
    notify(player, Usage::TitleGranted, title, king()->nickname);
}

void withdrawTitle(Player& player) {
    // Lets crown call this for all players, with no message to those who hold nothing.
    if (player.wonderTitle == kNone) return;
    push(player, Push::WonderTitle, Writer().i32(player.wonderTitle).flag(false));
    notify(player, Usage::TitleWithdrawn, player.wonderTitle);
    // Cleared last, because both messages above still name the title.
    player.wonderTitle = kNone;
}

// With no king everyone counts as a stranger, so the whole garrison leaves.
void dismissStrangers() {
    for (Player* player : allPlayers())
        if (!isRuling(*player))
            withdrawStations(*player, [](const Station& station) { return station.status == ArmyStatus::AtWonder; });
}

void queryWonder(Call& call, Player& player) {
    call.out.flag(king() != nullptr);
    if (king()) {
        writeBasic(call.out.str(allianceNameOf(*king())).flag(true), *king());
        call.out.i32(strongholdLevel(*king()));
    }
    // Players outside the ruling alliance are told 0, in keeping with listEnemies, which refuses
    // them.
    call.out.count(isRuling(player) ? marchesOnWonder().size() : 0);
    // Tells the king whether the tax can be collected now, by the same three conditions that
    // collectTax checks.
    call.out.flag(&player == king() && inTruce() && state().wonder.taxedRound != currentRound());
    // First the time until the truce begins, then what remains of it. With rounds of 75 minutes,
    // minute 40 gives 20 minutes and kNoTruce.
    call.out.i64(king() ? timeUntil(roundEnd() - kTruce) : 0).i64(inTruce() ? timeUntil(roundEnd()) : kNoTruce);
    writeCell(call.out, wonderCell());
}

void listTitles(Call& call, Player&) {
    const std::vector<const Element*> titles = params().all("wonder_title");
    call.out.count(titles.size());
    for (const Element* title : titles) {
        const Player* holder = holderOf(title->id);
        // Titles without a holder are listed too, with a false flag and no player after it.
        call.out.flag(holder != nullptr);
        if (holder) writeBasic(call.out, *holder);
        call.out.i32(title->id);
    }
}

void listEnemies(Call& call, Player& player) {
    if (!isRuling(player)) return call.fail(Reason::NoRight);
    writeArmies(call.out, player, marchesOnWonder());
}

/// The rivals pay it, and every member of the king's alliance gets the same share.
void collectTax(Call& call, Player& player) {
    if (&player != king()) return call.fail(Reason::NoRight);
    if (!inTruce()) return call.fail(Reason::NotEnough);
    if (state().wonder.taxedRound == currentRound()) return call.fail(Reason::AlreadyDone);
    // Remembering the round limits the tax to once a truce; the next round has another number and
    // allows it again.
    state().wonder.taxedRound = currentRound();
    for (Player* member : allPlayers()) {
        if (!isRuling(*member)) continue;
        // The amount is not divided: in a ruling alliance of five, each player gets the full 1000
        // of all three resources.
        Notices(*member).add(status::Food, kTax).add(status::Ore, kTax).add(status::Silver, kTax).push();
        notify(*member, Usage::TaxShared, kTax, kTax, kTax);
    }
}

void assignTitle(Call& call, Player& player, PlayerId id, int title) {
    Player* subject = findPlayer(id);
    if (&player != king()) return call.fail(Reason::NoRight);
    if (!subject || !params().find("wonder_title", title)) return call.fail(Reason::NotFound);
    // A player has at most one title. This also keeps the king, who has one since the crowning,
    // from taking a second.
    if (subject->wonderTitle != kNone) return call.fail(Reason::AlreadyDone);
    if (holderOf(title)) return call.fail(Reason::Taken);
    grantTitle(*subject, title);
}

void unassignTitle(Call& call, Player& player, int title) {
    // The test for kNone is needed because holderOf would otherwise find some player without a
    // title.
    Player* holder = title == kNone ? nullptr : holderOf(title);
    if (&player != king()) return call.fail(Reason::NoRight);
    // The king's title goes with the crown and is withdrawn by crown alone.
    if (title == kingsTitle()) return call.fail(Reason::WrongState);
    if (!holder) return call.fail(Reason::NotFound);
    withdrawTitle(*holder);
}

// Adds up all units of one owner, so that several marches of a player take a single slot.
std::map<PlayerId, Amount> garrisonByOwner() {
    std::map<PlayerId, Amount> amounts;
    for (const Unit& unit : wonderGarrison()) amounts[unit.owner->id] += *unit.amount;
    return amounts;
}

// Needs a king; both callers have checked isRuling first. The sum is the same as for a rally that
// the king leads.
Amount garrisonCapacity() {
    return marchSize(*king()) + effect(*king(), "offensive_rally_size");
}

void listGarrison(Call& call, Player& player) {
    if (!isRuling(player)) return call.fail(Reason::NoRight);
    const std::map<PlayerId, Amount> amounts = garrisonByOwner();
    // The count must equal the entries that the two loops write: 2 owners and 3 empty slots make
    // 5, while 7 owners make 7 with no empty ones.
    call.out.i32(totalOf(wonderGarrison())).i32(garrisonCapacity()).count(std::max(kGarrisonSlots, amounts.size()));
    for (const auto& [id, amount] : amounts) call.out.flag(true).str(findPlayer(id)->nickname).i64(id).i32(amount);
    for (std::size_t slot = amounts.size(); slot < kGarrisonSlots; ++slot)
        call.out.flag(true).str("").i64(kNone).i32(0);
}

void joinGarrison(Marching march) {
    // Checked on arrival, since the wonder may have changed hands while the march was under way.
    if (!isRuling(*march.owner)) return turnBack(march, Usage::WonderNotHeld);
    const std::map<PlayerId, Amount> amounts = garrisonByOwner();
    // An owner who already has troops here may add more even when all slots are taken, but the
    // limit on the total still holds.
    if ((amounts.size() >= kGarrisonSlots && !amounts.contains(march.owner->id))
        || totalOf(wonderGarrison()) + totalOf(*march.order->march) > garrisonCapacity())
        return turnBack(march, Usage::WonderFull);
    station(march, {ArmyStatus::AtWonder});
}

void attack(Call& call, Player& player, int rallyIndex, const TroopCounts& troops) {
    const Alliance* alliance = allianceOf(player);
    const Millis rally = tables::game().numberAt("war_rally_duration", rallyIndex);
    if (!alliance) return call.fail(Reason::WrongState);
    // A duration above 0 makes it a rally, which is left to the alliance's leader; with 0 any
    // member may attack alone.
    if (rally > 0 && alliance->leaderId != player.id) return call.fail(Reason::NoRight);
    if (isRuling(player)) return call.fail(Reason::Taken);
    if (inTruce()) return call.fail(Reason::NotEnough);
    launch(call, player, {.purpose = Purpose::AttackWonder, .rally = rally}, troops);
}

void storm(Marching march) {
    Player& player = *march.owner;
    // The conditions of the launch are tested again, because the player may have left the
    // alliance, an ally may have taken the wonder, or a truce may have begun in the meantime.
    if (!allianceOf(player)) return turnBack(march, Usage::NoAlliance);
    if (isRuling(player)) return turnBack(march, Usage::WonderAlreadyHeld);
    if (inTruce()) return turnBack(march, Usage::WonderInTruce);
    if (const Units garrison = wonderGarrison(); garrison.empty()) {
        notify(player, Usage::EmptyWonderTaken);
    } else {
        // A garrison implies a king: troops are stationed just before a crowning or by allies of
        // the king, and a crowning without a new king sends them all away.
        const Battle battle = fight(march, *king(), garrison);
        mailReports(battle);
        if (!battle.attackerWon) return turnBack(march);
    }
    // The troops are stationed before the crowning. By the time crown dismisses strangers, their
    // owner is king, so they stay.
    station(march, {ArmyStatus::AtWonder});
    crown(&player);
}

// Runs when a player leaves an alliance. A king gives up the wonder; for anyone else, troops left
// at the wonder are withdrawn once their owner is no longer an ally of the king.
void abdicate(Player& player) {
    if (&player == king()) crown(nullptr);
    dismissStrangers();
}

} // namespace

Millis timeToWinWonder() {
    return params().number("win_duration");
}

// Accepts null to leave the wonder without a king. The order matters: old titles go while their
// holders still have them, then the state changes, and then strangers are judged by the new king.
void crown(Player* newKing) {
    for (Player* player : allPlayers()) withdrawTitle(*player);
    // The whole record is replaced, so the rounds start anew and the taxed round of the last reign
    // is forgotten.
    state().wonder = {.kingId = newKing ? newKing->id : kNone, .heldSince = now()};
    dismissStrangers();
    if (!newKing) return;
    // Comes after the withdrawal above, which would take this title away again.
    grantTitle(*newKing, kingsTitle());
    for (const Player* player : allPlayers()) push(*player, Push::NewKing, Writer().str(newKing->nickname));
}

void installWonder() {
    handle(40516, queryWonder);
    handle(40517, listTitles);
    handle(40518, listEnemies);
    handle(40519, collectTax);
    handle(40520, assignTitle);
    handle(40521, unassignTitle);
    handle(40522, listGarrison);
    handle(40614, attack, marchTail<int>);
    defineErrand(Purpose::AttackWonder, {.arrive = storm, .oneWay = true});
    defineErrand(Purpose::DefendWonder, {.arrive = joinGarrison, .oneWay = true});
    // Without this hook a king who leaves the alliance would keep the wonder.
    hooks().leftAlliance.add(abdicate);
}

} // namespace standin
