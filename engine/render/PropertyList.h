/// A dictionary read from a ".plist" file: texts, numbers, flags and further dictionaries by key.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PropertyList {
    std::string key;
    std::string value;                 ///< as written; "true" or "false" for a flag
    std::vector<PropertyList> entries; ///< of a dictionary, in file order

    /// The file's top dictionary. A missing or damaged file is logged and gives none.
    static std::optional<PropertyList> read(const std::string& fileName);

    /// An empty entry when the key is absent.
    const PropertyList& operator[](std::string_view name) const;
    /// `fallback` unless the value is a finite number.
    float number(float fallback = 0) const;
};
