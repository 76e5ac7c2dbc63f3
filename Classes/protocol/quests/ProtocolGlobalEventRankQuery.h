#pragma once

#include "protocol/Blocks.h"

/// Reads the ranking of the global event, and the player's own score.
class ProtocolGlobalEventRankQuery final : public YkProtocolResponse {
public:
    ProtocolGlobalEventRankQuery() : YkProtocolResponse(MessageId::GlobalEventRankQuery) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readPlayerField(reply, &Player::setGlobalEventProgress);
        m_ranking = readRecords(reply, &Player::decodeGlobalEvent);
    }

    const std::vector<Ref<Player>>& getRankArray() const { return m_ranking; }

private:
    std::vector<Ref<Player>> m_ranking;
};
