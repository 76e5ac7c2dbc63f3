/*
 * Empties the player's casino chip store on the client once the server has paid it out. The reply
 * holds the rewards, the notices and the special rewards, and they have to be read in that order.
 */
#pragma once

#include "protocol/Blocks.h"
#include "yk/util/Utils.h"

/// Collects the chips that the casino has produced.
class ProtocolClaimOnlineReward final : public YkProtocolResponse {
public:
    ProtocolClaimOnlineReward() : YkProtocolResponse(MessageId::ClaimOnlineReward) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        m_rewards = Reward::createListFromBuffer(reply);
        m_notices = applyNotices(reply);
        m_specialRewards = Reward::createListFromBuffer(reply);
        // After a bad reply the chip count and the start of production stay as they were.
        if (reply->isBad()) return;
        ownPlayer()->setCasinoChipProduce(0);
        ownPlayer()->setCasinoChipProduceTimeBegin(Utils::currentTimeMillis());
    }

    const std::vector<Ref<Reward>>& getRewardArray() const { return m_rewards; }
    NoticeGroup* getNoticeGroup() const { return m_notices; }
    const std::vector<Ref<Reward>>& getSpecialRewardArray() const { return m_specialRewards; }

private:
    std::vector<Ref<Reward>> m_rewards;
    Ref<NoticeGroup> m_notices;
    std::vector<Ref<Reward>> m_specialRewards;
};
