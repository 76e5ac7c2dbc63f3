#pragma once
/// The offers of shop.xml and how often a player has taken them.

#include "standin/core/Tables.h"
#include "standin/core/Wire.h"
#include "standin/state/Player.h"

namespace standin {

struct Offer {
    int id = kNone;
    int itemId = kNone;
    int amount = 0;
    int currency = status::Gold;
    Amount price = 0;
    const Element* definition = nullptr; ///< Null for an id that the shop does not know.
};

const std::vector<Offer>& allOffers();
Offer findOffer(int id);

/// Why the player cannot buy the offer now, if there is a reason.
std::optional<Reason> whyNotBuy(const Player& player, const Offer& offer);
/// Takes the price and counts the purchase; the goods are the caller's to give.
void payFor(Player& player, const Offer& offer);
void writePurchases(Writer& out, const Player& player, const Offer& offer);

} // namespace standin
