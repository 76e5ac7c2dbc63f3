/*
 * Reads the XML definition files into Element trees and keeps them until the process ends. open
 * sets the folder and has to come first, because file stores what it gets on the first request,
 * even an empty tree after a failure, and does not read that name again. The pointers that the
 * lookups return lead into these stored trees. writeAddresses loads the XML documents afresh
 * instead, so that it can save them with nothing but the ports changed.
 */
#include "standin/core/Tables.h"

#include "standin/core/Text.h"

#include <tinyxml.h>

#include <algorithm>
#include <filesystem>

namespace standin {
namespace {

std::filesystem::path s_folder;

bool load(TiXmlDocument& document, std::string_view name) {
    const std::string path = s_folder / name;
    if (document.LoadFile(path.c_str(), TIXML_ENCODING_UTF8) && document.RootElement()) return true;
    logLine("cannot read " + path + ": " + document.ErrorDesc());
    return false;
}

Element convert(const TiXmlElement& xml) {
    Element element;
    element.name = xml.Value();
    for (const TiXmlAttribute* attribute = xml.FirstAttribute(); attribute; attribute = attribute->Next())
        element.attributes.emplace(attribute->Name(), attribute->Value());
    // Leaves the id at kNone when the attribute is missing or not a number.
    xml.QueryIntAttribute("id", &element.id);
    for (const TiXmlElement* child = xml.FirstChildElement(); child; child = child->NextSiblingElement())
        element.children.push_back(convert(*child));
    return element;
}

} // namespace

const std::string& Element::text(std::string_view attribute) const {
    // Static, because a reference to it is returned.
    static const std::string kEmpty;
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? kEmpty : found->second;
}

Amount Element::number(std::string_view attribute) const {
    return toNumber(text(attribute)).value_or(0);
}

std::vector<Amount> Element::numbers(std::string_view attribute) const {
    std::vector<Amount> list;
    // An entry that is not a number counts as 0 and keeps its place, so the indexes of the others
    // still fit: 10, x, 30 gives 10, 0, 30.
    for (std::string& piece : split(text(attribute), ',')) {
        std::erase(piece, ' ');
        list.push_back(toNumber(piece).value_or(0));
    }
    return list;
}

Amount Element::numberAt(std::string_view attribute, Amount index) const {
    const std::vector<Amount> list = numbers(attribute);
    // clamp must not be given an empty range, hence the check. In the list 5,10,20 an index of 7
    // gives 20 and -1 gives 5.
    return list.empty() ? 0 : list[std::clamp<Amount>(index, 0, std::ssize(list) - 1)];
}

std::vector<const Element*> Element::all(std::string_view childName) const {
    std::vector<const Element*> found;
    for (const Element& child : children)
        if (child.name == childName) found.push_back(&child);
    return found;
}

const Element* Element::find(std::string_view childName, int childId) const {
    for (const Element& child : children)
        if (child.id == childId && child.name == childName) return &child;
    return nullptr;
}

// The index goes down only at children of the right name: among children a, b, a, index 1 of a is
// the third child.
const Element* Element::at(std::string_view childName, int index) const {
    for (const Element& child : children)
        if (child.name == childName && index-- == 0) return &child;
    return nullptr;
}

bool tables::open(const std::string& folder) {
    std::error_code ignored;
    s_folder = folder;
    if (is_directory(s_folder / "definitions", ignored)) s_folder /= "definitions";
    return !game().name.empty() && !servers().empty();
}

const Element& tables::file(std::string_view name) {
    // A map does not move its entries, so references handed out earlier survive the loading of
    // further files.
    static std::map<std::string, Element, std::less<>> s_files;
    if (const auto found = s_files.find(name); found != s_files.end()) return found->second;
    TiXmlDocument document;
    return s_files[std::string(name)] = load(document, name) ? convert(*document.RootElement()) : Element();
}

const Element* tables::level(int id) {
    for (const Element& campaign : campaigns().children)
        if (const Element* found = campaign.find("level", id)) return found;
    return nullptr;
}

std::vector<const Element*> tables::itemsOfType(std::string_view type) {
    std::vector<const Element*> found = items().all("item");
    std::erase_if(found, [&](const Element* candidate) { return candidate->text("type") != type; });
    return found;
}

// In file order, by which the network loop and writeAddresses pair servers with ports.
std::vector<const Element*> tables::servers() {
    return file("server_list.xml").all("server_info");
}

bool tables::writeAddresses(const std::string& folder, int updatePort, const std::vector<int>& gamePorts) {
    TiXmlDocument config;
    TiXmlDocument list;
    if (!load(config, "config.xml") || !load(list, "server_list.xml")) return false;
    config.RootElement()->SetAttribute("update_server_port", updatePort);
    // Ports are handed out by position, so gamePorts must not be longer than the list of
    // server_info elements.
    TiXmlElement* server = list.RootElement()->FirstChildElement("server_info");
    for (const int port : gamePorts) {
        server->SetAttribute("port", port);
        server = server->NextSiblingElement("server_info");
    }
    // The error can be ignored, because without the folder the saving below fails and gives false.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return config.SaveFile((folder + "/config.xml").c_str()) && list.SaveFile((folder + "/server_list.xml").c_str());
}

} // namespace standin
