/*
 * Asks for the details of the event in a list entry, and ties the decoded record back to that
 * event.
 */
#pragma once

#include "data/progress/EventData.h"
#include "protocol/Blocks.h"

/// Reads the goals and rewards of a random event.
class ProtocolRandomEventQuery final : public YkProtocolResponse {
public:
    explicit ProtocolRandomEventQuery(EventData* entry)
        : YkProtocolResponse(MessageId::RandomEventQuery), m_entry(entry) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(idOf(m_entry->getEvent()));
    }
    void onDecodeSuccess() override {
        m_detail = readRecord<RandomEventData>(getResponseBuffer());
        // The event comes from the entry that was asked about. If no record was read, the getter
        // returns null.
        if (m_detail) m_detail->setEvent(m_entry->getEvent());
    }

    RandomEventData* getRandomEventData() const { return m_detail; }

private:
    Ref<EventData> m_entry;
    Ref<RandomEventData> m_detail;
};
