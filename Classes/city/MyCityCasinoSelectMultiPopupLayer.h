/*
 * Declares a popup whose touch callbacks only send requests, and whose two reply handlers open
 * what comes next.
 */
#pragma once

#include "shell/ValdrunePopupLayer.h"

// Declarations are enough here, as the handlers take the replies by reference.
class ProtocolBlackjackStart;
class ProtocolClaimOnlineReward;

/// The casino's door: the choice of a stake, and the chips that the casino has made meanwhile.
class MyCityCasinoSelectMultiPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 7300000;

    static MyCityCasinoSelectMultiPopupLayer* create() { return makeTemporary<MyCityCasinoSelectMultiPopupLayer>(); }

    MyCityCasinoSelectMultiPopupLayer();

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByDataPeriod() override;
    std::string getHelpFileName() const override { return "casino_select_multi.hlp"; }

private:
    void addStakes(const Rect& bounds);
    void addGift(float left, float y);

    void itemTouchCallback(int stakeIndex);
    void onlineRewardTouchCallback();
    void onStartReply(const ProtocolBlackjackStart& reply);
    void onOnlineRewardReply(const ProtocolClaimOnlineReward& reply);

    // Both are null until initAsSubLayer has run addGift, and updateByDataPeriod uses them
    // unchecked.
    Node* m_glow = nullptr;
    YkLabelTTF* m_produced = nullptr;
};
