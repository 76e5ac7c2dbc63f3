/// Pictures of the running scene, made without a display. The first call starts the off-screen renderer.
#pragma once

#include "engine/render/Bitmap.h"

#include <string>

/// The director's present picture, `pixelsPerPoint` times the window's size. Empty, with a log line, on failure.
Bitmap takeScreenshot(float pixelsPerPoint = 1);
/// Writes it as a PNG file.
bool saveScreenshot(const std::string& path, float pixelsPerPoint = 1);
