/*
 * Adds no fields to the request; the reply updates the alliance it was given and leaves nothing in
 * the request itself.
 */
#pragma once

#include "data/social/Alliance.h"
#include "protocol/Blocks.h"
#include "protocol/WithUserObject.h"

/// Reads the alliance's gift page.
class ProtocolAllianceQueryGift final : public YkProtocolResponse, public WithUserObject {
public:
    explicit ProtocolAllianceQueryGift(Alliance* alliance)
        : YkProtocolResponse(MessageId::AllianceQueryGift), m_alliance(alliance) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // Reads the status first, because the gift data starts where it ends.
        m_alliance->decodeStatus(reply);
        m_alliance->decodeGift(reply);
    }

private:
    Ref<Alliance> m_alliance;
};
