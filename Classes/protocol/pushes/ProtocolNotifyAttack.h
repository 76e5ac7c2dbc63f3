/*
 * Reads the cancel flag, the other player's name and the purpose of the march for whoever shows
 * the news, and then a status.
 */
#pragma once

#include "data/orders/PendingOrderTroopMarch.h"
#include "protocol/Blocks.h"
#include "protocol/pushes/GamePush.h"

/// An army or a scout has set out against the player, or has turned back.
class ProtocolNotifyAttack final : public GamePush {
public:
    explicit ProtocolNotifyAttack(YkSocketBuffer* buffer) : GamePush(MessageId::NotifyAttack, buffer) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* push = getResponseBuffer();
        // The fields are read in wire order, the flag first. One push type serves both setting out
        // and turning back.
        push->readInto(m_isCancel);
        push->readInto(m_nickname);
        push->readInto(m_purpose);
        readStatus(push);
    }

    bool getIsCancel() const { return m_isCancel; }
    const std::string& getPlayerNickname() const { return m_nickname; }
    MarchPurpose getPurpose() const { return m_purpose; }

private:
    bool m_isCancel = false;
    std::string m_nickname;
    // Holds until a push has been decoded.
    MarchPurpose m_purpose = MarchPurpose::Unknown;
};
