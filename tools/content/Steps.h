#pragma once
/// The steps of the build. Each reads part of the content folder and writes its files under the resource root.

#include "tools/content/Source.h"

namespace content {

/// The string tables, the definitions and the help pages.
void buildTexts(const Path& contentFolder, const Path& root, Problems& problems);
/// The pictures, sheets and particle files of one ".art" manifest. Returns the files of string rows that it read.
std::vector<Path> buildArt(const Path& manifest, const Path& root, Problems& problems);
/// The sounds and music of one ".sound" manifest.
void buildSound(const Path& manifest, const Path& root, Problems& problems);
/// Finds the names that are given twice, which the steps above cannot see: each knows only its own files.
void checkNames(const Path& contentFolder, Problems& problems);

} // namespace content
