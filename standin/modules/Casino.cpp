/// Blackjack against the house, and the chips that the casino makes over time.

#include "standin/core/Clock.h"
#include "standin/core/Control.h"
#include "standin/modules/Modules.h"
#include "standin/rules/Players.h"
#include "standin/rules/Records.h"
#include "standin/state/State.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace standin {
namespace {

constexpr int kSuits = 4;
constexpr int kNumbers = 13;
constexpr int kBlackjack = 21;
constexpr int kDealerStands = 17;
// The limit holds for the player's hand and for the dealer's.
constexpr std::size_t kMostCards = 5;
constexpr Amount kPrizePerChip = 100;
// stand sends these values to the client as numbers, so Draw is 2 and Defeat is 3.
enum class Result { Victory = 1, Draw, Defeat };

/// The numbers of the next cards, as a test stacked them.
std::deque<int> s_stacked;

// A card is suit * 13 + number - 1 with a random suit. Suit 2 and number 13 give 38, and numberOf
// turns 38 back into 38 % 13 + 1 = 13.
int cardOf(int number) {
    return roll(kSuits) * kNumbers + number - 1;
}
int numberOf(int card) {
    return card % kNumbers + 1;
}

// Stacked numbers go first, then chance. There is no deck that runs out: each random card is drawn
// from all 52, so the same card can come twice.
int draw() {
    if (s_stacked.empty()) return roll(kSuits * kNumbers);
    const int number = s_stacked.front();
    s_stacked.pop_front();
    return cardOf(number);
}

// An ace counts as 1 and at most one of them is raised to 11, if the hand stays within 21. An ace
// and a king make 11, raised to 21; an ace, a six and a king stay at 17.
int total(const std::vector<int>& cards) {
    int sum = 0;
    bool hasAce = false;
    for (const int card : cards) {
        sum += std::min(10, numberOf(card));
        hasAce = hasAce || numberOf(card) == 1;
    }
    return hasAce && sum + 10 <= kBlackjack ? sum + 10 : sum;
}

void writeCard(Writer& out, int card) {
    out.i32(card / kNumbers).i32(numberOf(card));
}

void writeCards(Writer& out, const std::vector<int>& cards) {
    out.count(cards.size());
    for (const int card : cards) writeCard(out, card);
}

// Needs an open hand. Only one card of the dealer is sent; the second is not drawn until the
// player stands.
void writeHand(Writer& out, const Casino& casino) {
    const Hand& hand = *casino.hand;
    writeCard(out.i64(hand.id).i32(hand.stakeIndex), hand.dealerCard);
    writeCards(out, hand.cards);
    writeReward(out.i32(casino.winStreak), hand.prize);
}

void writeHandIfAny(Writer& out, const Casino& casino) {
    out.flag(casino.hand.has_value());
    if (casino.hand) writeHand(out, casino);
}

Amount stakeOf(int stakeIndex) {
    return tables::game().numberAt("blackjack_multipliers", stakeIndex);
}

/// False when the player lacks the chips.
bool deal(Player& player, int stakeIndex) {
    Casino& casino = player.casino;
    if (!spend(player, item::CasinoChip, stakeOf(stakeIndex))) return false;
    // A changed stake ends the streak. This must happen before the prize is worked out, as the
    // streak multiplies it.
    if (std::exchange(casino.lastStakeIndex, stakeIndex) != stakeIndex) casino.winStreak = 0;
    const int resource = pickFrom<int>({status::Food, status::Ore, status::Silver});
    // The prize is fixed when the hand is dealt. A stake of 10 chips after two wins gives 10 * 100
    // * 3 = 3000.
    const Reward prize = rewardOf(resource, stakeOf(stakeIndex) * kPrizePerChip * (casino.winStreak + 1));
    // Braces evaluate from left to right, so the dealer's card is drawn first. Stacked numbers 5,
    // 10, 6 give the dealer the 5 and the player the 10 and the 6.
    casino.hand = Hand{newId(), stakeIndex, draw(), {draw(), draw()}, prize};
    return true;
}

void start(Call& call, Player& player, int stakeIndex) {
    // An open hand is sent again as it is, whatever stake is asked for, and no chips are taken.
    // The flag at the end tells the client which case it was.
    const bool isNew = !player.casino.hand;
    if (isNew) {
        if (stakeIndex < 0 || stakeIndex >= std::ssize(tables::game().numbers("blackjack_multipliers")))
            return call.fail(Reason::NotFound);
        if (stakeIndex > 0 && effect(player, "vip_casino_available") == 0) return call.fail(Reason::NoRight);
        if (!deal(player, stakeIndex)) return call.fail(Reason::NotEnough);
    }
    writeItem(call.out, player, item::CasinoChip);
    writeHand(call.out, player.casino);
    call.out.flag(isNew);
}

/// Deals the next hand at the same stake.
void resume(Call& call, Player& player) {
    // A reference, so the reply below shows the hand that deal has just put there. A player who
    // has never chosen a stake gets no hand, only a false flag.
    const Casino& casino = player.casino;
    if (!casino.hand && casino.lastStakeIndex != kNone && !deal(player, casino.lastStakeIndex))
        return call.fail(Reason::NotEnough);
    writeHandIfAny(call.out, casino);
    writeItem(call.out, player, item::CasinoChip);
}

// Null when no hand is open or the id belongs to another one. The pointer leads into the player's
// state and holds only while that hand stays open.
Hand* findHand(Player& player, std::int64_t id) {
    std::optional<Hand>& hand = player.casino.hand;
    return hand && hand->id == id ? &*hand : nullptr;
}

void hit(Call& call, Player& player, std::int64_t handId, int position) {
    Hand* hand = findHand(player, handId);
    // The position must be that of the next card: a hand of two takes only 2. A repeated request
    // thus fails instead of drawing another card.
    if (!hand || position != std::ssize(hand->cards)) return call.fail(Reason::AlreadyDone);
    if (total(hand->cards) > kBlackjack) return call.fail(Reason::Limit);
    if (hand->cards.size() >= kMostCards) return call.fail(Reason::OutOfRange);
    writeCard(call.out, hand->cards.emplace_back(draw()));
}

Result compare(int own, int dealer) {
    // Tested first, so a player above 21 loses even if the dealer is above 21 too.
    if (own > kBlackjack) return Result::Defeat;
    if (dealer > kBlackjack || own > dealer) return Result::Victory;
    return own == dealer ? Result::Draw : Result::Defeat;
}

void stand(Call& call, Player& player, std::int64_t handId) {
    if (!findHand(player, handId)) return call.fail(Reason::AlreadyDone);
    Casino& casino = player.casino;
    // Taking the hand out closes it, so a second request to stand finds nothing. The local copy
    // still holds the stake and the prize.
    const Hand hand = *std::exchange(casino.hand, {});
    const int own = total(hand.cards);
    // The dealer draws up to 17 or five cards, but takes no card beyond these two when the player
    // is already above 21.
    std::vector<int> dealer = {hand.dealerCard, draw()};
    while (own <= kBlackjack && total(dealer) < kDealerStands && dealer.size() < kMostCards) dealer.push_back(draw());

    const Result result = compare(own, total(dealer));
    writeCards(call.out.i32(result), dealer);
    recordDeed(player, "play_blackjack");
    if (result == Result::Victory) {
        Notices(player).give(hand.prize).write(call.out);
        // The client looks the price of a cheat up by the streak.
        if (casino.winStreak + 1 < std::ssize(tables::game().numbers("blackjack_cheating_poker_cost")))
            ++casino.winStreak;
    } else if (result == Result::Draw) {
        // A draw returns the stake and keeps the streak. A victory pays the prize only.
        Notices(player).add(item::CasinoChip, stakeOf(hand.stakeIndex)).push();
    } else {
        casino.winStreak = 0;
    }
}

void staleHandTail(Call& call, Player& player) {
    if (!call.failedWith(Reason::AlreadyDone)) return;
    writeHandIfAny(call.out, player.casino);
    call.out.flag(false);
}

/// The number that, as the last card, brings the hand closest to 21.
int bestLastNumber(std::vector<int> cards) {
    int best = 1;
    int bestTotal = 0;
    // Numbers 11 to 13 also count as ten, so trying them would change nothing.
    for (int number = 1; number <= 10; ++number) {
        // The hand was passed by value, so this trial card never reaches the player. With a king
        // and a six in front, 5 makes 21, 6 is too much, and the answer is 5.
        cards.back() = number - 1;
        if (total(cards) > kBlackjack || total(cards) <= bestTotal) continue;
        best = number;
        bestTotal = total(cards);
    }
    return best;
}

void cheat(Call& call, Player& player, std::int64_t handId, int position) {
    Hand* hand = findHand(player, handId);
    // Only the last card can be swapped, so a hand of two takes only position 1.
    if (!hand || position != std::ssize(hand->cards) - 1) return call.fail(Reason::AlreadyDone);
    // The price for the current streak grows with the stake: a price of 3 at a stake of 50, where
    // the smallest is 10, costs 3 * 50 / 10 = 15. The maximum keeps the divisor above zero.
    const Amount cost = tables::game().numberAt("blackjack_cheating_poker_cost", player.casino.winStreak)
                        * stakeOf(hand->stakeIndex) / std::max<Amount>(1, stakeOf(0));
    if (!spend(player, item::CheatingCard, cost)) return call.fail(Reason::NotEnough);

    hand->cards.back() = s_stacked.empty() ? cardOf(bestLastNumber(hand->cards)) : draw();
    writeItem(call.out, player, item::CheatingCard);
    writeCard(call.out, hand->cards.back());
}

void cheatTail(Call& call, Player& player) {
    const bool stale = call.failedWith(Reason::AlreadyDone);
    if (stale) writeHandIfAny(call.out, player.casino);
    if (stale || call.failedWith(Reason::NotEnough)) writeItem(call.out, player, item::CheatingCard);
}

void collectChips(Call& call, Player& player) {
    Casino& casino = player.casino;
    // Still chips times milliseconds here. Dividing by the hour only after the bonus lets parts of
    // an hour count: 90 minutes at 10 an hour make 15 chips without a bonus.
    const Amount made =
        withBonus((now() - casino.chipsSince) * tables::buildings().number("casino_chip_production_per_hour"),
                  effect(player, "casino_chip_production"));
    const Amount chips = std::min(made / kHour, tables::buildings().number("casino_chip_capacity"));
    if (chips < 1) return call.fail(Reason::NotEnough);

    // The clock restarts in full, so a fraction of a chip and whatever exceeded the capacity are
    // lost.
    casino.chipsSince = now();
    casino.specialRewards.clear();
    // The count is tested before it rises, so the first, fourth and seventh collections bring
    // special rewards. Rewards left unclaimed from the collection before are already gone.
    if (casino.collections++ % 3 == 0)
        casino.specialRewards = {rewardOf(item::CasinoChip, 100), rewardOf(item::CheatingCard, 2)};
    grant(call.out, player, {rewardOf(item::CasinoChip, chips)});
    writeRewards(call.out, casino.specialRewards);
}

// Costs gold unless it is claimed by an ad. The list is emptied as it is paid out, so it pays
// once.
void claimSpecialRewards(Call& call, Player& player, bool byAd) {
    if (player.casino.specialRewards.empty()) return call.fail(Reason::AlreadyDone);
    if (!byAd && !spend(player, status::Gold, tables::buildings().number("extra_casino_chip_gold_cost")))
        return call.fail(Reason::NotEnough);
    Notices(player).give(std::exchange(player.casino.specialRewards, {})).write(call.out);
    writeStatus(call.out, player, status::Gold);
}

void stackCards(Command& command, const std::vector<int>& numbers) {
    // Checked before anything is replaced, so a bad number leaves the earlier stack as it was. An
    // empty list makes the cards random again.
    if (std::ranges::any_of(numbers, [](int number) { return number < 1 || number > kNumbers; }))
        return command.fail("cards are numbered from 1 to 13");
    s_stacked.assign(numbers.begin(), numbers.end());
}

} // namespace

void installCasino() {
    handle(40051, start, lacking<item::CasinoChip>);
    handle(40052, hit, staleHandTail);
    handle(40053, stand, staleHandTail);
    handle(40054, resume, lacking<item::CasinoChip>);
    handle(40055, cheat, cheatTail);
    handle(40056, collectChips);
    handle(40057, claimSpecialRewards, lacking<status::Gold>);

    query("cards NUMBER...", stackCards);
}

} // namespace standin
