/*
 * Sends a player's id with a flag for the list and, on success, repeats the removal locally where
 * that is needed.
 */
#pragma once

#include "protocol/Blocks.h"

/// Takes a player off the friend list or the block list.
class ProtocolDeleteContact final : public YkProtocolResponse {
public:
    ProtocolDeleteContact(Player* player, bool isFriend)
        : YkProtocolResponse(MessageId::DeleteContact), m_player(player), m_isFriend(isFriend) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeLongLong(m_player->getID());
        request->writeFlag(m_isFriend);
    }
    void onDecodeSuccess() override {
        // Blocks are mirrored in the player's own data, so lifting one has to be repeated there.
        // For a friend nothing changes locally.
        if (!m_isFriend) ownPlayer()->deleteBlock(m_player->getID());
    }

    Player* getPlayer() const { return m_player; }
    bool getIsFriend() const { return m_isFriend; }
    void setIsFriend(bool isFriend) { m_isFriend = isFriend; }

private:
    Ref<Player> m_player;
    bool m_isFriend;
};
