#pragma once

#include "protocol/Blocks.h"

/// Claims today's login reward.
class ProtocolClaimDailyReward final : public YkProtocolResponse {
public:
    explicit ProtocolClaimDailyReward(Reward* reward) : YkProtocolResponse(MessageId::ClaimDailyReward) {
        if (reward) m_rewards.emplace_back(reward);
    }

    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        m_notices = applyNotices(reply);
        if (!reply->isBad()) ownPlayer()->setDailyRewardAvailable(0);
    }
    void onDecodeFailed() override {
        if (failedWith(Reason::AlreadyDone)) ownPlayer()->setDailyRewardAvailable(0);
    }

    /// The reward that was asked for, as a list for the reward popup.
    const std::vector<Ref<Reward>>& getRewardArray() const { return m_rewards; }
    NoticeGroup* getNoticeGroup() const { return m_notices; }

private:
    std::vector<Ref<Reward>> m_rewards;
    Ref<NoticeGroup> m_notices;
};
