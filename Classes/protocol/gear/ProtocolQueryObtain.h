/*
 * Asks where a reward can be obtained and gathers the levels from the reply in a fresh
 * `CampaignData`, which also notes what was asked for. Levels that the client can't look up are
 * left out, and the list is then shortened for display. Until a reply has been decoded, the record
 * is null.
 */
#pragma once

#include "data/campaign/CampaignCache.h"
#include "data/campaign/CampaignData.h"
#include "protocol/Blocks.h"

/// Asks which campaign levels drop something.
class ProtocolQueryObtain final : public YkProtocolResponse {
public:
    ProtocolQueryObtain(RewardType type, int targetId)
        : YkProtocolResponse(MessageId::QueryObtain), m_type(type), m_targetId(targetId) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeInt(static_cast<int>(m_type));
        request->writeInt(m_targetId);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        m_levels = makeRef<CampaignData>();
        m_levels->setObtainRewardType(m_type);
        m_levels->setObtainTargetId(m_targetId);
        readStatus(reply);
        auto& levels = m_levels->getLevelDataArray();
        reply->readList([&] {
            const auto level = makeRef<LevelData>(CampaignCache::getInstance()->getLevel(reply->readInt()));
            // Decoded even if the level is unknown, since its data must be consumed for the next
            // entry to start in the right place.
            level->decode(reply);
            if (level->getLevel() && !reply->isBad()) levels.push_back(level);
        });
        shorten(levels);
    }

    RewardType getRewardType() const { return m_type; }
    int getTargetId() const { return m_targetId; }
    /// The answer, as a record without a campaign.
    CampaignData* getCampaignData() const { return m_levels; }

private:
    /// Levels never cleared go first. Of the cleared ones only one goes, even if too many remain.
    static void shorten(std::vector<Ref<LevelData>>& levels) {
        constexpr int kLevelsShown = 8;
        // Signed on purpose: 5 levels give -3, and nothing is removed.
        auto surplus = std::ssize(levels) - kLevelsShown;
        // The count drops just for levels never cleared, because the first test guards the second.
        // With 11 levels the surplus is 3. If 2 were never cleared, both go and 9 remain.
        std::erase_if(levels, [&](const LevelData* level) { return level->getClearTimes() == 0 && surplus-- > 0; });
        // Drops the first in the list: the 9 become 8, but 11 cleared levels become 10.
        if (std::ssize(levels) > kLevelsShown) levels.erase(levels.begin());
    }

    RewardType m_type;
    int m_targetId;
    Ref<CampaignData> m_levels;
};
