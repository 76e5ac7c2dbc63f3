/// The computer's sound output.
#pragma once

#include "engine/audio/Audio.h"

#include <memory>

/// Null, with a log line, when there is no audio device.
std::unique_ptr<AudioDevice> openSpeaker();
