#pragma once
/// Stepping through UTF-8 text by characters. Broken bytes are stepped over, never read past.

#include <cstddef>
#include <string_view>

namespace utf8 {

constexpr bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// Where the character after the one at `at` starts; at most the text's end.
constexpr std::size_t next(std::string_view text, std::size_t at) {
    if (at >= text.size()) return text.size();
    do ++at;
    while (at < text.size() && isContinuation(text[at]));
    return at;
}

/// Where the character before `at` starts; at least 0.
constexpr std::size_t previous(std::string_view text, std::size_t at) {
    while (at > 0 && isContinuation(text[--at])) {
    }
    return at;
}

constexpr int length(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); at = next(text, at)) ++count;
    return count;
}

/// Whether one step of `next` has as many bytes as its first one announces.
constexpr bool isCharacter(std::string_view step) {
    const auto lead = static_cast<unsigned char>(step.front());
    return step.size()
           == (lead < 0x80   ? 1u
               : lead < 0xC2 ? 0u
               : lead < 0xE0 ? 2u
               : lead < 0xF0 ? 3u
               : lead < 0xF5 ? 4u
                             : 0u);
}

} // namespace utf8
