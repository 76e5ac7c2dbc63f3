/// Merging gems, and the gem merchant.

#include "standin/core/Clock.h"
#include "standin/modules/Modules.h"
#include "standin/rules/Players.h"
#include "standin/rules/Records.h"

#include <algorithm>

namespace standin {
namespace {

// Lets a player merge gems into the next level and buy gems from a merchant whose six offers are
// rolled per player. Offers are not renewed by a timer: visit and buy compare renewalAt with the
// clock and call renew when it has passed, while refresh pays to do so at once. Purchases raise
// the stored relation, which in turn decides the gem levels that renew may pick. The write
// functions are shared by handlers and tails, so success and refusal send their values in the same
// layout.
constexpr Amount kRefreshCost = 20;
constexpr Millis kRenewalTime = kHour;
constexpr int kRelationPerPurchase = 5;
constexpr Amount kPricePerLevel = 30;
/// The percentage of the full price that each of the six offers costs.
constexpr int kSaleOffs[] = {100, 70, 100, 50, 100, 10};

// Gems of one kind share "param", and "duration" holds their level, so the result is the same kind
// one level up. Top-level gems and items that are no gems both give kNone.
int nextGem(int itemId) {
    const Element* gem = tables::item(itemId);
    for (const Element* next : tables::itemsOfType("gem"))
        if (gem && gem->text("type") == "gem" && next->text("param") == gem->text("param")
            && next->number("duration") == gem->number("duration") + 1)
            return next->id;
    return kNone;
}

void writeBothGems(Writer& out, const Player& player, int itemId) {
    writeItem(out, player, itemId);
    writeItem(out, player, nextGem(itemId) == kNone ? itemId : nextGem(itemId));
}

void merge(Call& call, Player& player, int itemId) {
    // Checked before spending, so gems are not used up when there is nothing to merge them into.
    if (nextGem(itemId) == kNone) return call.fail(Reason::Limit);
    if (!spend(player, itemId, tables::items().number("gem_merge_cost"))) return call.fail(Reason::NotEnough);
    add(player, nextGem(itemId), 1);
    recordDeed(player, "merge_item");
    writeBothGems(call.out, player, itemId);
}

void mergeTail(Call& call, Player& player, int itemId) {
    if (call.failedWith(Reason::NotEnough)) writeBothGems(call.out, player, itemId);
}

Amount relationOf(const Player& player) {
    // The stored relation has neither the bonus nor the cap in it; both are applied on each
    // reading. With 480 stored, a bonus of 50 and a maximum of 500, the result is 500.
    return std::min(player.merchant.relation + effect(player, "gem_shop_relation_base"),
                    tables::game().number("gem_merchant_relation_max"));
}

/// The last three offers are paid with honor. A good relation brings better gems.
void renew(Player& player) {
    std::vector<const Element*> gems = tables::itemsOfType("gem");
    // Doubling avoids a division: with a maximum of 500, a relation of 250 is enough for level 3,
    // while 249 stops at level 2.
    const int bestLevel = 2 * relationOf(player) >= tables::game().number("gem_merchant_relation_max") ? 3 : 2;
    std::erase_if(gems, [&](const Element* gem) { return gem->number("duration") > bestLevel; });

    GemMerchant& merchant = player.merchant;
    merchant.offers.clear();
    // Set before any gem is picked, so the next renewal is scheduled even if there are no gems to
    // offer.
    merchant.renewalAt = now() + kRenewalTime;
    for (const int saleOff : kSaleOffs) {
        // The list is not reduced by a pick, so the same gem can be offered more than once.
        const Element* gem = pickFrom(gems);
        if (!gem) return;
        const Amount level = gem->number("duration");
        // The price grows with the square of the level. A level 2 gem costs 30 * 2 * 2 = 120 in
        // full and 84 at 70 percent, before the player's price bonus lowers it.
        const Amount price =
            withBonus(kPricePerLevel * level * level * saleOff / 100, -effect(player, "gem_shop_price_bonus"));
        // The size is read before the new offer is added, so offers 0 to 2 cost gold and 3 to 5
        // honor.
        const int currency = merchant.offers.size() < 3 ? status::Gold : status::Honor;
        // However large the reductions, an offer costs at least 1.
        merchant.offers.push_back({gem->id, currency, std::max<Amount>(1, price), saleOff});
    }
}

// Returns a copy, and an empty offer for an index out of range, so callers can pass on the
// client's index unchecked. Changes must be made in player.merchant.offers.
GemOffer offerAt(const Player& player, int index) {
    const std::vector<GemOffer>& offers = player.merchant.offers;
    return index >= 0 && index < std::ssize(offers) ? offers[index] : GemOffer();
}

void writeOffer(Writer& out, const Player& player, int index) {
    const GemOffer offer = offerAt(player, index);
    out.i32(index).flag(offer.sold).i32(offer.saleOff).i32(offer.currency).i64(offer.price).i32(offer.itemId);
}

void writeOffers(Writer& out, const Player& player) {
    out.count(player.merchant.offers.size());
    for (int index = 0; index < std::ssize(player.merchant.offers); ++index) writeOffer(out, player, index);
}

void writeMerchant(Writer& out, const Player& player) {
    writeStatus(out, player, status::Honor);
    writeOffers(out.i32(relationOf(player)).i32(kRefreshCost).i64(timeUntil(player.merchant.renewalAt)), player);
}

void visit(Call& call, Player& player) {
    if (player.merchant.renewalAt <= now()) renew(player);
    writeMerchant(call.out, player);
}

void refresh(Call& call, Player& player) {
    if (!spend(player, status::Gold, kRefreshCost)) return call.fail(Reason::NotEnough);
    // Renewing also restarts the hour, so a paid refresh puts off the free one.
    renew(player);
    writeStatus(call.out, player, status::Gold);
    writeMerchant(call.out, player);
}

void writeDeal(Writer& out, const Player& player, const GemOffer& offer) {
    writeStatus(out, player, offer.currency);
    writeItem(out, player, offer.itemId);
    out.i32(relationOf(player));
}

void buy(Call& call, Player& player, int index) {
    const GemOffer offer = offerAt(player, index);
    // An index out of range ends here, which is why the direct access to offers[index] further
    // down needs no check of its own.
    if (offer.itemId == kNone) return call.fail(Reason::NotFound);
    if (offer.sold) return call.fail(Reason::AlreadyDone);
    if (!spend(player, offer.currency, offer.price)) return call.fail(Reason::NotEnough);
    add(player, offer.itemId, 1);
    player.merchant.offers[index].sold = true;
    player.merchant.relation += kRelationPerPurchase;
    recordDeed(player, "buy_gem");

    // An overdue renewal does not stop the purchase: the offer the client saw is sold first. The
    // flag then tells whether a new list follows.
    const bool renewed = player.merchant.renewalAt <= now();
    writeDeal(call.out, player, offer);
    call.out.flag(renewed);
    if (!renewed) return;
    renew(player);
    writeOffers(call.out, player);
}

void buyTail(Call& call, Player& player, int index) {
    // Both reasons arise after the offer was found, so the index is valid here and the client gets
    // that offer's true state.
    if (!call.failedWith(Reason::AlreadyDone) && !call.failedWith(Reason::NotEnough)) return;
    writeDeal(call.out, player, offerAt(player, index));
    writeOffer(call.out, player, index);
}

} // namespace

void installGems() {
    handle(40551, merge, mergeTail);
    handle(40552, visit);
    handle(40553, buy, buyTail);
    handle(40554, refresh, lacking<status::Gold>);
}

} // namespace standin
