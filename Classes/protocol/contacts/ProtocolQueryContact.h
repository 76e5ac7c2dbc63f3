/*
 * Sends a flag that picks the list and decodes the players in the reply with
 * `Player::decodeContact`.
 */
#pragma once

#include "protocol/Blocks.h"
#include "protocol/WithUserObject.h"

/// Lists the friends or the blocked players.
class ProtocolQueryContact final : public YkProtocolResponse, public WithUserObject {
public:
    ProtocolQueryContact(bool isFriend, int mode)
        : YkProtocolResponse(MessageId::QueryContact), m_isFriend(isFriend), m_mode(mode) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeFlag(m_isFriend);
    }
    // The new list replaces the former one. The player's own block list isn't updated from it.
    void onDecodeSuccess() override { m_contacts = readRecords(getResponseBuffer(), &Player::decodeContact); }

    bool getIsFriend() const { return m_isFriend; }
    // Takes effect on the request only before `encode`, which writes the flag.
    void setIsFriend(bool isFriend) { m_isFriend = isFriend; }
    /// Tells the screens which of them asked. Not sent.
    int getMode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }
    const std::vector<Ref<Player>>& getContactArray() const { return m_contacts; }

private:
    bool m_isFriend;
    int m_mode;
    std::vector<Ref<Player>> m_contacts;
};
