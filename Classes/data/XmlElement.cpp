/*
 * Wraps TinyXML for the definition classes. parse checks the nesting, builds the document and
 * passes its root to a reader; the require overloads then copy attributes into typed fields, and
 * forEachChild walks the children. The document lives only while parse runs, so names and
 * attributes returned as views must be copied to outlast the reader.
 */
#include "data/XmlElement.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "yk/util/Utils.h"

#include <tinyxml.h>

namespace {

template <class Number>
bool readNumber(std::optional<std::string_view> text, Number& field) {
    // A text that is no number leaves the field as it was, yet counts as found; false means only
    // that the attribute is absent.
    if (text) field = parseNumber<Number>(*text).value_or(field);
    return text.has_value();
}

template <class Number>
bool readNumbers(std::optional<std::string_view> text, std::vector<Number>& field) {
    if (!text) return false;
    field.clear();
    // A bad piece becomes 0 instead of being dropped, so later entries keep their index: 5,x,7
    // gives 5, 0, 7.
    for (const std::string& piece : Utils::splitString(*text, ","))
        field.push_back(parseNumber<Number>(piece).value_or(0));
    return true;
}

/// The position of the ">" that ends the tag starting at `start`; one inside a quoted value does not count.
size_t endOfTag(std::string_view text, size_t start) {
    size_t at = text.find_first_of("\"'>", start);
    while (at != text.npos && text[at] != '>') {
        // Looks for the same kind of quote, so an apostrophe within double quotes does not end the
        // value.
        const size_t closingQuote = text.find(text[at], at + 1);
        at = closingQuote == text.npos ? text.npos : text.find_first_of("\"'>", closingQuote + 1);
    }
    return at;
}

/// TinyXML calls itself once for each level, so tens of thousands of them would overflow the stack.
bool nestsTooDeep(std::string_view text) {
    constexpr int kDepthLimit = 200;
    int depth = 0;
    // Markup that is never closed sets the position to npos, from which the next search finds
    // nothing, and the loop ends.
    for (size_t at = text.find('<'); at != text.npos && depth <= kDepthLimit; at = text.find('<', at)) {
        const std::string_view markup = text.substr(at);
        if (markup.starts_with("<!--")) {
            at = text.find("-->", at);
        } else if (markup.starts_with("<![CDATA[")) {
            at = text.find("]]>", at);
        } else if (markup.starts_with("<!") || markup.starts_with("<?") || markup.starts_with("</")) {
            // A stray closing tag must not take the depth below 0, or it would hide a level opened
            // later.
            if (markup[1] == '/' && depth > 0) --depth;
            at = text.find('>', at);
        } else {
            at = endOfTag(text, at);
            // A tag that closes itself adds no level.
            if (at != text.npos && text[at - 1] != '/') ++depth;
        }
    }
    return depth > kDepthLimit;
}

} // namespace

bool failedToInit(const char* label) {
    logLine("%s failed to init", label);
    return false;
}

bool XmlElement::parse(const std::string& text, const Reader& readRoot) {
    if (nestsTooDeep(text)) return false;
    // TinyXML steps over a whole character at a time, so it needs room after one that is cut short.
    const std::string padded = text + std::string(4, '\0');
    TiXmlDocument document;
    document.Parse(padded.c_str(), nullptr, TIXML_ENCODING_UTF8);
    // False can thus mean bad XML, no root, or a reader that refused the contents.
    return !document.Error() && document.RootElement() && readRoot(XmlElement(*document.RootElement()));
}

std::string_view XmlElement::name() const {
    return m_element.Value();
}

std::string XmlElement::text() const {
    // Null when the element does not begin with text.
    const char* text = m_element.GetText();
    return text ? text : "";
}

std::optional<std::string_view> XmlElement::attribute(const char* name) const {
    if (const char* value = m_element.Attribute(name)) return value;
    return std::nullopt;
}

bool XmlElement::require(const char* name, int32_t& field) const {
    return readNumber(attribute(name), field);
}

bool XmlElement::require(const char* name, int64_t& field) const {
    return readNumber(attribute(name), field);
}

bool XmlElement::require(const char* name, float& field) const {
    return readNumber(attribute(name), field);
}

bool XmlElement::require(const char* name, std::string& field) const {
    const auto text = attribute(name);
    if (text) field = *text;
    return text.has_value();
}

bool XmlElement::require(const char* name, bool& field) const {
    // Only 1 counts as true; 2 or a word gives false.
    return require(name, field, [](const std::string& text) { return parseNumber<int>(text) == 1; });
}

bool XmlElement::require(const char* name, std::vector<int32_t>& field) const {
    return readNumbers(attribute(name), field);
}

bool XmlElement::require(const char* name, std::vector<int64_t>& field) const {
    return readNumbers(attribute(name), field);
}

bool XmlElement::require(const char* name, std::vector<float>& field) const {
    return readNumbers(attribute(name), field);
}

bool XmlElement::forEachChild(const char* name, const Reader& read) const {
    for (const TiXmlElement* child = m_element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        const XmlElement element(*child);
        // A null name matches every child. The first refusal ends the walk, but finding no match
        // is a success.
        if ((!name || element.name() == name) && !read(element)) return false;
    }
    return true;
}
