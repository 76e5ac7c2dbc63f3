/*
 * Sends the code and keeps the rewards and notices of the reply for the caller.
 */
#pragma once

#include "protocol/Blocks.h"

/// Redeems a gift code.
class ProtocolGiftCode final : public YkProtocolResponse {
public:
    explicit ProtocolGiftCode(std::string code) : YkProtocolResponse(MessageId::GiftCode), m_code(std::move(code)) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeString(m_code);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        m_rewards = Reward::createListFromBuffer(reply);
        // Notices are read even when the reward list is empty, unlike in readBindingRewards, which
        // then skips them.
        m_notices = applyNotices(reply);
    }

    const std::string& getCode() const { return m_code; }
    // Has no effect on a request that is already encoded.
    void setCode(std::string code) { m_code = std::move(code); }
    const std::vector<Ref<Reward>>& getRewardArray() const { return m_rewards; }
    void setRewardArray(std::vector<Ref<Reward>> rewards) { m_rewards = std::move(rewards); }
    NoticeGroup* getNoticeGroup() const { return m_notices; }
    void setNoticeGroup(NoticeGroup* notices) { m_notices = notices; }

private:
    std::string m_code;
    std::vector<Ref<Reward>> m_rewards;
    // Null until a success is decoded, so a caller must allow for that after a refusal.
    Ref<NoticeGroup> m_notices;
};
