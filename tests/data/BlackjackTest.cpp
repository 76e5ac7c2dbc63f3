/*
 * Checks how a hand is counted and how a game goes from its opening message to a result that may
 * pay a prize.
 */
#include "data/casino/Blackjack.h"

#include "RecordSamples.h"

namespace {

using namespace samples;

std::vector<Ref<Poker>> hand(const std::vector<int>& numbers) {
    std::vector<Ref<Poker>> cards;
    for (const int number : numbers) cards.push_back(makeRef<Poker>(PokerKind::Spade, number));
    return cards;
}

TEST(Blackjack, AcesAreLoweredOnlyAsFarAsNeeded) {
    // An ace counts 11 and falls to 1 while the total is above 21: {1, 1, 9} goes from 31 to 21,
    // {1, 1, 1} from 33 to 13. {13, 13, 12} has no ace to lower and stays at 30.
    const std::pair<std::vector<int>, int> cases[] = {{{1, 13}, 21},    {{1, 1, 9}, 21},    {{1, 1, 1}, 13},
                                                      {{10, 9, 1}, 20}, {{13, 13, 12}, 30}, {{}, 0}};
    for (const auto& [numbers, total] : cases) EXPECT_EQ(Poker::getTotalNumber(hand(numbers)), total);
    // The index is inclusive: 1 gives 11 + 5 = 16. An index past the end counts the whole hand, 25
    // lowered to 15.
    for (const auto& [lastIndex, total] : {std::pair{-1, 0}, {1, 16}, {9, 15}})
        EXPECT_EQ(Poker::getTotalNumber(hand({1, 5, 9}), lastIndex), total);
}

TEST(Blackjack, OnlyAVictoryPaysOut) {
    loadTablesWithTexts();
    const Player* player = signInAs(kSelf);
    constexpr int kPrize = 3900;
    // The dealer's single card is 1, 9 and the player's two are 0, 1 and 2, 13. The dealer's deck
    // still gets a second, hidden card that adds nothing.
    const auto game = decoded<Blackjack>(Wire().i64(5).i32({1, 1, 9, 2, 0, 1, 2, 13, 3, 2, kPrize, 1}));
    EXPECT_EQ(Poker::getTotalNumber(game->getDealerDeck()), 9);
    EXPECT_EQ(game->getDealerDeck()[0]->getNumImageName(), "poker_num_9_red.png");
    EXPECT_EQ(game->getDealerDeck()[1]->getKindImageName(), "") << "face down";
    EXPECT_EQ(Poker::getTotalNumber(game->getPlayerDeck()), 21);

    const Wire dealerHand = Wire().i32({2, 1, 9, 3, 10});
    const Wire victory = Wire().i32(1).add(dealerHand).i32({1, 1, 1, kPrize, 4});
    forEveryCut(victory, [&](YkSocketBuffer* buffer) { game->processResult(buffer); });
    EXPECT_EQ(game->getResult(), BlackjackResult::Open);

    // Result 3 ends after the dealer's hand, so no prize is read.
    decodeAll(game, &Blackjack::processResult, Wire().i32(3).add(dealerHand));
    EXPECT_EQ(Poker::getTotalNumber(game->getDealerDeck()), 19);
    EXPECT_EQ(player->getItemCount(kPrize), 0);
    decodeAll(game, &Blackjack::processResult, victory);
    EXPECT_EQ(player->getItemCount(kPrize), 4);
}

} // namespace
