/*
 * Passes sound and music calls on to the device with the file name resolved to a path, or notes
 * them in a list when there is none. Whether music is playing, paused or stopped is tracked here
 * either way, and only the natural end of a track is asked of the device.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace {

constexpr std::size_t kMaxRecordedCalls = 4096;

std::optional<std::string> findSound(const std::string& fileName) {
    auto path = files::resolve(fileName);
    if (!path) logLine("missing sound: %s", fileName.c_str());
    return path;
}

} // namespace

Audio& Audio::shared() {
    static Audio audio;
    return audio;
}

void Audio::end() {
    m_device.reset();
    m_music = MusicState::Stopped;
}

void Audio::preloadEffect(const std::string& fileName) {
    record("preloadEffect", fileName);
    if (const auto path = findSound(fileName); path && m_device) m_device->loadEffect(*path);
}

// Does not go through findSound, so unloading a missing file logs nothing.
void Audio::unloadEffect(const std::string& fileName) {
    record("unloadEffect", fileName);
    if (const auto path = files::resolve(fileName); path && m_device) m_device->unloadEffect(*path);
}

void Audio::playEffect(const std::string& fileName, bool loop) {
    record("playEffect", fileName);
    if (const auto path = findSound(fileName); path && m_device) m_device->playEffect(*path, loop);
}

void Audio::preloadMusic(const std::string& fileName) {
    record("preloadMusic", fileName);
    if (const auto path = findSound(fileName); path && m_device) m_device->loadMusic(*path);
}

void Audio::playMusic(const std::string& fileName, bool loop) {
    record(loop ? "loopMusic" : "playMusic", fileName);
    // Set before the file is looked up, so without a device a missing track still counts as
    // playing.
    m_music = MusicState::Playing;
    const auto path = findSound(fileName);
    if (!m_device) return;
    // A missing track must still silence the one before it.
    if (path)
        m_device->playMusic(*path, loop);
    else
        m_device->stopMusic(false);
}

void Audio::stopMusic(bool releaseData) {
    record(releaseData ? "stopAndReleaseMusic" : "stopMusic");
    m_music = MusicState::Stopped;
    if (m_device) m_device->stopMusic(releaseData);
}

void Audio::pauseMusic() {
    record("pauseMusic");
    changePause(MusicState::Playing, MusicState::Paused);
}

void Audio::resumeMusic() {
    record("resumeMusic");
    changePause(MusicState::Paused, MusicState::Playing);
}

bool Audio::isMusicPlaying() const {
    return m_music == MusicState::Playing && !(m_device && m_device->hasMusicEnded());
}

std::vector<std::string> Audio::getPlayedEffects() const {
    // The trailing space is cut off with the rest, which leaves "click.mp3" of "playEffect
    // click.mp3".
    constexpr std::string_view kPrefix = "playEffect ";
    std::vector<std::string> names;
    for (const std::string& call : m_calls)
        if (call.starts_with(kPrefix)) names.push_back(call.substr(kPrefix.size()));
    return names;
}

void Audio::record(const char* call, const std::string& fileName) {
    if (m_device) return;
    // At 4096 calls the oldest 2048 go together, so the rest are not shifted down at every call.
    if (m_calls.size() == kMaxRecordedCalls) m_calls.erase(m_calls.begin(), m_calls.begin() + kMaxRecordedCalls / 2);
    // The brackets join the space to the name first; `call + ' '` would move the pointer instead.
    m_calls.push_back(fileName.empty() ? call : call + (' ' + fileName));
}

// Acts only from the state `from`, so resuming stopped music or pausing twice changes nothing.
void Audio::changePause(MusicState from, MusicState to) {
    if (m_music != from) return;
    m_music = to;
    if (m_device) m_device->setMusicPaused(to == MusicState::Paused);
}
