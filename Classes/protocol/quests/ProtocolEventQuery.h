/*
 * Decodes and sorts the event list, then clears the new-event mark that
 * ProtocolNotifyRandomEventStatus sets.
 */
#pragma once

#include "data/progress/EventData.h"
#include "protocol/Blocks.h"

/// Lists the events. Their news then counts as seen.
class ProtocolEventQuery final : public YkProtocolResponse {
public:
    ProtocolEventQuery() : YkProtocolResponse(MessageId::EventQuery) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        EventData::decodeAndSort(m_events, reply);
        // A damaged list leaves the mark as it was, so the news still counts as unseen.
        if (!reply->isBad()) ownPlayer()->setHasNewEvent(false);
    }

    const std::vector<Ref<EventData>>& getEventDataArray() const { return m_events; }

private:
    std::vector<Ref<EventData>> m_events;
};
