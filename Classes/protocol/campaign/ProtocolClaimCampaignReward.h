/*
 * Sends a campaign id and keeps the rewards and notices from the reply for the caller to fetch.
 * The progress is stored in the player's campaign record, which is looked up by id when the reply
 * arrives.
 */
#pragma once

#include "data/campaign/CampaignData.h"
#include "protocol/Blocks.h"

/// Opens a campaign's next chest.
class ProtocolClaimCampaignReward final : public YkProtocolResponse {
public:
    explicit ProtocolClaimCampaignReward(int campaignId)
        : YkProtocolResponse(MessageId::ClaimCampaignReward), m_campaignId(campaignId) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(m_campaignId);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        m_rewards = Reward::createListFromBuffer(reply);
        m_notices = applyNotices(reply);
        // The new progress follows the rewards and the notices, so it has to be read last.
        readField(reply, ownPlayer()->getCampaignData(m_campaignId), &CampaignData::setRewardProgress);
    }
    void onDecodeFailed() override {
        CampaignData* campaign = ownPlayer()->getCampaignData(m_campaignId);
        // Nothing is left to open in this case, so the progress jumps to the end instead of moving
        // up by one.
        if (campaign && failedWith(Reason::AlreadyDone)) campaign->setRewardProgress(CampaignData::kAllChestsClaimed);
    }

    const std::vector<Ref<Reward>>& getRewardArray() const { return m_rewards; }
    NoticeGroup* getNoticeGroup() const { return m_notices; }

private:
    int m_campaignId;
    std::vector<Ref<Reward>> m_rewards;
    Ref<NoticeGroup> m_notices;
};
