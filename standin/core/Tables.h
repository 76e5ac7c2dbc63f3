#pragma once
/// The definition files, as plain element trees that the rules consult by attribute name.

#include "standin/core/Codes.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// An absent attribute reads as 0 or empty, so sparse content makes a dull game and not a crash.
struct Element {
    std::string name;
    int id = kNone; ///< The "id" attribute.
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<Element> children;

    const std::string& text(std::string_view attribute) const;
    Amount number(std::string_view attribute) const;
    int integer(std::string_view attribute) const { return static_cast<int>(number(attribute)); }
    std::vector<Amount> numbers(std::string_view attribute) const;
    /// An entry of a comma-separated list; the nearest one when `index` lies outside.
    Amount numberAt(std::string_view attribute, Amount index) const;

    std::vector<const Element*> all(std::string_view childName) const;
    const Element* find(std::string_view childName, int childId) const;
    /// The child of that name at `index`, or null.
    const Element* at(std::string_view childName, int index) const;
};

namespace tables {

/// Sets the folder of the definition files; false when it holds none.
bool open(const std::string& folder);
/// The root of a file, read on first use; empty when the file cannot be read.
const Element& file(std::string_view name);

inline const Element& game() {
    return file("gamedata.xml");
}
inline const Element& buildings() {
    return file("buildings.xml");
}
inline const Element& researches() {
    return file("researches.xml");
}
inline const Element& troops() {
    return file("troops.xml");
}
inline const Element& items() {
    return file("items.xml");
}
inline const Element& gears() {
    return file("gears.xml");
}
inline const Element& crafts() {
    return file("gear_crafts.xml");
}
inline const Element& campaigns() {
    return file("campaigns.xml");
}
inline const Element& events() {
    return file("events.xml");
}
inline const Element& prison() {
    return file("prisoner_param.xml");
}

inline const Element* troop(int id) {
    return troops().find("troop", id);
}
inline const Element* item(int id) {
    return items().find("item", id);
}
inline const Element* gear(int id) {
    return gears().find("gear", id);
}
/// A level of any campaign.
const Element* level(int id);
std::vector<const Element*> itemsOfType(std::string_view type);
std::vector<const Element*> servers();

/// Writes config.xml and server_list.xml into `folder` with the given ports in place of their own.
bool writeAddresses(const std::string& folder, int updatePort, const std::vector<int>& gamePorts);

} // namespace tables
} // namespace standin
