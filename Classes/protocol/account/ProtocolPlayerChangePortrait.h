/*
 * Sends the portrait id; the reply brings the player's count of portrait changes and a status, but
 * not the portrait itself.
 */
#pragma once

#include "data/hero/Hero.h"
#include "protocol/Blocks.h"

/// Gives the hero another portrait.
class ProtocolPlayerChangePortrait final : public YkProtocolResponse {
public:
    explicit ProtocolPlayerChangePortrait(int portraitId)
        : YkProtocolResponse(MessageId::PlayerChangePortrait), m_portraitId(portraitId) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(m_portraitId);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readPlayerField(reply, &Player::setPortraitChangeTimes);
        readStatus(reply);
        // The id that was sent is applied only after both reads went well, so a broken reply keeps
        // the old portrait.
        if (!reply->isBad()) ownHero()->setPortratitID(m_portraitId);
    }
    void onDecodeFailed() override {
        if (failedWith(Reason::NotEnough)) readStatus(getResponseBuffer());
    }

private:
    int m_portraitId;
};
