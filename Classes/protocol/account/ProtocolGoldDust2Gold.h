#pragma once

#include "data/player/Status.h"
#include "protocol/Blocks.h"
#include "protocol/WithUserObject.h"

/// Changes the player's gold dust into gold. A shop table that sends it names itself as the user object.
class ProtocolGoldDust2Gold final : public YkProtocolResponse, public WithUserObject {
public:
    ProtocolGoldDust2Gold() : YkProtocolResponse(MessageId::GoldDust2Gold) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        const int gold = reply->readInt();
        readStatuses(reply, 2);
        if (gold > 0 && !reply->isBad()) m_rewards = {makeRef<RewardResource>(Status::Gold, gold)};
    }

    /// The gold gained; empty if there was none.
    const std::vector<Ref<Reward>>& getRewardArray() const { return m_rewards; }

private:
    std::vector<Ref<Reward>> m_rewards;
};
