/*
 * Decodes the player's event progress, assembles the event list and words its countdowns. Entries
 * name their event by id, so the event table must be loaded before decoding; global events and
 * notes are added from that table. A random event's remaining time becomes a client time on
 * arrival, so the text can be worked out at any later moment.
 */
#include "data/progress/EventData.h"

#include "data/Arithmetic.h"
#include "data/Decoding.h"
#include "data/player/Reward.h"
#include "data/text/Phrases.h"
#include "data/text/StringResCache.h"
#include "yk/network/YkSocketBuffer.h"
#include "yk/util/Utils.h"

namespace {

// A random event's param.
constexpr int64_t kRunning = 0;
constexpr int64_t kCoolingDown = 1;

/// The entries that the server does not send: the current global event and the notes.
void appendAnnouncements(std::vector<Ref<EventData>>& list) {
    const EventCache* table = EventCache::getInstance();
    // At most one global event is listed: the first in table order that has an event and is
    // visible now.
    const GlobalEvent* current = Utils::findFirst(table->getGlobalEventArray(), [](const GlobalEvent* global) {
        return global->getEvent() && global->isAppear();
    });
    if (current) list.push_back(makeRef<EventData>(current->getEvent()));
    for (Event* event : table->getEventArray())
        if (event->getType() == EventType::Note) list.push_back(makeRef<EventData>(event));
}

std::string globalEventText(const GlobalEvent& global) {
    const int64_t now = Utils::currentTimeMillis();
    // Each phase includes its start and excludes its end. With begin 1200 and end 1500, time 1199
    // counts down to 1200, time 1200 counts down to 1500, and time 1500 shows the ended text.
    if (now >= global.getTimePreview() && now < global.getTimeBegin())
        return countdownText("waiting", global.getTimeBegin());
    if (now >= global.getTimeBegin() && now < global.getTimeEnd()) return countdownText("remain", global.getTimeEnd());
    return tr("already_end");
}

} // namespace

void EventData::decode(YkSocketBuffer* buffer) {
    m_event = EventCache::getInstance()->getEvent(buffer->readInt());
    m_isRewardAvailable = buffer->readFlag();
    m_progress = buffer->readLongLong();
    m_param = buffer->readLongLong();
    m_subParam = buffer->readLongLong();
    // Only a random event sends a duration here. With an unknown id the value stays as it was
    // sent.
    if (m_event && m_event->isRandom()) m_subParam = timeAfter(m_subParam);
}

void EventData::decodeAndSort(std::vector<Ref<EventData>>& list, YkSocketBuffer* buffer) {
    std::vector<Ref<EventData>> claimable;
    std::vector<Ref<EventData>> rest;
    for (const Ref<EventData>& entry : readRecords<EventData>(buffer))
        (entry->getIsRewardAvailable() ? claimable : rest).push_back(entry);
    // This record comes separately after the list and heads the rest, even if its reward can be
    // claimed.
    if (const auto first = readOptionalRecord<EventData>(buffer)) rest.insert(rest.begin(), first);
    // Everything so far went into local lists, so the caller's list is still untouched.
    if (buffer->isBad()) return;

    list.insert(list.end(), claimable.begin(), claimable.end());
    appendAnnouncements(list);
    list.insert(list.end(), rest.begin(), rest.end());
}

std::string EventData::getProgressText() const {
    if (!m_event) return {};
    // With a param of 30 and a progress of 12, 18 days remain. The subtraction is done in 64 bits,
    // so it cannot overflow int.
    if (m_event->getType() == EventType::GoldCard && !m_isRewardAvailable && m_param >= 1)
        return tr("day_remain", int64_t{static_cast<int>(m_param)} - static_cast<int>(m_progress));
    if (m_event->isRandom() && m_param == kRunning) return countdownText("remain", m_subParam);
    if (m_event->isRandom() && m_param == kCoolingDown) return countdownText("cooldown", m_subParam);
    if (m_event->getType() == EventType::Global && m_event->getAttachment())
        return globalEventText(*m_event->getAttachment());
    return {};
}

void RandomEventData::decode(YkSocketBuffer* buffer) {
    m_progress = buffer->readLongLong();
    // Cleared first, so that decoding into the same object again does not append to the old
    // entries.
    m_types.clear();
    buffer->readList([&] { m_types.push_back(buffer->readInt()); });
    m_scores.clear();
    buffer->readList([&] { m_scores.push_back(buffer->readLongLong()); });
    // The number of reward lists is not sent; it equals the number of scores, which must therefore
    // be read first. Three scores mean three lists follow.
    m_rewardLists.resize(m_scores.size());
    for (auto& rewards : m_rewardLists) rewards = Reward::createListFromBuffer(buffer);
}
