#pragma once
/// Reads the manifests of art and sound: one line for a file, `name size recipe arguments + recipe arguments ...`.
/// The format is described in docs/art.md.

#include "tools/content/Source.h"

#include <map>

namespace content {

/// One use of a recipe. A recipe that a `define` line made has no code of its own, only parts.
struct Layer {
    std::string recipe;
    std::vector<std::string> values;
    std::map<std::string, std::string> options;
    std::vector<Layer> parts;
};

/// One file, or one frame of a sheet.
struct Entry {
    std::string name;
    std::string size;
    std::vector<Layer> layers;
    std::string sheet;       ///< the ".plist" that holds this frame; empty for a file of its own
    double progress = 0;     ///< 0 for the first name of a range, 1 for the last
    bool translated = false; ///< names a string row, so there is one for each language
    std::string where;
};

/// The entries of a manifest, with ranges and defined recipes expanded. The ".recipes" files beside it are read first.
std::vector<Entry> readManifest(const Path& file, Problems& problems);

/// The name of the picture that holds a sheet's frames.
std::string sheetTextureName(const std::string& sheet);

} // namespace content
