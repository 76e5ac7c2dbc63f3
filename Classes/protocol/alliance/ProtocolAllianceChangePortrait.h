/*
 * Sends the portrait id, then reads a status from the reply and updates the local alliance.
 */
#pragma once

#include "data/social/Alliance.h"
#include "protocol/Blocks.h"

/// Gives the alliance another portrait.
class ProtocolAllianceChangePortrait final : public YkProtocolResponse {
public:
    ProtocolAllianceChangePortrait(Alliance* alliance, int portraitId)
        : YkProtocolResponse(MessageId::AllianceChangePortrait), m_alliance(alliance), m_portraitId(portraitId) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(m_portraitId);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readStatus(reply);
        // The portrait comes from the request, and a reply cut short in the status leaves the old
        // one in place.
        if (!reply->isBad()) m_alliance->setPortraitId(m_portraitId);
    }

private:
    Ref<Alliance> m_alliance;
    int m_portraitId;
};
