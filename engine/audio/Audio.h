/// Sound effects and one track of music. Without a device it is silent and keeps a record of the calls instead.
#pragma once

#include <memory>
#include <string>
#include <vector>

/// What makes the sound. Files are given by their full path; one that cannot be decoded is logged and stays silent.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void loadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    virtual void playEffect(const std::string& path, bool loop) = 0;

    virtual void loadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual bool hasMusicEnded() const = 0;
};

class Audio {
public:
    static Audio& shared();

    void setDevice(std::unique_ptr<AudioDevice> device) { m_device = std::move(device); }
    /// Stops everything and closes the device.
    void end();

    void preloadEffect(const std::string& fileName);
    void unloadEffect(const std::string& fileName);
    void playEffect(const std::string& fileName, bool loop = false);

    void preloadMusic(const std::string& fileName);
    void playMusic(const std::string& fileName, bool loop);
    void stopMusic(bool releaseData = false);
    void pauseMusic();
    void resumeMusic();
    /// False while paused.
    bool isMusicPlaying() const;

    /// The latest calls made without a device, oldest first, such as "playEffect click.mp3" or "pauseMusic".
    const std::vector<std::string>& getRecordedCalls() const { return m_calls; }
    /// The file names of the effects played among them.
    std::vector<std::string> getPlayedEffects() const;

private:
    enum class MusicState { Stopped, Playing, Paused };

    void record(const char* call, const std::string& fileName = {});
    void changePause(MusicState from, MusicState to);

    std::unique_ptr<AudioDevice> m_device;
    MusicState m_music = MusicState::Stopped;
    std::vector<std::string> m_calls;
};
