/*
 * Loads the event table and sorts it into plain events, kept only if they suit this client's login
 * channel and platform, and global events, which carry four times and at most one event of their
 * own. The reader picks a method by element name, and each record then parses itself. A global
 * event and its inner event point at each other: the owner holds a counted reference, the inner
 * one a plain pointer that the owner's destructor must clear.
 */
#include "data/progress/Event.h"

#include "data/Arithmetic.h"
#include "data/Vocabulary.h"
#include "data/player/Reward.h"
#include "data/text/StringResCache.h"
#include "yk/util/Utils.h"

namespace {

constexpr Named<EventType> kTypes[] = {
    {"gold_card", EventType::GoldCard},     {"note", EventType::Note},
    {"random_self", EventType::RandomSelf}, {"random_alliance", EventType::RandomAlliance},
    {"global", EventType::Global},
};

} // namespace

bool Event::init(const XmlElement& xml) {
    // The first attribute that fails ends the chain, so the fields after it keep their defaults.
    return xml.require("id", m_id) && xml.require("type", m_type, str2Type)
           && xml.require("name_res_id", m_name, StringResCache::getTextByResName)
           && xml.optional("file_name", m_fileName) && xml.require("image", m_imageName)
           && xml.require("param", m_param) && xml.require("sub_param", m_subParam)
           && xml.require("duration", m_duration) && xml.require("login_type", m_loginType, Profile::str2LoginType)
           && xml.require("platform", m_platform, Profile::str2Platform)
           && xml.children("reward", m_rewards, Reward::createFromXml);
}

bool Event::appliesToThisClient() const {
    const Profile* profile = Profile::getInstance();
    return (m_loginType == LoginType::Any || m_loginType == profile->getLoginType())
           && (m_platform == Platform::Any || m_platform == profile->getPlatform());
}

EventType Event::str2Type(std::string_view name) {
    return kindNamed(kTypes, name, "[Event] Wrong event type:%s");
}

GlobalEvent::~GlobalEvent() {
    // An entry of the event list may keep the event beyond a reload of the table.
    if (m_event) m_event->setAttachment(nullptr);
}

bool GlobalEvent::init(const XmlElement& xml) {
    if (!xml.require("id", m_id) || !readTimes(xml)) return failedToInit(Event::kLabel);
    std::vector<Ref<Event>> events;
    if (!xml.children("event", events)) return failedToInit("GlobalEvent");
    if (!events.empty()) {
        // If several are given, the last one wins and the others are released with the local list.
        m_event = events.back();
        // The way back is a plain pointer, because counted references in both directions would
        // keep the pair alive forever.
        m_event->setAttachment(this);
    }
    return true;
}

/// The file gives the first time outright and each further one as a duration after the one before.
bool GlobalEvent::readTimes(const XmlElement& xml) {
    if (!xml.require("time_preview", m_timePreview) || !xml.require("time_begin", m_timeBegin)
        || !xml.require("time_end", m_timeEnd) || !xml.require("time_disappear", m_timeDisappear))
        return false;
    // The order matters, as each sum builds on the one before. Values of 1000, 200, 300 and 50
    // become a preview at 1000, begin at 1200, end at 1500 and disappearance at 1550.
    m_timeBegin = saturatedSum(m_timePreview, m_timeBegin);
    m_timeEnd = saturatedSum(m_timeBegin, m_timeEnd);
    m_timeDisappear = saturatedSum(m_timeEnd, m_timeDisappear);
    return true;
}

bool GlobalEvent::isAppear() const {
    const int64_t now = Utils::currentTimeMillis();
    return m_timePreview <= now && now < m_timeDisappear;
}

void EventCache::unload() {
    // The attribute is optional in read, so without this reset a reload could keep the old number.
    m_goldCardFirstReward = 0;
    m_events.clear();
    m_globalEvents.clear();
}

bool EventCache::read(const XmlElement& root) {
    root.optional("gold_card_first_reward", m_goldCardFirstReward);
    return root.forEachChild(nullptr, [this](const XmlElement& child) {
        if (child.name() == "event") return readEvent(child);
        if (child.name() == "global_event") return readGlobalEvent(child);
        // Elements of other names are skipped without failing the load.
        return true;
    });
}

bool EventCache::readEvent(const XmlElement& xml) {
    const auto event = xml.toRecord<Event>();
    if (!event) return false;
    // An event for other clients must still parse, but is then left out without an error, so
    // getEvent finds nothing under its id.
    if (event->appliesToThisClient()) m_events.push_back(event);
    return true;
}

bool EventCache::readGlobalEvent(const XmlElement& xml) {
    const auto event = makeRef<GlobalEvent>();
    if (!event->init(xml)) return false;
    m_globalEvents.push_back(event);
    return true;
}
