/*
 * Loads the banned words and finds or masks them in a text. The text is split at spaces, and both
 * public checks run each piece through the same masking step, which changes the piece in place and
 * tells whether it found anything.
 */
#include "data/text/BanWordCache.h"

#include "yk/util/Utils.h"

#include <algorithm>

bool BanWordCache::read(const XmlElement& root) {
    const bool isComplete = root.forEachChild("ban_word", [this](const XmlElement& xml) {
        const auto word = xml.attribute("text");
        if (word && !word->empty()) m_words.emplace_back(*word); // an empty word would be found in every name
        return word.has_value();
    });
    // Among words of one length, the later of the file comes first.
    std::ranges::stable_sort(m_words, {}, &std::string::size);
    // Longer words must be tried first: in a non-ASCII piece, masking "ab" before "abc" would
    // leave the "c" standing.
    std::ranges::reverse(m_words);
    return isComplete;
}

bool BanWordCache::maskPiece(std::string& piece) const {
    const bool isWholeWordOnly = Utils::isAscii(piece);
    bool isBanned = false;
    for (size_t at = 0; at < piece.size(); ++at) {
        if (piece[at] == '*') continue;
        for (const std::string& word : m_words) {
            // With equal lengths a match is possible only at position 0, which makes it a match of
            // the whole piece.
            if (isWholeWordOnly && word.size() != piece.size()) continue;
            if (piece.compare(at, word.size(), word) != 0) continue;
            // The mask is as long as the word, so the piece keeps its size and the position stays
            // valid.
            piece.replace(at, word.size(), word.size(), '*');
            isBanned = true;
        }
    }
    return isBanned;
}

bool BanWordCache::containBanWord(std::string_view text) const {
    std::vector<std::string> pieces = Utils::splitString(text, " ");
    // Only the split copies are masked, and the search ends at the first banned piece.
    return std::ranges::any_of(pieces, [this](std::string& piece) { return maskPiece(piece); });
}

std::string BanWordCache::pacifyText(std::string_view text) const {
    std::string masked;
    for (std::string& piece : Utils::splitString(text, " ")) {
        maskPiece(piece);
        masked += piece + ' ';
    }
    masked.pop_back();
    return masked;
}
