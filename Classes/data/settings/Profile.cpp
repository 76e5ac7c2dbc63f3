/*
 * Moves the device's settings between the shared store and memory, and translates the data files'
 * words for login channels and platforms. Setters change memory only, so a change survives a
 * restart only after `save`. The login type is not stored but asked of the Java side on every
 * `load`.
 */
#include "data/settings/Profile.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "yk/JavaSide.h"

namespace {

constexpr const char* kSoundMuteKey = "is_sound_mute";
constexpr const char* kMusicMuteKey = "is_music_mute";
constexpr const char* kUnzipCodeVersionKey = "unzip_code_version";
constexpr const char* kLanguageKey = "language";
constexpr const char* kNextNewsShowTimeKey = "next_news_show_time";

// `PlatformParamCache` compares these numbers with the login type that the Java side reports, so
// the two sides must agree on them.
constexpr std::pair<std::string_view, int> kLoginTypes[] = {
    {"n", 0},  {"z", 1},   {"3", 2},  {"b", 5},    {"u", 8},   {"m", 9},  {"dk", 10},
    {"91", 3}, {"tb", 11}, {"q", 12}, {"wdj", 14}, {"o", 15},  {"h", 16}, {"a", 17},
    {"4", 22}, {"g", 20},  {"e", 13}, {"2", 24},   {"2e", 25}, {"j", 27}, {"all", LoginType::Any},
};

} // namespace

Profile* Profile::getInstance() {
    static Profile profile;
    return &profile;
}

bool Profile::load() {
    const Settings& store = Settings::shared();
    m_soundMute = store.getBool(kSoundMuteKey);
    m_musicMute = store.getBool(kMusicMuteKey);
    m_unzipCodeVersion = store.getInt(kUnzipCodeVersionKey, -1);
    m_language = static_cast<Language>(store.getInt(kLanguageKey, static_cast<int>(Language::NotChosen)));
    // The time has 64 bits and is stored as text; text that is not a number counts as 0.
    m_nextNewsShowTime = parseNumber<int64_t>(store.getString(kNextNewsShowTimeKey)).value_or(0);
    setLoginType(JavaSide::current().getLoginType());
    return true;
}

void Profile::unload() {
    m_deviceUserId.set({});
    m_inviteeServerId.set({});
    m_inviteeUserId.set({});
    // Replacing the whole struct also clears fields that are added to it later.
    m_outer = {};
}

void Profile::save() const {
    Settings& store = Settings::shared();
    store.setBool(kSoundMuteKey, m_soundMute);
    store.setBool(kMusicMuteKey, m_musicMute);
    store.setInt(kUnzipCodeVersionKey, m_unzipCodeVersion);
    store.setInt(kLanguageKey, static_cast<int>(m_language));
    store.setString(kNextNewsShowTimeKey, std::to_string(m_nextNewsShowTime));
    store.flush();
}

int Profile::getVersionCode() const {
    return JavaSide::current().getVersionCode();
}

int Profile::str2LoginType(std::string_view text) {
    for (const auto& [name, type] : kLoginTypes)
        if (name == text) return type;
    logLine("wrong login type : %s", std::string(text).c_str());
    return LoginType::Any;
}

Platform Profile::str2Platform(std::string_view text) {
    if (text == "win32") return Platform::Win32;
    if (text == "android") return Platform::Android;
    if (text == "ios") return Platform::Ios;
    // "all" is a valid word for `Any`, so it is not logged.
    if (text != "all") logLine("wrong platform text : %s", std::string(text).c_str());
    return Platform::Any;
}

// Returns a copy made under the lock. A reference would let another thread change the text while
// the caller reads it.
std::string Profile::SharedText::get() const {
    const std::scoped_lock lock(m_mutex);
    return m_text;
}

void Profile::SharedText::set(std::string text) {
    const std::scoped_lock lock(m_mutex);
    m_text = std::move(text);
}
