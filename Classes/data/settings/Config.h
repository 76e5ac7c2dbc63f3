#pragma once
/// What is fixed when the app is built: the update server's address and the languages on offer.

#include "data/DefinitionTable.h"
#include "data/settings/Profile.h"

/// One entry of the language list.
class LanguageSupport final : public Object {
public:
    static constexpr const char* kLabel = "language_support";

    bool init(const XmlElement& xml);

    Language getID() const { return static_cast<Language>(m_id); }
    /// The language's name in that language.
    const std::string& getText() const { return m_text; }

private:
    int m_id = -1;
    std::string m_text;
};

class Config final : public DefinitionTable<Config> {
public:
    Config() : DefinitionTable("config.xml", "Config") {}

    void unload() override;

    const std::string& getUpdateServerIp() const { return m_updateServerIp; }
    int getUpdateServerPort() const { return m_updateServerPort; }
    const std::vector<Ref<LanguageSupport>>& getLanguageSupportArray() const { return m_languages; }

private:
    bool read(const XmlElement& root) override;

    std::string m_updateServerIp;
    int m_updateServerPort = 0;
    std::vector<Ref<LanguageSupport>> m_languages;
};
