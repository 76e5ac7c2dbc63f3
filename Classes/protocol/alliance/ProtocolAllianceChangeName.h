/*
 * Sends the new name, then reads a status from the reply and renames the local alliance.
 */
#pragma once

#include "data/social/Alliance.h"
#include "protocol/Blocks.h"

/// Renames the alliance.
class ProtocolAllianceChangeName final : public YkProtocolResponse {
public:
    ProtocolAllianceChangeName(Alliance* alliance, std::string name)
        : YkProtocolResponse(MessageId::AllianceChangeName), m_alliance(alliance), m_name(std::move(name)) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeString(m_name);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readStatus(reply);
        // The reply does not repeat the name, so the sent one is applied, and only if the status
        // was read whole.
        if (!reply->isBad()) m_alliance->setName(m_name);
    }

private:
    Ref<Alliance> m_alliance;
    std::string m_name;
};
