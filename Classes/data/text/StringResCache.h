#pragma once
/// The texts of the chosen language by key, and the loading tips. The search path decides which language is read.

#include "data/DefinitionTable.h"
#include "engine/core/Text.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class StringResCache final : public DefinitionTable<StringResCache> {
public:
    StringResCache() : DefinitionTable("stringsRes.xml", "StringRes") {}

    void unload() override;

    /// Empty for an unknown key.
    static std::string getText(std::string_view key);
    /// For the keys that definition files name: an unknown one is logged as well.
    static std::string getTextByResName(std::string_view key);
    /// Empty when there are no tips.
    static std::string getRandomTip();

    const std::unordered_map<std::string, std::string>& getStringDic() const { return m_texts; }
    const std::vector<std::string>& getTipArray() const { return m_tips; }

private:
    bool read(const XmlElement& root) override;

    std::unordered_map<std::string, std::string> m_texts;
    std::vector<std::string> m_tips;
};

/// The text of a key that ought to exist: an unknown one is logged.
inline std::string tr(std::string_view key) {
    return StringResCache::getTextByResName(key);
}

/// The text of a key, used as a format for the arguments.
template <class First, class... Rest>
std::string tr(std::string_view key, const First& first, const Rest&... rest) {
    return formatText(tr(key), first, rest...);
}
