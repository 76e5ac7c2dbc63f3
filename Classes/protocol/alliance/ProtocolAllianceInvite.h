#pragma once

#include "protocol/Blocks.h"

/// Mails a player an invitation to the alliance.
class ProtocolAllianceInvite final : public YkProtocolResponse {
public:
    explicit ProtocolAllianceInvite(Player* player) : YkProtocolResponse(MessageId::AllianceInvite), m_player(player) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeLongLong(m_player->getID());
    }

private:
    Ref<Player> m_player;
};
