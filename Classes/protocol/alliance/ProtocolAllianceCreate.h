/*
 * Sends the name and portrait id, then reads the player's alliance id, the status and the alliance
 * record, in that order.
 */
#pragma once

#include "data/social/Alliance.h"
#include "protocol/Blocks.h"
#include "protocol/alliance/AllianceBlocks.h"

/// Founds an alliance, with the player as its leader.
class ProtocolAllianceCreate final : public YkProtocolResponse {
public:
    ProtocolAllianceCreate(std::string name, int portraitId)
        : YkProtocolResponse(MessageId::AllianceCreate), m_name(std::move(name)), m_portraitId(portraitId) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeString(m_name);
        request->writeInt(m_portraitId);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // The id comes by itself ahead of the record, so it is not taken from the decoded alliance
        // as it is in ProtocolAllianceJoin.
        readPlayerField(reply, &Player::setAllianceId);
        readStatus(reply);
        m_alliance = readOwnAlliance(reply);
    }

    Alliance* getAlliance() const { return m_alliance; }

private:
    std::string m_name;
    int m_portraitId;
    // Null until a success has been decoded.
    Ref<Alliance> m_alliance;
};
