#pragma once

#include "protocol/Blocks.h"

/// Claims the reward for sharing a combat report. Sharing leaves the app and so cuts the connection, which is why this
/// request alone is critical.
class ProtocolClaimShareReward final : public YkProtocolResponse {
public:
    explicit ProtocolClaimShareReward(int shareCount)
        : YkProtocolResponse(MessageId::ClaimShareReward), m_shareCount(shareCount) {
        setIsCritical(true);
    }

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeInt(m_shareCount);
        request->writeInt(static_cast<int32_t>(s_shareMailId)); // The server reads only the low half.
    }
    void onDecodeSuccess() override { readPlayerField(getResponseBuffer(), &Player::setShareRewardClaimed); }

    /// Names the report that the next request is about.
    static void setShareMailId(int64_t id) { s_shareMailId = id; }

private:
    static inline int64_t s_shareMailId = 0;

    int m_shareCount;
};
