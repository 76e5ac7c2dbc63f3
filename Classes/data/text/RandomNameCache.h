#pragma once
/// The given names and surnames from which nicknames are proposed.

#include "data/DefinitionTable.h"

class RandomNameCache final : public DefinitionTable<RandomNameCache> {
public:
    RandomNameCache() : DefinitionTable("random_name.xml", "random_name") {}

    void unload() override;

    const std::vector<std::string>& getRandomNameArray() const { return m_givenNames; }
    const std::vector<std::string>& getRandomSurnameArray() const { return m_surnames; }
    /// A given name and a surname, in the order of the chosen language. An empty list contributes nothing.
    std::string getRandomName() const;

private:
    bool read(const XmlElement& root) override;

    std::vector<std::string> m_givenNames;
    std::vector<std::string> m_surnames;
};
