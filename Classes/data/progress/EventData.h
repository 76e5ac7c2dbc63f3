#pragma once
/// A player's progress in events, as the server sends it.

#include "data/progress/Event.h"

class YkSocketBuffer;

/// One entry of the event list.
class EventData final : public Object {
public:
    explicit EventData(Event* event = nullptr) : m_event(event) {}

    void decode(YkSocketBuffer* buffer);
    /// Appends the event list in display order: rewards to claim, the current global event, the notes, the rest.
    /// Appends nothing if the buffer goes bad.
    static void decodeAndSort(std::vector<Ref<EventData>>& list, YkSocketBuffer* buffer);

    /// Null for an id that the table does not know.
    Event* getEvent() const { return m_event; }
    bool getIsRewardAvailable() const { return m_isRewardAvailable; }
    int64_t getProgress() const { return m_progress; }
    /// For a gold card, its days; for a random event, 0 while it runs and 1 while it cools down.
    int64_t getParam() const { return m_param; }
    /// For a random event, the client time at which that ends.
    int64_t getSubParam() const { return m_subParam; }

    /// The days or time left; empty if there is nothing to count down.
    std::string getProgressText() const;

private:
    Ref<Event> m_event;
    bool m_isRewardAvailable = false;
    int64_t m_progress = 0;
    int64_t m_param = 0;
    int64_t m_subParam = 0;
};

/// The detail of a random event.
class RandomEventData final : public Object {
public:
    void decode(YkSocketBuffer* buffer);

    Event* getEvent() const { return m_event; }
    void setEvent(Event* event) { m_event = event; }
    int64_t getProgress() const { return m_progress; }
    /// The deeds that score.
    const std::vector<int>& getTypeArray() const { return m_types; }
    const std::vector<int64_t>& getScores() const { return m_scores; }
    /// The rewards for reaching each of the scores.
    const std::vector<std::vector<Ref<Reward>>>& getRewardListArray() const { return m_rewardLists; }

private:
    Ref<Event> m_event;
    int64_t m_progress = 0;
    std::vector<int> m_types;
    std::vector<int64_t> m_scores;
    std::vector<std::vector<Ref<Reward>>> m_rewardLists;
};
