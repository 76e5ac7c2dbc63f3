#pragma once

#include "data/progress/Event.h"
#include "protocol/Blocks.h"
#include "protocol/pushes/GamePush.h"

/// A random event has started or ended.
class ProtocolNotifyRandomEventStatus final : public GamePush {
public:
    explicit ProtocolNotifyRandomEventStatus(YkSocketBuffer* buffer)
        : GamePush(MessageId::NotifyRandomEventStatus, buffer) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* push = getResponseBuffer();
        m_event = EventCache::getInstance()->getEvent(push->readInt());
        push->readInto(m_status);
        if (!push->isBad()) ownPlayer()->setHasNewEvent(true);
    }

    /// Null for an id that the event table does not know.
    Event* getEvent() const { return m_event; }
    /// `kStarted`; anything else means that it has ended.
    int getEventStatus() const { return m_status; }

    static constexpr int kStarted = 0;

private:
    Ref<Event> m_event;
    int m_status = -1;
};
