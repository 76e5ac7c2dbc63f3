/*
 * Builds a chat line either from a known sender and text or from the server's buffer, where the
 * sender's contact record precedes the text.
 */
#include "data/social/Chat.h"

#include "data/Decoding.h"
#include "data/player/Player.h"

Chat::Chat(Player* sender, std::string text) : m_sender(sender), m_text(std::move(text)) {}

void Chat::decode(YkSocketBuffer* buffer) {
    m_sender = readRecord(buffer, &Player::decodeContact);
    m_text = buffer->readString();
}

Player* Chat::getPlayer() const {
    return m_sender;
}

std::string Chat::getCompleteText() const {
    return Player::nicknameOf(m_sender) + ":" + m_text;
}
