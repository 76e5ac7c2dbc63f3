/*
 * Turns colour text into Rgba values. parseColour peels off a trailing opacity and calls itself on
 * the rest, then tries a hex code and last the table of names; text that fits none of these gives
 * an empty optional.
 */
#include "tools/content/Palette.h"

#include <cstdlib>
#include <map>

namespace content {
namespace {

using namespace palette;

const std::map<std::string, Rgba> kNamedColours = {
    {"none", kNone},
    {"white", kWhite},
    {"black", kBlack},
    {"ink", kInk},
    // Panels
    {"night", Rgba::hex(0x1b2232)},
    {"slate", Rgba::hex(0x303c54)},
    {"leather", Rgba::hex(0x523624)},
    {"parchment", Rgba::hex(0xefdfb9)},
    {"cream", Rgba::hex(0xfbf2d9)},
    // Metals
    {"gold", kGold},
    {"bronze", Rgba::hex(0xb4854a)},
    {"silver", Rgba::hex(0xcdd5de)},
    {"iron", Rgba::hex(0x727c8b)},
    // Accents
    {"red", Rgba::hex(0xc93a32)},
    {"wine", Rgba::hex(0x7c2230)},
    {"orange", Rgba::hex(0xee8427)},
    {"green", Rgba::hex(0x4a9a38)},
    {"teal", Rgba::hex(0x2aa79c)},
    {"blue", Rgba::hex(0x3572c0)},
    {"sky", Rgba::hex(0x86cdf5)},
    {"purple", Rgba::hex(0x8750c4)},
    {"pink", Rgba::hex(0xe677a6)},
    {"gray", Rgba::hex(0x85858b)},
    {"lamp", kLamp},
    // The land and what is built on it
    {"grass", kGrass},
    {"leaf", kLeaf},
    {"earth", kEarth},
    {"soil", Rgba::hex(0x7a5535)},
    {"water", Rgba::hex(0x4ba3d4)},
    {"wood", kWood},
    {"stone", kStone},
    {"plaster", Rgba::hex(0xf3e6c8)},
    {"clay", Rgba::hex(0xc9583a)},
    {"straw", Rgba::hex(0xe3bb52)},
    {"skin", Rgba::hex(0xf0c098)},
};

} // namespace

std::optional<Rgba> parseColour(const std::string& text) {
    // Cutting at the last slash lets opacities multiply: "gold/50/50" is "gold/50" at 50 percent,
    // so its alpha is 0.5 * 0.5 = 0.25.
    if (const size_t slash = text.rfind('/'); slash != std::string::npos) {
        const auto colour = parseColour(text.substr(0, slash));
        return colour ? std::optional(colour->faded(std::atoi(text.c_str() + slash + 1) / 100.0)) : std::nullopt;
    }
    // Length and digits are checked first, so strtoul sees exactly six hex digits. "#ff8000"
    // becomes red 1, green 128 / 255 and blue 0.
    if (text.size() == 7 && text[0] == '#'
        && text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
        return Rgba::hex(unsigned(std::strtoul(text.c_str() + 1, nullptr, 16)));
    }
    const auto found = kNamedColours.find(text);
    return found == kNamedColours.end() ? std::nullopt : std::optional(found->second);
}

} // namespace content
