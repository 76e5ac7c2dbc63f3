/*
 * Updates the player's count of armies at lairs and, on arrival, the status of the march order
 * concerned.
 */
#pragma once

#include "data/orders/PendingOrderTroopMarch.h"
#include "protocol/Blocks.h"
#include "protocol/pushes/GamePush.h"

/// An army has reached a lair or left it.
class ProtocolNotifyAttackLairStatus final : public GamePush {
public:
    explicit ProtocolNotifyAttackLairStatus(YkSocketBuffer* buffer)
        : GamePush(MessageId::NotifyAttackLairStatus, buffer) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* push = getResponseBuffer();
        const int orderId = push->readInt();
        const int armyCount = push->readInt();
        push->readInto(m_hasArrived);
        // Order id, count and flag are read before anything is applied, so a bad push leaves the
        // player as it was.
        if (push->isBad()) return;
        ownPlayer()->setAttackLairArmyCount(armyCount);
        // An unknown id or another kind of order gives null here. The count is still updated, and
        // only the march is skipped.
        auto* march = dynamic_cast<PendingOrderTroopMarch*>(ownPlayer()->getPendingOrderById(orderId));
        if (march && m_hasArrived) march->setServerStatus(PendingOrderTroopMarch::kServerStatusArrived);
    }

    bool getNotifyArrived() const { return m_hasArrived; }
    void setNotifyArrived(bool hasArrived) { m_hasArrived = hasArrived; }

private:
    bool m_hasArrived = false;
};
