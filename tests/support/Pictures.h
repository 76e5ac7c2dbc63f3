/// Small images made on the spot, for tests that need no generated content, and a way to ask what a pixel shows.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <functional>
#include <string>

class Texture;

namespace pictures {

// 0xAARRGGBB, as in a Bitmap.
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

/// The colour at x and y, counted from the top-left corner.
using Painter = std::function<std::uint32_t(int x, int y)>;

Bitmap paint(int width, int height, const Painter& painter);
/// Writes an opaque PNG into the data folder, white unless a painter is given.
void write(const std::string& name, int width, int height, const Painter& painter = {});
/// Writes it and loads it into the texture cache.
Texture* load(const std::string& name, int width, int height, const Painter& painter = {});

/// The pixel of a screenshot whose lower-left corner is at x and y, counted like the scene: y up.
inline std::uint32_t pixel(const Bitmap& shot, int x, int y) {
    return shot.at(x, shot.height - 1 - y);
}

} // namespace pictures
