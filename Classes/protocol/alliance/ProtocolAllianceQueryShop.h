#pragma once

#include "data/social/Alliance.h"
#include "protocol/Blocks.h"
#include "protocol/WithUserObject.h"

/// Reads what the alliance shop depends on: the alliance's level and the player's loyalty.
class ProtocolAllianceQueryShop final : public YkProtocolResponse, public WithUserObject {
public:
    explicit ProtocolAllianceQueryShop(Alliance* alliance)
        : YkProtocolResponse(MessageId::AllianceQueryShop), m_alliance(alliance) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        m_alliance->decodeHeader(reply);
        m_alliance->decodeStatus(reply);
        readStatus(reply);
    }

private:
    Ref<Alliance> m_alliance;
};
