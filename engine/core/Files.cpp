/*
 * Looks names up along an ordered list of folders, reads the files found and replaces files
 * through a temporary neighbour. All state sits in one Folders object. Found paths are remembered
 * there and dropped together when the search paths change or a file is replaced. The resource root
 * has to be set before the search paths, since relative entries are joined to it at once and
 * setting it resets the list.
 */
#include "engine/core/Files.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unordered_map>

namespace files {
namespace {

namespace fs = std::filesystem;

struct Folders {
    std::string resourceRoot = "./";
    std::string writable = "./";
    std::vector<std::string> searched{resourceRoot};
    std::unordered_map<std::string, std::string> resolved;
};

/// Never destroyed: a destructor may still save a file while the process ends.
Folders& folders() {
    static auto* state = new Folders;
    return *state;
}

std::string withSlash(std::string folder) {
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

std::string absoluteFolder(const std::string& folder) {
    std::error_code ignored;
    return withSlash(fs::absolute(folder, ignored));
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool writeAndSync(const std::string& path, std::string_view bytes, Access access) {
    // O_EXCL insists on a new file, so the mode given here takes effect; an existing file would
    // keep its old one.
    const int file =
        open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, access == Access::OwnerOnly ? 0600 : 0666);
    if (file < 0) return false;
    // A write may take fewer bytes than asked or be interrupted by a signal; the loop goes on with
    // what is left.
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    // Synced before replace renames it, so that a crash does not leave the final name on data that
    // never reached the disk.
    const bool complete = bytes.empty() && fsync(file) == 0;
    return close(file) == 0 && complete;
}

} // namespace

void setResourceRoot(const std::string& folder) {
    folders().resourceRoot = absoluteFolder(folder);
    setSearchPaths({});
}

const std::string& resourceRoot() {
    return folders().resourceRoot;
}

void setWritablePath(const std::string& folder) {
    folders().writable = absoluteFolder(folder);
}

const std::string& writablePath() {
    return folders().writable;
}

void setSearchPaths(const std::vector<std::string>& entries) {
    std::vector<std::string> searched;
    searched.reserve(entries.size() + 1);
    for (const std::string& entry : entries)
        searched.push_back(withSlash(entry.starts_with('/') ? entry : resourceRoot() + entry));
    // With the root /data/, the entry mods gives /data/mods/ and then /data/.
    if (std::ranges::find(searched, resourceRoot()) == searched.end()) searched.push_back(resourceRoot());
    folders().searched = std::move(searched);
    forgetResolvedNames();
}

const std::vector<std::string>& searchPaths() {
    return folders().searched;
}

std::optional<std::string> resolve(const std::string& name) {
    if (name.starts_with('/')) return isFile(name) ? std::optional(name) : std::nullopt;
    auto& resolved = folders().resolved;
    if (const auto known = resolved.find(name); known != resolved.end()) return known->second;
    // Only hits are remembered, so a file that turns up later is still found. A remembered path is
    // returned without looking at the disk again.
    for (const std::string& folder : searchPaths())
        if (isFile(folder + name)) return resolved[name] = folder + name;
    return std::nullopt;
}

void forgetResolvedNames() {
    folders().resolved.clear();
}

std::optional<std::string> read(const std::string& name, IfMissing ifMissing) {
    if (const auto path = resolve(name)) {
        std::ifstream file(*path, std::ios::binary | std::ios::ate);
        // Opened at its end, the file tells its size as its position. An empty file gives an empty
        // string, not nullopt.
        std::string bytes(file ? static_cast<size_t>(file.tellg()) : 0, '\0');
        if (file.seekg(0).read(bytes.data(), std::ssize(bytes))) return bytes;
        logLine("cannot read file %s", path->c_str());
    } else if (ifMissing == IfMissing::Log) {
        logLine("file %s not found", name.c_str());
    }
    return std::nullopt;
}

bool replace(const std::string& path, std::string_view bytes, Access access) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    // Lies beside the old file, so that the rename stays in one folder and swaps the two in one
    // step.
    const std::string temporary = path + ".partial";
    unlink(temporary.c_str());
    if (!writeAndSync(temporary, bytes, access) || rename(temporary.c_str(), path.c_str()) != 0) {
        logLine("cannot write file %s: %s", path.c_str(), std::strerror(errno));
        unlink(temporary.c_str());
        return false;
    }
    forgetResolvedNames(); // the new file may hide one further down the search paths
    return true;
}

bool staysInsideFolder(std::string_view name) {
    if (name.empty() || name.starts_with('/') || name.find('\0') != name.npos) return false;
    // Compares whole components: a/../b is refused, a..b passes.
    return std::ranges::none_of(fs::path(name), [](const fs::path& component) { return component == ".."; });
}

} // namespace files
