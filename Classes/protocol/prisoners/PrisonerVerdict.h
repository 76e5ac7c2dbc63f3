#pragma once

#include "protocol/Blocks.h"

/// A request that ends a hero's stay in the player's prison, one way or the other, for a reward.
class PrisonerVerdict : public YkProtocolResponse {
public:
    void encode() final {
        YkProtocol::encode();
        getRequestBuffer()->writeLongLong(m_prisoner->getID());
    }
    void onDecodeSuccess() final {
        m_rewards = Reward::createListFromBuffer(getResponseBuffer());
        applyNotices(getResponseBuffer());
    }

    Player* getPrisoner() const { return m_prisoner; }
    const std::vector<Ref<Reward>>& getRewardArray() const { return m_rewards; }

protected:
    PrisonerVerdict(MessageId id, Player* prisoner) : YkProtocolResponse(id), m_prisoner(prisoner) {}

private:
    Ref<Player> m_prisoner;
    std::vector<Ref<Reward>> m_rewards;
};
