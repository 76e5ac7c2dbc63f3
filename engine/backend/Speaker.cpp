#include "engine/backend/Speaker.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <unistd.h>

#include <cstdio>
#include <functional>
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

/// Runs the call with the standard error going to a file of its own, and answers what it wrote there.
std::string withErrorsSetAside(const std::function<void()>& call) {
    std::fflush(stderr);
    std::FILE* aside = std::tmpfile();
    const int saved = aside ? dup(STDERR_FILENO) : -1;
    if (saved < 0 || dup2(fileno(aside), STDERR_FILENO) < 0) {
        if (saved >= 0) close(saved);
        if (aside) std::fclose(aside);
        call();
        return {};
    }
    call();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::string written;
    std::rewind(aside);
    for (int c; (c = std::fgetc(aside)) != EOF;) written += static_cast<char>(c);
    std::fclose(aside);
    return written;
}

} // namespace

std::unique_ptr<AudioDevice> openSpeaker() {
    // Without a sound card the sound library prints a screenful of its own errors; one line says it all.
    bool isOpen = false;
    const std::string errors = withErrorsSetAside([&] {
        isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0
                 && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    });
    if (!isOpen) {
        logLine("no sound: %s", SDL_GetError());
        std::fprintf(stderr, "No sound device could be opened, so the game runs without sound.\n");
        return nullptr;
    }
    std::fputs(errors.c_str(), stderr);
    Mix_AllocateChannels(kEffectChannels);
    return std::make_unique<Speaker>();
}
