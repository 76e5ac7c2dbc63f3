/*
 * Sends only the member's id; it overrides no reply handler, so the class itself takes nobody out
 * of a local list.
 */
#pragma once

#include "protocol/Blocks.h"

/// Throws a member out of the alliance.
class ProtocolAllianceExpel final : public YkProtocolResponse {
public:
    explicit ProtocolAllianceExpel(Player* member) : YkProtocolResponse(MessageId::AllianceExpel), m_member(member) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeLongLong(m_member->getID());
    }

private:
    Ref<Player> m_member;
};
