/*
 * Turns plist XML into a tree of keyed entries that callers query by name. The reader parses the
 * whole text, finds the top dictionary and converts it recursively, copying every string, so the
 * result doesn't depend on the XML document. Lookups and number conversion give defaults instead
 * of failing, so callers can chain them without checks.
 */
#include "engine/render/PropertyList.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>

namespace {

std::string textOf(const TiXmlElement& element) {
    return element.GetText() ? element.GetText() : "";
}

PropertyList readEntry(std::string key, const TiXmlElement& element) {
    const std::string_view kind = element.Value();
    // A flag has no text, so its element name becomes the value: key "on" followed by an empty
    // true element gives value "true".
    PropertyList entry{std::move(key), kind == "true" || kind == "false" ? std::string(kind) : textOf(element), {}};
    for (auto* name = element.FirstChildElement("key"); name; name = name->NextSiblingElement("key"))
        if (const auto* value = name->NextSiblingElement()) entry.entries.push_back(readEntry(textOf(*name), *value));
    return entry;
}

} // namespace

std::optional<PropertyList> PropertyList::read(const std::string& fileName) {
    const auto text = files::read(fileName);
    if (!text) return std::nullopt;
    // The byte order mark is skipped by hand, since parsing byte by byte would take it for
    // content.
    TiXmlDocument document;
    // Byte by byte: in its UTF-8 mode the parser steps over the end of a file that is cut inside a character.
    document.Parse(text->c_str() + (text->starts_with("\xEF\xBB\xBF") ? 3 : 0), nullptr, TIXML_ENCODING_LEGACY);
    const TiXmlElement* top = TiXmlHandle(&document).FirstChildElement("plist").FirstChildElement("dict").ToElement();
    if (document.Error() || !top) {
        logLine("bad property list: %s", fileName.c_str());
        return std::nullopt;
    }
    return readEntry({}, *top);
}

// The first of duplicate keys wins. A found entry lives only as long as this list.
const PropertyList& PropertyList::operator[](std::string_view name) const {
    static const PropertyList absent;
    const auto found = std::ranges::find(entries, name, &PropertyList::key);
    return found == entries.end() ? absent : *found;
}

float PropertyList::number(float fallback) const {
    const auto parsed = parseNumber<float>(value);
    return parsed && std::isfinite(*parsed) ? *parsed : fallback;
}
