#pragma once
/// The blocks of the login record that the quest, event and campaign modules write.

#include "standin/core/Wire.h"
#include "standin/state/Player.h"

namespace standin {

/// These two note what they wrote, so that it is not pushed again.
void writeQuestStatus(Writer& out, Player& player);
void writeEventStatus(Writer& out, Player& player);
void writeCampaigns(Writer& out, const Player& player);

inline bool hasDailyReward(const Player& player) {
    return player.dailyRewardDay != player.lastLogin / kDay;
}

} // namespace standin
