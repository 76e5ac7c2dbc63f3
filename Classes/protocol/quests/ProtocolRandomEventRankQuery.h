#pragma once

#include "data/progress/Event.h"
#include "data/social/Alliance.h"
#include "protocol/Blocks.h"

/// Reads the ranking of a random event.
class ProtocolRandomEventRankQuery final : public YkProtocolResponse {
public:
    explicit ProtocolRandomEventRankQuery(Event* event)
        : YkProtocolResponse(MessageId::RandomEventRankQuery), m_event(event) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(idOf(m_event));
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        switch (m_event ? m_event->getType() : EventType::Unknown) {
        case EventType::RandomSelf: keep(readRecords(reply, &Player::decodeRandomEvent)); break;
        case EventType::RandomAlliance: keep(readRecords(reply, &Alliance::decodeRandomEvent)); break;
        default: reply->readInt(); // The count; there is no telling what the entries are.
        }
    }

    Event* getEvent() const { return m_event; }
    /// `Player`s for a personal event, `Alliance`s for an alliance event.
    const std::vector<Ref<Object>>& getRankArray() const { return m_ranking; }

private:
    void keep(const auto& entries) { m_ranking.assign(entries.begin(), entries.end()); }

    Ref<Event> m_event;
    std::vector<Ref<Object>> m_ranking;
};
