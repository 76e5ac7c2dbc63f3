/// The shop, the inventory and what using an item does.

#include "standin/core/Clock.h"
#include "standin/modules/Modules.h"
#include "standin/rules/Hooks.h"
#include "standin/rules/Offers.h"
#include "standin/rules/Players.h"
#include "standin/rules/Records.h"

#include <algorithm>

namespace standin {
namespace {

/// What came of using items.
struct Outcome {
    // Gathers what the player gains while items are used; useItem and buy write it into the reply
    // at the end.
    Notices notices;
    // Holds one entry for an id, since reward() merges repeats.
    Rewards rewards{};
    // Counts the books that were read without success.
    int failures = 0;

    // Gives the reward through the notices and sums it up for the reply: gains of 5 and then 3 of
    // one id become a single entry of 8.
    void reward(Reward gained) {
        notices.give(gained);
        const auto same = std::ranges::find_if(rewards, [&](const Reward& other) { return other.id == gained.id; });
        if (same == rewards.end())
            rewards.push_back(gained);
        else
            same->amount += gained.amount;
    }
};

// The chance is out of 1000 and falls once more books have been read than the effect covers. With
// an effect of 10, 15 books read and a factor of 400, it is 1000 + (-5 * 400) / 10 = 800. An
// effect of zero or less is dealt with first, which also avoids dividing by zero. The configured
// minimum applies in every case.
int bookChance(const Player& player) {
    const Element& game = tables::game();
    const Amount easy = effect(player, "troop_size_upgrade_chance");
    const Amount left = easy - player.booksRead;
    const Amount chance = easy <= 0  ? 0
                          : left > 0 ? 1000 + left * game.number("book_of_leadership_exceed_factor")
                                     : 1000 + left * game.number("book_of_leadership_factor") / easy;
    return static_cast<int>(std::max(chance, game.number("troop_upgrade_chance_minimal")));
}

void readBook(Player& player, const Element& book, Outcome& outcome) {
    // The deed is recorded before the roll, so a failed reading counts towards it too.
    recordDeed(player, "use_book_of_leadership");
    // A chance of 800 succeeds on rolls below 800 and fails from 800 up.
    if (roll(1000) >= bookChance(player)) {
        ++outcome.failures;
        return;
    }
    // Failures leave this count alone, so they do not make the next book harder.
    ++player.booksRead;
    outcome.reward(rewardOf(status::TroopSize, book.number("param")));
}

// The contents are taken by value, so that filtering them leaves the caller's list as it was. The
// callers name the attribute that holds the grade: "tier" for crafts, "duration" for gems.
void openChest(const Element& chest, Reward::Kind kind, std::vector<const Element*> contents,
               const char* gradeAttribute, Outcome& outcome) {
    std::erase_if(contents,
                  [&](const Element* entry) { return entry->number(gradeAttribute) != chest.number("param"); });
    // A sub_param of 3 makes three picks of one piece each. If no entry has the right grade, the
    // chest gives nothing, and pickFrom is not called on an empty list.
    for (int piece = 0; piece < chest.number("sub_param") && !contents.empty(); ++piece)
        outcome.reward({kind, pickFrom(contents)->id, 1});
}

/// False for an item that only its own screen can spend.
bool useOne(Player& player, const Element& item, Outcome& outcome) {
    // The type decides what happens. A type without a branch, or a gift for a player without an
    // alliance, returns false before anything is gained or recorded, so callers can stop there
    // with nothing to undo.
    const std::string& type = item.text("type");
    if (type == "reward")
        outcome.reward(rewardOf(item.integer("param"), item.number("sub_param")));
    else if (type == "exp")
        outcome.notices.add(status::Exp, item.number("param"));
    else if (type == "effect")
        outcome.notices.mentionResources().startEffect(
            item.text("param"), item.integer("sub_param"),
            withBonus(item.number("duration"), effect(player, "item_duration_bonus")));
    else if (type == "troop_size")
        readBook(player, item, outcome);
    else if (type == "random_gear_craft")
        openChest(item, Reward::Kind::Craft, tables::crafts().all("gear_craft"), "tier", outcome);
    else if (type == "random_gem")
        openChest(item, Reward::Kind::Item, tables::itemsOfType("gem"), "duration", outcome);
    else if (type == "alliance_gift" && player.allianceId != kNone && hooks().giveAllianceGift)
        hooks().giveAllianceGift(player, item);
    else
        return false;
    // Runs once for each item used, so using five at a time counts as five deeds.
    recordDeed(player, "use_item");
    return true;
}

void useItem(Call& call, Player& player, int itemId, int amount) {
    const Element* item = tables::item(itemId);
    // The whole amount must be in stock before the first item is used. An unknown item and an
    // amount below 1 get the same refusal.
    if (!item || amount < 1 || !has(player, itemId, amount)) return call.fail(Reason::NotEnough);

    // Maps bypass useOne, which has no branch for them; if no hook is set, the map goes there
    // after all and is refused.
    const bool isMap = item->text("type") == "treasure_map" && hooks().buryTreasure;
    Outcome outcome{Notices(player)};
    // An item of a type that useOne does not know fails in the first round, before anything is
    // gained or taken from the stock.
    for (int used = 0; used < amount && !isMap; ++used)
        if (!useOne(player, *item, outcome)) return call.fail(Reason::OutOfRange);
    // A map is used up singly, whatever amount was asked for.
    add(player, itemId, isMap ? -1 : -amount);

    writeItem(call.out, player, itemId);
    outcome.notices.write(call.out.flag(true));
    writeRewards(call.out, outcome.rewards);
    call.out.i32(outcome.failures);
    // The hook adds its part last, after the usual reply with an outcome that stays empty for a
    // map.
    if (isMap) hooks().buryTreasure(call.out, player, *item);
}

void useItemTail(Call& call, Player& player, int itemId) {
    if (call.failedWith(Reason::NotEnough)) writeItem(call.out, player, itemId);
}

void buy(Call& call, Player& player, int offerId, bool useAtOnce) {
    const Offer offer = findOffer(offerId);
    if (const std::optional<Reason> reason = whyNotBuy(player, offer)) return call.fail(*reason);
    payFor(player, offer);

    Outcome outcome{Notices(player)};
    // Items used at once never enter the inventory. Of an offer of 5, a usable type leaves 0
    // unused, while a type that useOne refuses leaves all 5 to be added to the stock below.
    int unused = offer.amount;
    while (useAtOnce && unused > 0 && useOne(player, *tables::item(offer.itemId), outcome)) --unused;
    if (unused > 0) outcome.notices.add(offer.itemId, unused);

    writeStatus(call.out, player, offer.currency);
    writePurchases(call.out, player, offer);
    outcome.notices.write(call.out);
}

// The reason picks the form of the reply: OutOfRange brings the item's count, NotEnough the state
// of the currency and a false flag. Other reasons add nothing.
void buyTail(Call& call, Player& player, int offerId) {
    const Offer offer = findOffer(offerId);
    if (call.failedWith(Reason::OutOfRange)) writeItem(call.out, player, offer.itemId);
    if (!call.failedWith(Reason::NotEnough)) return;
    writeStatus(call.out, player, offer.currency);
    call.out.flag(false);
}

/// The client forgets every count on this reply, so it gets those of all groups.
void queryPurchases(Call& call, Player& player, int /*groupType*/) {
    call.out.count(allOffers().size());
    for (const Offer& offer : allOffers()) {
        writeItem(call.out, player, offer.itemId);
        writePurchases(call.out, player, offer);
    }
}

void queryInventory(Call& call, Player& player) {
    writeInventory(call.out, player);
}

void changeGoldDust(Call& call, Player& player) {
    // At least 1, so that the division below cannot be by zero.
    const Amount rate = std::max<Amount>(1, tables::game().number("gold_dust_2_gold_rate"));
    const Amount gold = amountOf(player, status::GoldDust) / rate;
    // Takes just the dust that made whole gold: with 57 dust at a rate of 10, the player gains 5
    // gold, pays 50 and keeps 7.
    add(player, status::GoldDust, -gold * rate);
    add(player, status::Gold, gold);
    writeStatus(call.out.i32(gold), player, status::Gold);
    writeStatus(call.out, player, status::GoldDust);
}

void fillInventory(Player& player) {
    for (const Element* item : tables::items().all("item"))
        if (item->text("category") != "none") player.amounts[item->id] = 12;
    // Must follow the loop, which would otherwise set the chips back to 12 if their category is
    // listed.
    player.amounts[item::CasinoChip] = 500;
    Notices(player).startEffect("ore_production", 500, 12 * kHour);
}

} // namespace

void installShop() {
    handle(40003, buy, buyTail);
    handle(40005, queryPurchases);
    handle(40006, queryInventory);
    handle(40007, useItem, useItemTail);
    handle(40016, changeGoldDust);

    hooks().developed.add(fillInventory);
}

} // namespace standin
