#pragma once

#include "shell/ValdrunePopupLayer.h"

class Reward;

/// Shows whether the account is secured by an e-mail address and by Facebook, and what each binding is rewarded with.
class BindOptionPopupLayer final : public ValdrunePopupLayer {
public:
    static BindOptionPopupLayer* create() { return makeTemporary<BindOptionPopupLayer>(); }
    BindOptionPopupLayer();

    void initAsSubLayer() override;
    void updateByData() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;

private:
    /// Returns the tick that marks the reward as received, or null if there is no reward.
    Node* addReward(const std::vector<Ref<Reward>>& rewards, float x, float width);

    void bindEmailTouchCallback();
    void unbindEmailTouchCallback();
    void bindFacebookTouchCallback();

    YkLabelTTF* m_accountLabel = nullptr;
    Node* m_bindButton = nullptr;
    Node* m_unbindButton = nullptr;
    Node* m_emailTick = nullptr;
    Node* m_facebookTick = nullptr;
};
