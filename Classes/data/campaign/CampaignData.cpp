/*
 * Decodes a player's campaign progress in two steps and answers questions about it. `decode` must
 * come before `decodeDetail`, because the campaign it looks up decides how many level records are
 * read.
 */
#include "data/campaign/CampaignData.h"

#include "data/player/RewardKey.h"
#include "yk/network/YkSocketBuffer.h"

#include <algorithm>

void LevelData::decode(YkSocketBuffer* buffer) {
    buffer->readInto(m_clearTimes);
    buffer->readInto(m_clearRank);
    buffer->readInto(m_isUnlocked);
}

void CampaignData::decode(YkSocketBuffer* buffer) {
    m_campaign = CampaignCache::getInstance()->getCampaign(buffer->readInt());
    buffer->readInto(m_starCount);
    buffer->readInto(m_isUnlocked);
}

void CampaignData::decodeDetail(YkSocketBuffer* buffer) {
    buffer->readInto(m_rewardProgress);
    if (!m_campaign) return;
    std::vector<Ref<LevelData>> levels;
    // The records carry no level id here: they are matched to the table's levels by order alone.
    for (Level* level : m_campaign->getLevelArray()) {
        levels.push_back(makeRef<LevelData>(level));
        levels.back()->decode(buffer);
    }
    buffer->storeIfGood(m_levels, std::move(levels));
}

std::string CampaignData::getName() const {
    return m_campaign ? m_campaign->getName() : RewardKey{m_obtainRewardType, m_obtainTargetId}.getName();
}

int CampaignData::getCurrentRewardThreshold() const {
    // Progress -1, 0 and 1 give index 0, 1 and 2; progress 2 is clamped to 1 and stays at index 2.
    const int nextChest = std::clamp(m_rewardProgress, kNoChestClaimed, kAllChestsClaimed - 1) + 1;
    return CampaignCache::getInstance()->getCampaignRewardThreshold()[nextChest];
}

LevelData* CampaignData::getLastUnlockLevelData() const {
    const auto last =
        std::find_if(m_levels.rbegin(), m_levels.rend(), [](const LevelData* level) { return level->getIsUnlocked(); });
    return last == m_levels.rend() ? nullptr : last->get();
}
