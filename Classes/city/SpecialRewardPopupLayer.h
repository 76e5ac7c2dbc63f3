#pragma once

#include "shell/ValdrunePopupLayer.h"

#include <vector>

class Reward;

/// The offer that may come with the casino's chips: more of them for gold, or for watching an advertisement.
class SpecialRewardPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTagShowAd = -104;

    static SpecialRewardPopupLayer* create(const std::vector<Ref<Reward>>& rewards, int goldPrice);
    SpecialRewardPopupLayer(std::vector<Ref<Reward>> rewards, int goldPrice);

    void initAsSubLayer() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;

private:
    void addRewards();
    void addButtons();
    void addPrice(float right, float y);

    void claimTouchCallback();
    void claimByAdTouchCallback();
    void adTouchCallback();
    void abandonTouchCallback() { backCallback(); }

    std::vector<Ref<Reward>> m_rewards;
    int m_goldPrice;
    Node* m_adButton = nullptr;
    Node* m_claimByAdButton = nullptr;
};
