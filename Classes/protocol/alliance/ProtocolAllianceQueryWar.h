/*
 * Adds no fields to the request and refreshes the given alliance in place, first its status and
 * then its war data.
 */
#pragma once

#include "data/social/Alliance.h"
#include "protocol/Blocks.h"
#include "protocol/WithUserObject.h"

/// Reads the alliance's rallies and defences.
class ProtocolAllianceQueryWar final : public YkProtocolResponse, public WithUserObject {
public:
    explicit ProtocolAllianceQueryWar(Alliance* alliance)
        : YkProtocolResponse(MessageId::AllianceQueryWar), m_alliance(alliance) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // Both calls read on from the same buffer, so their order is the reply's.
        m_alliance->decodeStatus(reply);
        m_alliance->decodeWar(reply);
    }

private:
    Ref<Alliance> m_alliance;
};
