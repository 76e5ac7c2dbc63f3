/// Cancelling and speeding up timed orders, and the help that allies give with them.

#include "standin/rules/Orders.h"

#include "standin/core/Clock.h"
#include "standin/core/Control.h"
#include "standin/modules/Modules.h"
#include "standin/rules/Hooks.h"
#include "standin/rules/Membership.h"
#include "standin/rules/Offers.h"
#include "standin/rules/Players.h"
#include "standin/rules/Records.h"

#include <algorithm>

namespace standin {
namespace {

// Ties the alarms set below to rivalHelps, so setAlarm and onAlarm must use the same name.
constexpr const char* kRivalHelps = "rival helps";
constexpr Millis kRivalHelpDelay = 20 * kSecond;
constexpr Millis kLeastHelp = 10 * kSecond;
constexpr int kBusyRivals = 2;

// Both pointers are borrowed. The order lies in its owner's list, so a Request must not outlive a
// change to that list.
struct Request {
    Player* owner;
    Order* order;
};

// Only these two types can be finished for free or put up for help by the player; items are not
// limited by this test.
bool isUpgrade(const Order& order) {
    return order.type == OrderType::Building || order.type == OrderType::Research;
}

void cancel(Call& call, Player& player, int orderId) {
    const Order* order = findOrder(player, orderId);
    if (!order) return call.fail(Reason::NotFound);
    if (!cancelOrder(player, *order)) call.fail(Reason::WrongState);
}

void finishForFree(Call& call, Player& player, Order& order) {
    // VIP players have their own allowance, which comes from their effects instead of the general
    // setting.
    const Millis freeTime = vipOf(player) ? effect(player, "free_speed_up_time")
                                          : tables::game().number("pending_order_free_speed_up_duration");
    // With an allowance of five minutes, an order with exactly five minutes left passes and one
    // with a second more doesn't.
    if (!isUpgrade(order) || timeUntil(order.end) > freeTime) return call.fail(Reason::OutOfRange);
    // The order is ended, not removed: it is still written on the next line, so setOrderEnd has to
    // leave it in the list.
    setOrderEnd(player, order, now());
    writeOrder(call.out, player, order);
}

/// Uses an item that the player holds, else buys one.
void speedUp(Call& call, Player& player, int orderId, int offerId) {
    Order* order = findOrder(player, orderId);
    if (!order) return call.fail(Reason::NotFound);
    if (offerId == kNone) return finishForFree(call, player, *order);

    const Offer offer = findOffer(offerId);
    const Element* item = tables::item(offer.itemId);
    const bool mustBuy = !has(player, offer.itemId, 1);
    // Whether the player may buy matters only if the item isn't already held.
    const std::optional<Reason> refusal = mustBuy ? whyNotBuy(player, offer) : std::nullopt;
    // Reported apart from other refusals, because speedUpTail then sends the item count and the
    // balance.
    if (refusal == Reason::NotEnough) return call.fail(Reason::NotEnough);
    // applySpeedUp comes last since it changes the order, and payment follows only once it has
    // worked. An unknown item stops before it is used.
    if (refusal || !item || !applySpeedUp(player, *order, *item)) return call.fail(Reason::WrongState);
    if (mustBuy) payFor(player, offer);
    // One item is used up at once. Buying an offer of 5 adds 4, buying a single one adds nothing,
    // and using a held one takes 1 away.
    add(player, offer.itemId, mustBuy ? offer.amount - 1 : -1);
    recordDeed(player, "use_item");

    writeItem(call.out, player, offer.itemId);
    writePurchases(call.out, player, offer);
    writeStatus(call.out, player, offer.currency);
    writeOrder(call.out, player, *order);
}

// After these failures the client still gets the current order, or the item and the balance, to
// correct what it shows.
void speedUpTail(Call& call, Player& player, int orderId, int offerId) {
    const Order* order = findOrder(player, orderId);
    if (call.failedWith(Reason::OutOfRange) && order) writeOrder(call.out, player, *order);
    if (!call.failedWith(Reason::NotEnough)) return;
    const Offer offer = findOffer(offerId);
    writeItem(call.out, player, offer.itemId);
    writeStatus(call.out, player, offer.currency);
}

// Each helper counts once per order, up to the limit. Being an ally isn't tested here; the callers
// pick from the right allies.
bool canHelp(const Player& helper, const Order& order) {
    return order.askedForHelp && std::ssize(order.helpers) < kHelpsPerOrder
           && std::ranges::count(order.helpers, helper.id) == 0;
}

std::vector<Request> requestsOpenTo(const Player& helper) {
    std::vector<Request> requests;
    for (Player* ally : alliesOf(helper))
        for (Order& order : ally->orders)
            if (canHelp(helper, order)) requests.push_back({ally, &order});
    return requests;
}

void giveHelp(const Player& helper, Player& owner, Order& order) {
    order.helpers.push_back(helper.id);
    // A help saves a hundredth of the duration, but at least ten seconds. An order of one hour
    // gets 36 seconds, while one of ten minutes would get 6 and so gets 10.
    setOrderEnd(owner, order, order.end - std::max(kLeastHelp, order.duration / 100));
    Writer body;
    writeOrder(body, owner, order);
    writeBasic(body, helper);
    push(owner, Push::OrderHelp, body);
}

void rivalHelps(PlayerId ownerId, std::int64_t orderId) {
    Player* owner = findPlayer(ownerId);
    Order* order = owner ? findOrder(*owner, static_cast<int>(orderId)) : nullptr;
    // The order may have ended or been cancelled since the alarm was set, in which case the chain
    // of helps stops.
    if (!order) return;
    for (const Player* ally : alliesOf(*owner)) {
        if (!ally->isRival() || !canHelp(*ally, *order)) continue;
        giveHelp(*ally, *owner, *order);
        // One rival helps per alarm, so helps come in 20 seconds apart. When no rival can help any
        // more, no new alarm is set.
        return setAlarm(now() + kRivalHelpDelay, kRivalHelps, ownerId, orderId);
    }
}

void askForHelp(Call& call, Player& player, int orderId) {
    Order* order = findOrder(player, orderId);
    if (player.allianceId == kNone) return call.fail(Reason::NoRight);
    if (!order || !isUpgrade(*order)) return call.fail(Reason::AlreadyDone);
    // A second request is refused, which also keeps a second chain of alarms from starting for the
    // same order.
    if (order->askedForHelp) return call.fail(Reason::Taken);

    order->askedForHelp = true;
    Writer body;
    writeHelpRequest(body, player, *order);
    for (const Player* ally : alliesOf(player)) push(*ally, Push::OrderForHelp, body);
    setAlarm(now() + kRivalHelpDelay, kRivalHelps, player.id, orderId);
}

void writeHelpBadge(Writer& out, Player& player) {
    // add takes a difference, so the stored amount is subtracted: with 5 open requests and 3
    // stored, it adds 2.
    add(player, status::HelpRequests, std::ssize(requestsOpenTo(player)) - amountOf(player, status::HelpRequests));
    writeStatus(out, player, status::HelpRequests);
}

/// Without an order, helps with all.
void help(Call& call, Player& player, PlayerId /*ownerId*/, int orderId) {
    if (player.allianceId == kNone) return call.fail(Reason::NoRight);
    std::vector<Request> requests = requestsOpenTo(player);
    if (orderId != kNone) {
        // Choosing from the open requests means that an order that is full, or that the player has
        // already helped, is answered with NotFound.
        std::erase_if(requests, [&](Request request) { return request.order->id != orderId; });
        if (requests.empty()) return call.fail(Reason::NotFound);
    }
    for (const auto& [owner, order] : requests) giveHelp(player, *owner, *order);

    // Counts the requests found above, so helping with all when there are none succeeds with zero
    // loyalty.
    const Reward loyalty = rewardOf(status::Loyalty, kLoyaltyPerHelp * std::ssize(requests));
    add(player, loyalty.id, loyalty.amount);
    recordDeed(player, "help_ally", std::ssize(requests));
    // Written after the helps were given, so the badge shows what is still open.
    writeHelpBadge(call.out, player);
    writeStatus(call.out, player, status::Loyalty);
    writeReward(call.out, loyalty);
}

void helpTail(Call& call, Player& player) {
    const bool stale = call.failedWith(Reason::AlreadyDone);
    if (stale || call.failedWith(Reason::Limit) || call.failedWith(Reason::NotFound)) writeHelpBadge(call.out, player);
    if (stale) writeStatus(call.out, player, status::Loyalty);
}

void listRequests(Call& call, Player& player, bool own) {
    if (player.allianceId == kNone) return call.fail(Reason::NoRight);
    std::vector<Request> requests = own ? std::vector<Request>() : requestsOpenTo(player);
    // The player's own list also includes orders that can take no more helpers, unlike the list of
    // allies' requests.
    for (Order& order : player.orders)
        if (own && order.askedForHelp) requests.push_back({&player, &order});
    call.out.count(requests.size());
    for (const auto& [owner, order] : requests) writeHelpRequest(call.out, *owner, *order);
}

/// Some scripted allies are always at work on their farm, so that there is somebody to help.
void updateHelpRequests(Player& player) {
    int busy = 0;
    for (Player* ally : alliesOf(player)) {
        // Only rivals raise the count, and one already building counts too. With three rivals, the
        // first two are kept busy and the third is passed over.
        if (!ally->isRival() || ++busy > kBusyRivals || findOrder(*ally, OrderType::Building)) continue;
        const int level = std::max(1, valueOf(ally->buildings, building::Farm));
        startOrder(*ally, OrderType::Building, building::Farm, level, kHour).askedForHelp = true;
    }
    // Comes after the new orders, so that they are included in the number.
    setAndPush(player, status::HelpRequests, std::ssize(requestsOpenTo(player)));
}

void finishOrders(Command&, Player& player) {
    // Marches are left out. The loop relies on setOrderEnd not adding or removing orders.
    for (Order& order : player.orders)
        if (order.type != OrderType::March) setOrderEnd(player, order, now());
}

} // namespace

void installOrders() {
    handle(40503, cancel);
    handle(40504, speedUp, speedUpTail);
    handle(40508, askForHelp);
    handle(40509, help, helpTail);
    handle(40510, listRequests);
    onAlarm(kRivalHelps, rivalHelps);

    command("finish-orders", finishOrders);
    // The same update runs at sign-in and after changes, so rivals whose work has ended get a new
    // order and the badge follows.
    hooks().signingIn.add(updateHelpRequests);
    hooks().changed.add(updateHelpRequests);
}

} // namespace standin
