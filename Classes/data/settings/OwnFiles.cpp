#include "data/settings/OwnFiles.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

namespace own_files {
namespace {

/// What a name touches directly in the folder, in lower case because some file systems do not tell the cases apart.
std::string topEntry(std::string_view name) {
    std::string entry = *std::filesystem::path(name).lexically_normal().begin();
    for (char& letter : entry) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return entry;
}

/// A file's companions, such as the temporary copy that replaces it, have its name and a further extension.
bool isOwn(const std::string& entry) {
    const auto isFileOrCompanion = [&](const std::string& own) { return entry == own || entry.starts_with(own + '.'); };
    return entry == kHostFolder
           || std::ranges::any_of(std::array{kAccounts, kAccountsKey, kLog, Settings::kFileName}, isFileOrCompanion);
}

} // namespace

bool admitsDownload(std::string_view name) {
    if (files::staysInsideFolder(name) && !isOwn(topEntry(name))) return true;
    logLine("refused the file name \"%s\": no download may go there", std::string(name).c_str());
    return false;
}

} // namespace own_files
