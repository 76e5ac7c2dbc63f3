#pragma once

#include "shell/ValdrunePopupLayer.h"

#include <vector>

class Poker;
class PokerSprite;
class RewardSprite;
class YkLabelAtlas;

/// The blackjack table. The server deals and settles; this lays out the cards of the current game that it does not show
/// yet, and blocks all touches until they lie still.
class MyCityCasinoPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 3900000;
    static constexpr int kTagCheat = 3900102;
    // Commands from the result popup.
    static constexpr int kTagNewHand = 3900100;
    static constexpr int kTagNoGame = 3900101;
    static constexpr int kTagLeave = 3900103;

    static MyCityCasinoPopupLayer* create() { return makeTemporary<MyCityCasinoPopupLayer>(); }

    MyCityCasinoPopupLayer();

    void initAsSubLayer() override;
    void onExit() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    std::string getHelpFileName() const override { return "blackjack.hlp"; }

private:
    /// The dealer's or the player's side of the table.
    struct Row {
        float y = 0;
        YkLabelAtlas* total = nullptr;
        std::vector<PokerSprite*> cards{};
    };

    void onEnterEnd() override;

    void addTopLine(float width);
    void showWinsAndReward();
    Row addRow(const char* key, float x, float y);
    void addMoves(float width);

    const std::vector<Ref<Poker>>& handOf(const Row& row) const;
    void updateStart();
    void updateHit(bool isDealerTurn);
    float revealDealerCard();
    float dealNextCard(Row& row, float delay, bool staysDown);
    void flipPoker(Row& row, int index);
    void showTotal(const Row& row, int lastIndex);
    void cardRestCallback(const PokerSprite* card);
    void allFlipEnd();

    void hitTouchCallback();
    void standTouchCallback();
    void cheatTouchCallback();
    void onHitReply(const YkProtocol* reply);
    void onCheatReply(const YkProtocol* reply, bool hasGame);
    void onStaleGame(bool redraws);

    float m_firstCardX = 0;
    float m_cardWidth = 0;
    float m_cardGap = 0;
    Row m_dealer;
    Row m_player;
    /// The one whose coming to rest ends the dealing; null while nothing is dealt.
    const PokerSprite* m_lastCard = nullptr;
    YkLabelAtlas* m_wins = nullptr;
    RewardSprite* m_reward = nullptr;
    YkLabelTTF* m_rewardAmount = nullptr;
};
