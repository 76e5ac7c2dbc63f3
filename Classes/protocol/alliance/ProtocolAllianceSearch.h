/*
 * Sends the id and keeps the one record that may come back, decoded by the same
 * Alliance::decodeList as the offers in ProtocolAllianceQueryMember.
 */
#pragma once

#include "data/social/Alliance.h"
#include "protocol/Blocks.h"

/// Looks an alliance up by its id.
class ProtocolAllianceSearch final : public YkProtocolResponse {
public:
    explicit ProtocolAllianceSearch(int64_t allianceId)
        : YkProtocolResponse(MessageId::AllianceSearch), m_allianceId(allianceId) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeLongLong(m_allianceId);
    }
    // The result stays in this request; the player's own alliance is not touched.
    void onDecodeSuccess() override { m_alliance = readOptionalRecord(getResponseBuffer(), &Alliance::decodeList); }

    /// Null if there is none.
    Alliance* getAlliance() const { return m_alliance; }

private:
    int64_t m_allianceId;
    Ref<Alliance> m_alliance;
};
