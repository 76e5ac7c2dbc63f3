#pragma once
/// Between the names in the definition files and the enumerations they stand for. Every such enumeration keeps -1 for
/// a name that it does not know.

#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <string_view>

template <class Kind>
struct Named {
    std::string_view name;
    Kind kind;
};

/// `complaint` is logged, with the name in place of its "%s", when the name is not in the list.
template <class Kind, size_t Count>
Kind kindNamed(const Named<Kind> (&names)[Count], std::string_view name, std::string_view complaint) {
    for (const Named<Kind>& entry : names)
        if (entry.name == name) return entry.kind;
    logLine("%s", formatText(complaint, name).c_str());
    return static_cast<Kind>(-1);
}

/// Empty for a kind that is not in the list.
template <class Kind, size_t Count>
std::string nameOfKind(const Named<Kind> (&names)[Count], Kind kind) {
    for (const Named<Kind>& entry : names)
        if (entry.kind == kind) return std::string(entry.name);
    return {};
}
