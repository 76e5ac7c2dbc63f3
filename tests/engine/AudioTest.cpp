/*
 * Drives the shared Audio object first without a device and then with SDL's dummy driver, and
 * reads the outcome from its state, its list of played effects and the log. Both tests work on the
 * same object.
 */
#include "engine/audio/Audio.h"

#include "engine/backend/Speaker.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

TEST(Audio, WithoutADeviceItKeepsStateAndRecordsTheCalls) {
    Audio& audio = Audio::shared();
    // With no music chosen yet there is nothing to resume, so this must not count as playing.
    audio.resumeMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic("theme.mp3", true);
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());

    audio.playEffect("click.mp3");
    EXPECT_THAT(audio.getPlayedEffects(), testing::ElementsAre("click.mp3"));
    EXPECT_TRUE(sandbox::logged("missing sound: click.mp3"));
}

TEST(Audio, AForeignFileOrAMissingDeviceMeansSilence) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(openSpeaker());

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio& audio = Audio::shared();
    audio.setDevice(openSpeaker());
    // Both files exist but hold no sound, so the failure comes from decoding and the log says bad,
    // not missing.
    sandbox::writeDataFile("click.mp3", "<html>not found</html>");
    sandbox::writeDataFile("theme.mp3", "");
    audio.playEffect("click.mp3");
    audio.unloadEffect("click.mp3");
    audio.playMusic("theme.mp3", true);
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.stopMusic(true);
    audio.end();
    EXPECT_TRUE(sandbox::logged("bad sound: " + sandbox::dataFolder() + "click.mp3"));
    EXPECT_TRUE(sandbox::logged("bad sound: " + sandbox::dataFolder() + "theme.mp3"));
}

} // namespace
