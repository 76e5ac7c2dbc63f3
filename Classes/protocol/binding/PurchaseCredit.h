#pragma once

#include "protocol/Blocks.h"

/// A request whose reply credits whatever the player has paid real money for and not yet received.
class PurchaseCredit : public YkProtocolResponse {
public:
    void onDecodeSuccess() final {
        YkSocketBuffer* reply = getResponseBuffer();
        m_rewards = Reward::createListFromBuffer(reply);
        m_notices = applyOptionalNotices(reply);
        readPlayerField(reply, &Player::setGoldCharged);
    }

    const std::vector<Ref<Reward>>& getRewardArray() const { return m_rewards; }
    void setRewardArray(std::vector<Ref<Reward>> rewards) { m_rewards = std::move(rewards); }
    NoticeGroup* getNoticeGroup() const { return m_notices; }
    void setNoticeGroup(NoticeGroup* notices) { m_notices = notices; }

protected:
    using YkProtocolResponse::YkProtocolResponse;

private:
    std::vector<Ref<Reward>> m_rewards;
    Ref<NoticeGroup> m_notices;
};
