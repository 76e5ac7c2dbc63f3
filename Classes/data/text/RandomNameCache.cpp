/*
 * Loads given names and surnames into two lists and joins a random one of each into a nickname.
 */
#include "data/text/RandomNameCache.h"

#include "data/settings/Profile.h"
#include "yk/util/Utils.h"

namespace {

bool appendName(const XmlElement& xml, std::vector<std::string>& names) {
    const auto name = xml.attribute("text");
    if (name) names.emplace_back(*name);
    // A missing attribute adds no name and is reported to the caller as a failure.
    return name.has_value();
}

} // namespace

void RandomNameCache::unload() {
    m_givenNames.clear();
    m_surnames.clear();
}

bool RandomNameCache::read(const XmlElement& root) {
    return root.forEachChild(nullptr, [this](const XmlElement& xml) {
        if (xml.name() == "random_name") return appendName(xml, m_givenNames);
        if (xml.name() == "random_surname") return appendName(xml, m_surnames);
        return true;
    });
}

std::string RandomNameCache::getRandomName() const {
    const std::string givenName = Utils::randomElement(m_givenNames);
    const std::string surname = Utils::randomElement(m_surnames);
    // "Ada" and "Stone" give "AdaStone" in English and "StoneAda" in any other language, with no
    // space between.
    return Profile::getInstance()->getLanguage() == Language::English ? givenName + surname : surname + givenName;
}
