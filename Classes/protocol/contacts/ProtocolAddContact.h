/*
 * Sends a player's id with a friend or block flag and, on success, brings the local block list in
 * line.
 */
#pragma once

#include "protocol/Blocks.h"

/// Befriends or blocks a player.
class ProtocolAddContact final : public YkProtocolResponse {
public:
    ProtocolAddContact(Player* player, bool isFriend)
        : YkProtocolResponse(MessageId::AddContact), m_player(player), m_isFriend(isFriend) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeLongLong(m_player->getID());
        request->writeFlag(m_isFriend);
    }
    void onDecodeSuccess() override {
        // Befriending someone also lifts a block on them. The friend list itself isn't changed
        // here. The flag is read again at this point, so it must still be the one that was sent.
        if (m_isFriend) {
            ownPlayer()->deleteBlock(m_player->getID());
        } else {
            ownPlayer()->addBlock(m_player->getID());
        }
    }

    Player* getPlayer() const { return m_player; }
    bool getIsFriend() const { return m_isFriend; }
    void setIsFriend(bool isFriend) { m_isFriend = isFriend; }

private:
    Ref<Player> m_player;
    bool m_isFriend;
};
