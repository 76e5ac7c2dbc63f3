#pragma once
/// The game of blackjack in progress. The server deals and decides; this holds what it has shown so far.

#include "data/casino/Poker.h"
#include "data/player/Reward.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

/// The screens take any other value as a draw too.
enum class BlackjackResult : int { Open = 0, Victory = 1, Draw = 2, Defeat = 3 };

class Blackjack final : public Object {
public:
    /// The current game, or null.
    static Blackjack* getInstance();
    static void reset(Blackjack* game);

    /// Reads a dealt game, in which the dealer's second card lies face down.
    void decode(YkSocketBuffer* buffer);
    /// Reads the outcome with the dealer's whole hand, and pays a victory out to the signed-in player.
    void processResult(YkSocketBuffer* buffer);

    int64_t getId() const { return m_id; }
    void setId(int64_t id) { m_id = id; }
    /// The stake, as an index into `GameData::getBlackjackMultipliers`.
    int getMultiplierIndex() const { return m_multiplierIndex; }
    const std::vector<Ref<Poker>>& getDealerDeck() const { return m_dealerDeck; }
    std::vector<Ref<Poker>>& getPlayerDeck() { return m_playerDeck; }
    /// Wins in a row.
    int getWinCombo() const { return m_winCombo; }
    void setWinCombo(int wins) { m_winCombo = wins; }
    Reward* getCurrentReward() const { return m_currentReward; }
    BlackjackResult getResult() const { return m_result; }
    void setResult(BlackjackResult result) { m_result = result; }

private:
    int64_t m_id = -1;
    int m_multiplierIndex = -1;
    std::vector<Ref<Poker>> m_dealerDeck;
    std::vector<Ref<Poker>> m_playerDeck;
    int m_winCombo = 0;
    Ref<Reward> m_currentReward;
    BlackjackResult m_result = BlackjackResult::Open;
};
