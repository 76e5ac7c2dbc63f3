/// Purchases with real money: the payment port, and the two requests that fetch what is still owed.

#include "standin/core/Control.h"
#include "standin/core/Server.h"
#include "standin/core/Text.h"
#include "standin/modules/Modules.h"
#include "standin/rules/Membership.h"
#include "standin/rules/Offers.h"
#include "standin/rules/Players.h"
#include "standin/rules/Records.h"
#include "standin/state/State.h"

#include <algorithm>
#include <utility>

namespace standin {
namespace {

// Turns a purchase into gold. Both ways in end at book, which keeps the purchase history and the
// running total of gold charged. A payment line or the "pay" command goes through credit, which
// books at once and pushes the result. The "owe" command only stores the item id on the account,
// and claimPurchases books it when the client asks. Gold must not be given without book, since the
// bonus on a first purchase is worked out from its history.
constexpr int kGiftQuality = 3;

// An offer counts as a pack only if its item is in the item table, which is why book can
// dereference that lookup without a check.
const Offer* findPack(std::int64_t itemId) {
    for (const Offer& offer : allOffers())
        if (offer.currency == status::RealMoney && offer.itemId == itemId && tables::item(offer.itemId)) return &offer;
    return nullptr;
}

/// Books the purchase and returns the gold, which is still to be given.
Reward book(Player& player, const Offer& pack) {
    const Element& item = *tables::item(pack.itemId);
    // Counted before the item is added to the history; the other way round, no purchase would be a
    // first one.
    const bool first = std::ranges::count(player.packsBought, item.id) == 0;
    player.packsBought.push_back(item.id);
    if (item.text("type") == "gold_card") {
        const int gold = tables::events().integer("gold_card_first_reward");
        // Days add up, so a second card bought early prolongs the first.
        player.events.goldCardDays += item.integer("duration");
        player.goldCharged += gold;
        return rewardOf(status::Gold, gold);
    }
    player.goldCharged += item.integer("sub_param");
    // With a param of 200 and a sub_param of 100, the first purchase gives 200 gold and later ones
    // 100, while goldCharged rises by 100 each time.
    return rewardOf(status::Gold, item.number(first ? "param" : "sub_param"));
}

void credit(Player& player, const Offer& pack) {
    if (Alliance* alliance = allianceOf(player)) addGift(*alliance, player.nickname, kGiftQuality);
    Writer body;
    Notices(player).give(book(player, pack)).write(body);
    writePurchases(body.i32(pack.itemId), player, pack);
    // goldCharged is read last because book, called above, has already raised it.
    push(player, Push::Charge, body.i32(player.goldCharged));
}

/// A line is "ORDER_ID" or "ORDER_ID<tab>RECEIPT". An order id reads address_port_player_item_user_server and is the
/// same each time a pack is bought, so only a receipt tells a repeated delivery from a second purchase.
std::string receivePayment(const std::string& line) {
    const std::vector<std::string> columns = split(line, '\t');
    const std::vector<std::string> order = split(columns.empty() ? "" : columns[0], '_');
    if (order.size() < 6) return "error not an order id";
    Player* player = findPlayer(toNumber(order[2]).value_or(kNone));
    const Offer* pack = findPack(toNumber(order[3]).value_or(kNone));
    if (!player || player->isRival()) return "error no such player";
    if (!pack) return "error no such pack";

    if (columns.size() > 1) {
        std::vector<std::string>& receipts = state().receipts;
        const std::string receipt = toHex(columns[1]);
        if (std::ranges::count(receipts, receipt) > 0) return "ok already";
        // Noted before the credit, so the same receipt delivered again ends at "ok already". A
        // line without a receipt is credited each time it arrives.
        receipts.push_back(receipt);
    }
    credit(*player, *pack);
    return "ok";
}

void claimPurchases(Call& call, Player& player) {
    Rewards rewards;
    // The exchange empties the list as it is read, so a second claim finds nothing owed. Ids that
    // are no longer packs are dropped.
    for (const int itemId : std::exchange(player.account.unclaimedPurchases, {}))
        if (const Offer* pack = findPack(itemId)) rewards.push_back(book(player, *pack));
    writeRewards(call.out, rewards);
    call.out.flag(!rewards.empty());
    if (!rewards.empty()) Notices(player).give(rewards).write(call.out);
    call.out.i32(player.goldCharged);
}

void payNow(Command& command, Player& player, int itemId) {
    if (const Offer* pack = findPack(itemId)) return credit(player, *pack);
    command.fail("no such pack");
}

void owePack(Command& command, Player& player, int itemId) {
    // Checked now, because claimPurchases skips an unknown id without a word.
    if (!findPack(itemId)) return command.fail("no such pack");
    player.account.unclaimedPurchases.push_back(itemId);
}

} // namespace

void installPayments() {
    server::onPayment(receivePayment);
    handle(40258, claimPurchases);
    handle(40259, claimPurchases);

    command("pay ITEM_ID", payNow);
    command("owe ITEM_ID", owePack);
}

} // namespace standin
