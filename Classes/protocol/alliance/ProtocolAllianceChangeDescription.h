/*
 * Sends the new text and, once the server agrees, sets the same text on the alliance.
 */
#pragma once

#include "data/social/Alliance.h"
#include "protocol/Blocks.h"

/// Rewrites the alliance's description.
class ProtocolAllianceChangeDescription final : public YkProtocolResponse {
public:
    ProtocolAllianceChangeDescription(Alliance* alliance, std::string description)
        : YkProtocolResponse(MessageId::AllianceChangeDescription), m_alliance(alliance),
          m_description(std::move(description)) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeString(m_description);
    }
    // Nothing is read from the reply, so there is no buffer to check before the text is applied.
    void onDecodeSuccess() override { m_alliance->setDescription(m_description); }

private:
    Ref<Alliance> m_alliance;
    std::string m_description;
};
