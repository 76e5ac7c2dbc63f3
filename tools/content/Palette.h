#pragma once
/// The game's colours. Recipes derive highlights and shades from these, so the whole look is settled here.

#include <optional>
#include <string>

namespace content {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;

    static constexpr Rgba hex(unsigned rgb) {
        return {(rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0, 1};
    }
    constexpr Rgba mix(Rgba other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a};
    }
    // Light is warm and shade is cool, as under a low sun.
    constexpr Rgba lighter(double t) const { return mix(hex(0xfffbe8), t); }
    constexpr Rgba darker(double t) const { return mix(hex(0x120c1c), t); }
    constexpr Rgba faded(double opacity) const { return {r, g, b, a * opacity}; }
    constexpr bool isVisible() const { return a > 0; }
};

namespace palette {
inline constexpr Rgba kNone{};
inline constexpr Rgba kWhite = Rgba::hex(0xffffff);
inline constexpr Rgba kBlack = Rgba::hex(0x000000);
inline constexpr Rgba kInk = Rgba::hex(0x1d1410);
inline constexpr Rgba kGold = Rgba::hex(0xf0b93a);
inline constexpr Rgba kWood = Rgba::hex(0x8a5a32);
inline constexpr Rgba kStone = Rgba::hex(0xc4bcae);
inline constexpr Rgba kGrass = Rgba::hex(0x7cab48);
inline constexpr Rgba kLeaf = Rgba::hex(0x4c8c3c);
inline constexpr Rgba kEarth = Rgba::hex(0xc2a06a);
inline constexpr Rgba kLamp = Rgba::hex(0xffd970);
} // namespace palette

/// A palette name or "#rrggbb", either with an optional opacity in percent: "gold/40".
std::optional<Rgba> parseColour(const std::string& text);

} // namespace content
