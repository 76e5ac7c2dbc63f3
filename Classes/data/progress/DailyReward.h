#pragma once

#include "data/DefinitionTable.h"

class Reward;

/// The rewards for logging in on successive days.
class DailyRewardCache final : public DefinitionTable<DailyRewardCache> {
public:
    DailyRewardCache() : DefinitionTable("daily_rewards.xml", "daily_reward") {}

    void unload() override { m_rewards.clear(); }

    /// The stronghold level from which they are offered.
    int getUnlockLevel() const { return m_unlockLevel; }
    /// From the first day.
    const std::vector<Ref<Reward>>& getDailyRewardArray() const { return m_rewards; }
    /// The signed-in player's reward of today; null past the end of the list.
    Reward* getDailyReward() const;

private:
    bool read(const XmlElement& root) override;

    int m_unlockLevel = 0;
    std::vector<Ref<Reward>> m_rewards;
};
