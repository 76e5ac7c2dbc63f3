#pragma once

#include "shell/ValdrunePopupLayer.h"

class Reward;

/// Lists the rewards that the player has just been given.
class RewardPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kNoResult = -1;

    /// Unless it is `kNoResult`, "ok" posts the result tag to the scene.
    static RewardPopupLayer* create(const std::string& title, int resultTag, const std::vector<Ref<Reward>>& rewards);
    /// The usual one: titled "get_reward", and posting nothing.
    static RewardPopupLayer* create(const std::vector<Ref<Reward>>& rewards);
    RewardPopupLayer(std::string title, int resultTag, std::vector<Ref<Reward>> rewards);

    void initAsSubLayer() override;

private:
    void addReward(Reward* reward, float x, float iconWidth);
    void okTouchCallback();

    std::string m_titleText;
    int m_resultTag;
    std::vector<Ref<Reward>> m_rewards;
};
