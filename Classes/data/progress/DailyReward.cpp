/*
 * Loads the list of daily rewards and picks today's by the player's count of successive logins,
 * giving null when there is no player.
 */
#include "data/progress/DailyReward.h"

#include "data/player/Player.h"
#include "data/player/Reward.h"
#include "yk/util/Utils.h"

bool DailyRewardCache::read(const XmlElement& root) {
    return root.require("unlock_level", m_unlockLevel) && root.children("reward", m_rewards, Reward::createFromXml);
}

Reward* DailyRewardCache::getDailyReward() const {
    const Player* player = Player::getInstance();
    return player ? Utils::entryNumbered(m_rewards, player->getSuccessiveLoginTimes()).get() : nullptr;
}
