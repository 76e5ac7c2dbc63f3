/*
 * Turns the shop table into a flat list of offers and applies the rules for buying them. A
 * purchase runs in steps: findOffer() looks the offer up, whyNotBuy() checks it, and payFor()
 * takes the price without checking again. Daily limits rest on the player's purchasesToday, which
 * payFor() counts up.
 */
#include "standin/rules/Offers.h"

#include "standin/rules/Goods.h"

#include <algorithm>

namespace standin {

// Built at the first call and then kept. The offers point into the table's elements, so these have
// to stay in place. Currency belongs to the group, not to the single item.
const std::vector<Offer>& allOffers() {
    static const std::vector<Offer> kOffers = [] {
        std::vector<Offer> offers;
        for (const Element* group : tables::file("shop.xml").all("shop_group"))
            for (const Element* entry : group->all("shop_item"))
                offers.push_back({entry->id, entry->integer("item_id"), entry->integer("amount"),
                                  status::fromName(group->text("currency")), entry->number("price"), entry});
        return offers;
    }();
    return kOffers;
}

// An unknown id yields an offer with a null definition, which whyNotBuy() refuses as NotFound.
Offer findOffer(int id) {
    const auto found = std::ranges::find(allOffers(), id, &Offer::id);
    return found == allOffers().end() ? Offer{.id = id} : *found;
}

std::optional<Reason> whyNotBuy(const Player& player, const Offer& offer) {
    // This test has to be first, since the lines below read the definition.
    if (!offer.definition || !tables::item(offer.itemId)) return Reason::NotFound;
    const int required = status::fromName(offer.definition->text("requirement_status"));
    const int limit = offer.definition->integer("purchase_limit_per_day");
    if (offer.currency == status::RealMoney) return Reason::NoRight;
    if (required != kNone && !has(player, required, offer.definition->number("requirement_factor")))
        return Reason::NoRight;
    // A limit of 3 lets a player buy at counts 0, 1 and 2. A limit of kNone means no limit.
    if (limit != kNone && valueOf(player.purchasesToday, offer.id) >= limit) return Reason::OutOfRange;
    if (!has(player, offer.currency, offer.price)) return Reason::NotEnough;
    return std::nullopt;
}

void payFor(Player& player, const Offer& offer) {
    add(player, offer.currency, -offer.price);
    ++player.purchasesToday[offer.id];
}

void writePurchases(Writer& out, const Player& player, const Offer& offer) {
    // The client takes a pack's count to mean that its first-time bonus is gone, and that never comes back.
    out.i32(offer.id).i32(offer.currency == status::RealMoney ? std::ranges::count(player.packsBought, offer.itemId)
                                                              : valueOf(player.purchasesToday, offer.id));
}

} // namespace standin
