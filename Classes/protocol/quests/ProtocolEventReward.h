/*
 * Sends an event id and, on success, reads the rewards, the notices and the event state in that
 * order. The failure NotEnough carries the event state too, so both outcomes bring the list up to
 * date.
 */
#pragma once

#include "data/progress/EventData.h"
#include "protocol/Blocks.h"

/// Claims an event's reward.
class ProtocolEventReward final : public YkProtocolResponse {
public:
    explicit ProtocolEventReward(int eventId) : YkProtocolResponse(MessageId::EventReward), m_eventId(eventId) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(m_eventId);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        m_rewards = Reward::createListFromBuffer(reply);
        applyNotices(reply);
        readEventState(reply);
    }
    void onDecodeFailed() override {
        // For other reasons nothing more is read, and the event list stays empty.
        if (failedWith(Reason::NotEnough)) readEventState(getResponseBuffer());
    }

    int getEventId() const { return m_eventId; }
    const std::vector<Ref<Reward>>& getRewardArray() const { return m_rewards; }
    const std::vector<Ref<EventData>>& getEventDataArray() const { return m_events; }

private:
    // The player's event status precedes the list in the buffer.
    void readEventState(YkSocketBuffer* reply) {
        ownPlayer()->decodeEventStatus(reply);
        EventData::decodeAndSort(m_events, reply);
    }

    int m_eventId;
    std::vector<Ref<Reward>> m_rewards;
    std::vector<Ref<EventData>> m_events;
};
