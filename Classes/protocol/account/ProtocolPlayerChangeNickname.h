/*
 * Sends the target's id with the new name and applies the name locally once the reply has been
 * read whole. The target must not be null, since encoding asks it for its id.
 */
#pragma once

#include "protocol/Blocks.h"

/// Renames a player: the signed-in one, or a prisoner.
class ProtocolPlayerChangeNickname final : public YkProtocolResponse {
public:
    ProtocolPlayerChangeNickname(Player* target, std::string nickname)
        : YkProtocolResponse(MessageId::PlayerChangeNickname), m_target(target), m_nickname(std::move(nickname)) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeLongLong(m_target->getID());
        request->writeString(m_nickname);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // The change count belongs to the signed-in player, even when the name goes to a prisoner.
        readPlayerField(reply, &Player::setNicknameChangeTimes);
        readStatus(reply);
        // The reply does not repeat the name, so the one that was sent is used.
        if (!reply->isBad()) m_target->setNickName(m_nickname);
    }
    void onDecodeFailed() override {
        if (failedWith(Reason::NotEnough)) readStatus(getResponseBuffer());
    }

    Player* getTarget() const { return m_target; }
    const std::string& getNickname() const { return m_nickname; }

private:
    Ref<Player> m_target;
    std::string m_nickname;
};
