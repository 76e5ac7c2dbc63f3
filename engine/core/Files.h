#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Finding, reading and replacing files. Folder paths end in "/". Main thread only.
namespace files {

/// The folder of the packaged content.
void setResourceRoot(const std::string& folder);
const std::string& resourceRoot();

/// The folder for settings, saved accounts and downloads.
void setWritablePath(const std::string& folder);
const std::string& writablePath();

/// The folders in which names are looked up, in order. A relative entry lies under the resource root, and the root
/// itself is appended when it is absent.
void setSearchPaths(const std::vector<std::string>& folders);
const std::vector<std::string>& searchPaths();

/// The path of the first file of that name along the search paths; an absolute name is taken as it is.
std::optional<std::string> resolve(const std::string& name);
/// Makes `resolve` look again for the names that it has found before.
void forgetResolvedNames();

enum class IfMissing { Log, StaySilent };

/// All bytes of the file that `resolve` finds.
std::optional<std::string> read(const std::string& name, IfMissing ifMissing = IfMissing::Log);

enum class Access { Everyone, OwnerOnly };

/// Writes a file whole or not at all, making its folders first. A failure is logged and leaves the old file.
[[nodiscard]] bool replace(const std::string& path, std::string_view bytes, Access access = Access::Everyone);

/// Whether a name from outside stays inside the folder that it is appended to: not empty, not absolute, no "..".
bool staysInsideFolder(std::string_view name);

} // namespace files
