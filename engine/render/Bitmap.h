/// Pixels in main memory.
#pragma once

#include <cstdint>
#include <vector>

/// No texture is wider or taller than this; every renderer we run on can hold it.
constexpr int kMaxTextureSide = 8192;

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; ///< 0xAARRGGBB with premultiplied alpha, the top row first

    Bitmap() = default;
    /// All transparent.
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    bool empty() const { return pixels.empty(); }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
