#include "engine/backend/Speaker.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <unordered_map>

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;

/// Decoded files by path. A file that failed stays as a null entry, so that it is logged once.
template <class Sound>
using Sounds = std::unordered_map<std::string, std::shared_ptr<Sound>>;

template <class Sound>
Sound* load(Sounds<Sound>& sounds, const std::string& path, Sound* (*open)(const char*), void (*close)(Sound*)) {
    const auto [entry, isNew] = sounds.try_emplace(path);
    if (!isNew) return entry->second.get();
    if (Sound* sound = open(path.c_str()))
        entry->second.reset(sound, close);
    else
        logLine("bad sound: %s: %s", path.c_str(), Mix_GetError());
    return entry->second.get();
}

class Speaker final : public AudioDevice {
public:
    ~Speaker() override {
        m_playing.clear();
        m_effects.clear();
        m_tracks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void loadEffect(const std::string& path) override { effect(path); }
    void unloadEffect(const std::string& path) override {
        // A click that closes its screen unloads itself; it is kept until its channel is used again.
        m_effects.erase(path);
    }
    void playEffect(const std::string& path, bool loop) override {
        Mix_Chunk* chunk = effect(path);
        const int channel = chunk ? Mix_PlayChannel(-1, chunk, loop ? -1 : 0) : -1;
        if (channel >= 0) m_playing[channel] = loop ? nullptr : m_effects[path];
    }

    void loadMusic(const std::string& path) override { track(path); }
    void playMusic(const std::string& path, bool loop) override {
        Mix_HaltMusic();
        m_currentTrack = path;
        if (Mix_Music* music = track(path)) Mix_PlayMusic(music, loop ? -1 : 1);
    }
    void stopMusic(bool releaseData) override {
        Mix_HaltMusic();
        if (releaseData) m_tracks.erase(m_currentTrack);
    }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    bool hasMusicEnded() const override { return !Mix_PlayingMusic(); }

private:
    Mix_Chunk* effect(const std::string& path) { return load(m_effects, path, Mix_LoadWAV, Mix_FreeChunk); }
    Mix_Music* track(const std::string& path) { return load(m_tracks, path, Mix_LoadMUS, Mix_FreeMusic); }

    Sounds<Mix_Chunk> m_effects;
    std::unordered_map<int, std::shared_ptr<Mix_Chunk>> m_playing; ///< by channel
    Sounds<Mix_Music> m_tracks;
    std::string m_currentTrack;
};

} // namespace

std::unique_ptr<AudioDevice> openSpeaker() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0
        || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        logLine("no sound: %s", SDL_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(kEffectChannels);
    return std::make_unique<Speaker>();
}
