/// The alliance's war page, and the rallies that allies may join while they gather.

#include "standin/modules/Modules.h"
#include "standin/rules/Marches.h"
#include "standin/rules/Membership.h"
#include "standin/rules/Players.h"

#include <algorithm>
#include <utility>

namespace standin {
namespace {

// Shows the wars of an alliance and takes allies' troops into a rally. Joining has two stages:
// joinRally launches a march to the leader's city, and reachRally runs when it arrives, checks the
// rally afresh and merges the troops. The slots belong to the rally's march, where unlockSlot
// opens them for a horn and reachRally fills them. A march that finds the rally over, full or
// without a slot turns back.
void listWars(Call& call, Player& player) {
    if (!allianceOf(player)) return call.fail(Reason::NotFound);
    const Wars wars = warsOf(player);
    writeAffairs(call.out, player);
    call.out.flag(wars.wonderThreatened).count(wars.attacks.size());
    for (const Marching attack : wars.attacks) {
        writeArmy(call.out, player, attack);
        writeBasic(call.out.flag(true), *findPlayer(attack->targetId));
    }
    writeArmies(call.out, player, wars.rallies);
}

// The null test comes first, so callers can pass the result of findMarch unchecked. Callers that
// must keep the leader out test for that themselves.
bool isOpenTo(const Player& player, Marching rally) {
    return rally && rally.isRallying() && areAllies(player, *rally.owner);
}

// The limit covers the whole rally, the leader's own troops included: a march size of 500 with a
// bonus of 300 gives room for 800.
Amount capacityOf(Marching rally) {
    return marchSize(*rally.owner) + effect(*rally.owner, "offensive_rally_size");
}

void writeSlot(Writer& out, Marching rally, const RallySlot& slot) {
    const Player* holder = findPlayer(slot.holder);
    out.flag(slot.unlocked).str(holder ? holder->nickname : "").i64(slot.holder);
    out.i32(holder ? totalOf(valueOf(rally->troops, slot.holder)) : 0);
}

void listSlots(Call& call, Player& player, const ArmyReference& army) {
    // Listing does not ask that the rally still gathers, as joining does; an ally can look at the
    // slots of any march found here.
    const Marching rally = findMarch(army);
    if (!rally) return call.fail(Reason::WrongState);
    if (!areAllies(player, *rally.owner)) return call.fail(Reason::NoRight);
    call.out.i32(totalOf(*rally.order->march)).i32(capacityOf(rally)).count(rally->slots.size());
    for (const RallySlot& slot : rally->slots) writeSlot(call.out, rally, slot);
}

// Accepts a null rally and any index, and answers both with null. The pointer leads into the
// rally's own slots, so a write through it changes the rally.
RallySlot* slotAt(Marching rally, int index) {
    return rally && index >= 0 && index < std::ssize(rally->slots) ? &rally->slots[index] : nullptr;
}

// Locked slots are passed over, so a search for kNone finds a slot that is open and free. The
// rally must not be null here.
RallySlot* slotHeldBy(Marching rally, PlayerId id) {
    const auto found =
        std::ranges::find_if(rally->slots, [&](RallySlot slot) { return slot.unlocked && slot.holder == id; });
    return found == rally->slots.end() ? nullptr : &*found;
}

void unlockSlot(Call& call, Player& player, const ArmyReference& army, int index, bool forSelf) {
    const Marching rally = findMarch(army);
    RallySlot* slot = slotAt(rally, index);
    if (!allianceOf(player)) return call.fail(Reason::NotFound);
    if (!slot || !isOpenTo(player, rally)) return call.fail(Reason::WrongState);
    if (slot->unlocked) return call.fail(Reason::AlreadyDone);
    if (forSelf && rally.owner == &player) return call.fail(Reason::LeaderSlot);
    if (forSelf && slotHeldBy(rally, player.id)) return call.fail(Reason::Taken);
    // The horn is spent after every other refusal has been ruled out, so a refused request costs
    // nothing.
    if (!spend(player, item::RallyHorn, 1)) return call.fail(Reason::NotEnough);
    *slot = {true, forSelf ? player.id : kNone};
    writeItem(call.out, player, item::RallyHorn);
    writeSlot(call.out, rally, *slot);
}

void unlockSlotTail(Call& call, Player& player, const ArmyReference& army, int index) {
    lacking<item::RallyHorn>(call, player);
    // AlreadyDone means that the slot was found open, so the reply shows who holds it now.
    if (!call.failedWith(Reason::AlreadyDone)) return;
    const Marching rally = findMarch(army);
    const RallySlot* slot = slotAt(rally, index);
    writeSlot(call.out, rally, {true, slot ? slot->holder : kNone});
}

void joinRally(Call& call, Player& player, const ArmyReference& army, const TroopCounts& troops) {
    const Marching rally = findMarch(army);
    if (!isOpenTo(player, rally) || rally.owner == &player) return call.fail(Reason::WrongState);
    // Neither room nor a slot is checked at launch; both can change under way, so reachRally
    // decides.
    launch(call, player, {Purpose::JoinRally, rally.owner->city(), army.ownerId, army.orderId}, troops);
}

void reachRally(Marching march) {
    const PlayerId id = march.owner->id;
    const Marching rally = findMarch(march->targetId, march->rallyId);
    const std::string& leader = findPlayer(march->targetId)->nickname;
    if (!isOpenTo(*march.owner, rally)) return turnBack(march, Usage::RallyOver, leader);
    // With a capacity of 800 and 600 gathered, a march of 200 still fits and one of 201 turns
    // back.
    if (totalOf(*rally.order->march) + totalOf(*march.order->march) > capacityOf(rally))
        return turnBack(march, Usage::RallyFull, leader);
    // A slot that the player already holds goes before a free one, so a second march of the same
    // player does not use up another slot.
    RallySlot* slot = slotHeldBy(rally, slotHeldBy(rally, id) ? id : kNone);
    if (!slot) return turnBack(march, Usage::SlotLocked, leader);

    slot->holder = id;
    // Amounts are added by troop type, since the player may have troops in the rally already.
    // Clearing the march afterwards keeps them from being counted in both places.
    for (const auto& [troopId, amount] : march->troops[id]) rally->troops[id][troopId] += amount;
    march->troops.clear();
    notify(*rally.owner, Usage::AllyArrived, march.owner->nickname);
}

} // namespace

void installRallies() {
    handle(40317, listWars);
    handle(40321, unlockSlot, unlockSlotTail);
    handle(40322, joinRally, marchTail<ArmyReference>);
    handle(40654, listSlots);
    defineErrand(Purpose::JoinRally, {.arrive = reachRally, .oneWay = true});
}

} // namespace standin
