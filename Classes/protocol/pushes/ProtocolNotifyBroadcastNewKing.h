/*
 * Keeps the name of the new king for listeners and changes nothing on the player. Like its sibling
 * pushes, it is dropped when nobody is signed in.
 */
#pragma once

#include "protocol/pushes/GamePush.h"

/// The kingdom has a new king.
class ProtocolNotifyBroadcastNewKing final : public GamePush {
public:
    explicit ProtocolNotifyBroadcastNewKing(YkSocketBuffer* buffer)
        : GamePush(MessageId::NotifyBroadcastNewKing, buffer) {}

    void onDecodeSuccess() override { getResponseBuffer()->readInto(m_name); }

    const std::string& getNewKingName() const { return m_name; }

private:
    std::string m_name;
};
