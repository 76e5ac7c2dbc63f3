/*
 * Reads a help page from an XML file into a title and a list of items in file order. Each known
 * element name selects the item type that its attribute fills.
 */
#include "data/text/Help.h"

#include "data/XmlElement.h"
#include "yk/util/Utils.h"

namespace {

template <class Item>
bool appendItem(std::vector<HelpItem>& items, std::optional<std::string_view> content) {
    // The attribute is copied because the file's text lives only as long as the call to init.
    if (content) items.emplace_back(Item{std::string(*content)});
    return content.has_value();
}

} // namespace

bool Help::init(const std::string& fileName) {
    const auto readPage = [this](const XmlElement& root) {
        return root.require("title", m_title)
               && root.forEachChild(nullptr, [this](const XmlElement& child) { return readItem(child); });
    };
    const auto text = Utils::getFileData(fileName);
    return (text && XmlElement::parse(*text, readPage)) || failedToInit("Help");
}

bool Help::readItem(const XmlElement& xml) {
    if (xml.name() == "help_text") return appendItem<HelpItemText>(m_items, xml.attribute("content"));
    if (xml.name() == "help_title") return appendItem<HelpItemTitle>(m_items, xml.attribute("content"));
    if (xml.name() == "help_image") return appendItem<HelpItemImage>(m_items, xml.attribute("image_name"));
    // An element of another name is passed over without making the page incomplete.
    return true;
}
