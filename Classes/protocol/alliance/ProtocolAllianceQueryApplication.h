/*
 * Adds no fields to the request and decodes the reply into the alliance it was given, so callers
 * find the applicants there.
 */
#pragma once

#include "data/social/Alliance.h"
#include "protocol/Blocks.h"
#include "protocol/WithUserObject.h"

/// Reads who has applied to the alliance.
class ProtocolAllianceQueryApplication final : public YkProtocolResponse, public WithUserObject {
public:
    explicit ProtocolAllianceQueryApplication(Alliance* alliance)
        : YkProtocolResponse(MessageId::AllianceQueryApplication), m_alliance(alliance) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // The status comes ahead of the applicants, so the calls cannot be swapped.
        m_alliance->decodeStatus(reply);
        m_alliance->decodeApplication(reply);
    }

private:
    Ref<Alliance> m_alliance;
};
