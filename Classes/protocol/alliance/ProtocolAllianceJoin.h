/*
 * Sends an alliance id and reads a flag that tells whether the record of a joined alliance
 * follows.
 */
#pragma once

#include "data/social/Alliance.h"
#include "protocol/Blocks.h"
#include "protocol/alliance/AllianceBlocks.h"

/// Joins an open alliance, or applies to one that is not.
class ProtocolAllianceJoin final : public YkProtocolResponse {
public:
    explicit ProtocolAllianceJoin(int64_t allianceId)
        : YkProtocolResponse(MessageId::AllianceJoin), m_allianceId(allianceId) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeLongLong(m_allianceId);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // With the flag clear, nothing more is read.
        if (reply->readFlag()) m_alliance = readOwnAlliance(reply);
        // Tests the pointer and not the flag, so the player's id changes only when there is a
        // record to take it from.
        if (m_alliance) ownPlayer()->setAllianceId(m_alliance->getId());
    }

    /// Null while the application waits.
    Alliance* getAlliance() const { return m_alliance; }

private:
    int64_t m_allianceId;
    Ref<Alliance> m_alliance;
};
