#pragma once
/// The words that may not appear in what a player types.

#include "data/DefinitionTable.h"

/// A text is judged piece by piece between its spaces, and case counts. An ASCII piece is banned only as a whole; any
/// other piece may be a sentence of a language without spaces, so a banned word is found anywhere in it.
class BanWordCache final : public DefinitionTable<BanWordCache> {
public:
    BanWordCache() : DefinitionTable("ban_words.xml", "ban_word") {}

    void unload() override { m_words.clear(); }

    /// Longest first.
    const std::vector<std::string>& getBanWordArray() const { return m_words; }

    bool containBanWord(std::string_view text) const;
    /// Overwrites each byte of a banned word with "*".
    std::string pacifyText(std::string_view text) const;

private:
    bool read(const XmlElement& root) override;
    bool maskPiece(std::string& piece) const;

    std::vector<std::string> m_words;
};
