#pragma once

#include "protocol/pushes/GamePush.h"

/// An enemy has come upon the player's troops at a resource site.
class ProtocolNotifyHarvestAttack final : public GamePush {
public:
    explicit ProtocolNotifyHarvestAttack(YkSocketBuffer* buffer) : GamePush(MessageId::NotifyHarvestAttack, buffer) {}

    void onDecodeSuccess() override { getResponseBuffer()->readInto(m_nickname); }

    const std::string& getPlayerNickname() const { return m_nickname; }

private:
    std::string m_nickname;
};
