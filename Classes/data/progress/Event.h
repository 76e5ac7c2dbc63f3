#pragma once
/// The events that the event list can show.

#include "data/DefinitionTable.h"
#include "data/settings/Profile.h"

class GlobalEvent;
class Reward;

enum class EventType : int { Unknown = -1, GoldCard = 0, Note = 1, RandomSelf = 2, RandomAlliance = 3, Global = 4 };

class Event final : public Object {
public:
    static constexpr const char* kLabel = "Event";

    bool init(const XmlElement& xml);

    int getId() const { return m_id; }
    EventType getType() const { return m_type; }
    const std::string& getName() const { return m_name; }
    /// The page that explains it; empty if it has none.
    const std::string& getFileName() const { return m_fileName; }
    const std::string& getImageName() const { return m_imageName; }
    int64_t getParam() const { return m_param; }
    int64_t getSubParam() const { return m_subParam; }
    int64_t getDuration() const { return m_duration; }
    int getLoginType() const { return m_loginType; }
    Platform getPlatform() const { return m_platform; }
    const std::vector<Ref<Reward>>& getRewardArray() const { return m_rewards; }
    /// The global event that it belongs to, or null.
    const GlobalEvent* getAttachment() const { return m_attachment; }
    void setAttachment(const GlobalEvent* owner) { m_attachment = owner; }

    bool canComplete() const { return m_type != EventType::Note; }
    bool isRandom() const { return m_type == EventType::RandomSelf || m_type == EventType::RandomAlliance; }
    /// Whether it is meant for this login channel and platform.
    bool appliesToThisClient() const;

    /// Logs an unknown name.
    static EventType str2Type(std::string_view name);

private:
    int m_id = -1;
    EventType m_type = EventType::Unknown;
    std::string m_name;
    std::string m_fileName;
    std::string m_imageName;
    int64_t m_param = 0;
    int64_t m_subParam = 0;
    int64_t m_duration = 0;
    int m_loginType = LoginType::Any;
    Platform m_platform = Platform::Any;
    std::vector<Ref<Reward>> m_rewards;
    const GlobalEvent* m_attachment = nullptr;
};

/// An event that runs at the same time for everyone. Times are client milliseconds.
class GlobalEvent final : public Object {
public:
    ~GlobalEvent() override;

    /// Logs a failure itself.
    bool init(const XmlElement& xml);

    int getId() const { return m_id; }
    /// Null if the file gave it none.
    Event* getEvent() const { return m_event; }
    int64_t getTimePreview() const { return m_timePreview; }
    int64_t getTimeBegin() const { return m_timeBegin; }
    int64_t getTimeEnd() const { return m_timeEnd; }
    int64_t getTimeDisappear() const { return m_timeDisappear; }

    /// Whether the event list shows it now.
    bool isAppear() const;

private:
    bool readTimes(const XmlElement& xml);

    int m_id = -1;
    Ref<Event> m_event;
    int64_t m_timePreview = 0;
    int64_t m_timeBegin = 0;
    int64_t m_timeEnd = 0;
    int64_t m_timeDisappear = 0;
};

class EventCache final : public DefinitionTable<EventCache> {
public:
    EventCache() : DefinitionTable("events.xml", "EventCache") {}

    void unload() override;

    int getGoldCardFirstReward() const { return m_goldCardFirstReward; }
    /// Those that apply to this client, without the global events' own.
    const std::vector<Ref<Event>>& getEventArray() const { return m_events.all(); }
    Event* getEvent(int id) const { return m_events.find(id); }
    const std::vector<Ref<GlobalEvent>>& getGlobalEventArray() const { return m_globalEvents; }

private:
    bool read(const XmlElement& root) override;
    bool readEvent(const XmlElement& xml);
    bool readGlobalEvent(const XmlElement& xml);

    int m_goldCardFirstReward = 0;
    RecordList<Event> m_events;
    std::vector<Ref<GlobalEvent>> m_globalEvents;
};
