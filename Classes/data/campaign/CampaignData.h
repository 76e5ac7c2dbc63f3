#pragma once
/// The player's progress in one campaign and its levels.

#include "data/campaign/CampaignCache.h"
#include "data/player/Reward.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

class YkSocketBuffer;

class LevelData final : public Object {
public:
    explicit LevelData(Level* level) : m_level(level) {}

    void decode(YkSocketBuffer* buffer);

    Level* getLevel() const { return m_level; }
    /// Runs completed today.
    int getClearTimes() const { return m_clearTimes; }
    void setClearTimes(int times) { m_clearTimes = times; }
    /// The stars won, 0 to 3.
    int getClearRank() const { return m_clearRank; }
    void setClearRank(int rank) { m_clearRank = rank; }
    bool getIsUnlocked() const { return m_isUnlocked; }
    void setIsUnlocked(bool isUnlocked) { m_isUnlocked = isUnlocked; }

private:
    Ref<Level> m_level;
    int m_clearTimes = 0;
    int m_clearRank = 0;
    bool m_isUnlocked = false;
};

/// Also carries the answer to "where can I get this?": then it has no campaign but an obtain type and target, and its
/// levels are those that drop the target.
class CampaignData final : public Object {
public:
    static constexpr int kNoChestClaimed = -1;
    static constexpr int kAllChestsClaimed = 2;

    /// Reads the summary: which campaign, its stars and whether it is unlocked.
    void decode(YkSocketBuffer* buffer);
    /// Reads the chest progress and one record for each level that the table lists.
    void decodeDetail(YkSocketBuffer* buffer);

    Campaign* getCampaign() const { return m_campaign; }
    std::string getName() const;
    int getStarCount() const { return m_starCount; }
    bool getIsUnlocked() const { return m_isUnlocked; }
    void setIsUnlocked(bool isUnlocked) { m_isUnlocked = isUnlocked; }

    /// The index of the last chest claimed.
    int getRewardProgress() const { return m_rewardProgress; }
    void setRewardProgress(int progress) { m_rewardProgress = progress; }
    /// The stars that open the next chest, or that opened the last one.
    int getCurrentRewardThreshold() const;

    std::vector<Ref<LevelData>>& getLevelDataArray() { return m_levels; }
    LevelData* getLastUnlockLevelData() const;

    RewardType getObtainRewardType() const { return m_obtainRewardType; }
    void setObtainRewardType(RewardType type) { m_obtainRewardType = type; }
    /// A status code, an item id or a gear craft id, by the obtain type.
    int getObtainTargetId() const { return m_obtainTargetId; }
    void setObtainTargetId(int id) { m_obtainTargetId = id; }

private:
    Ref<Campaign> m_campaign;
    int m_starCount = 0;
    bool m_isUnlocked = false;
    int m_rewardProgress = kNoChestClaimed;
    std::vector<Ref<LevelData>> m_levels;
    RewardType m_obtainRewardType = RewardType::None;
    int m_obtainTargetId = -1;
};
