/// The update server: the resource list, its files and the download queue.

#include "standin/core/Control.h"
#include "standin/core/Digest.h"
#include "standin/core/Server.h"
#include "standin/core/Text.h"
#include "standin/modules/Modules.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace standin {
namespace {

// Serves files from memory to a client that compares a digest of its resource list. If the digest
// differs, checkList refuses and its tail sends the current list; the client then fetches files by
// their index in it. List and index both come from namesFor, so they agree as long as the files
// and the language stay the same. While s_waiting is above 0 files are refused, and each poll
// brings it down by one.
struct File {
    std::string bytes;
    int language = kNone; ///< kNone: listed for every language.
};

constexpr int kForcedQueue = 3;

// Sorted by name, which gives the list the same order each time; the digest and the indexes depend
// on that.
std::map<std::string, File> s_files;
int s_waiting = 0;

// Looks at the first three characters: "en/map.xml" gives 2, while "map.xml" matches no folder and
// is listed for every language. Shorter names work as well.
int languageOf(const std::string& name) {
    static const std::map<std::string, int> kFolders = {{"cn/", 0}, {"tw/", 1}, {"en/", 2}, {"th/", 10}};
    const auto found = kFolders.find(name.substr(0, 3));
    return found == kFolders.end() ? kNone : found->second;
}

std::vector<std::string> namesFor(int language) {
    std::vector<std::string> names;
    for (const auto& [name, file] : s_files)
        if (file.language == kNone || file.language == language) names.push_back(name);
    return names;
}

std::string escaped(const std::string& text) {
    std::string xml;
    // Replaces the characters that would break a double-quoted attribute. Each letter is looked at
    // once, so the ampersands written here are not escaped again.
    for (const char letter : text)
        xml += letter == '&' ? "&amp;" : letter == '<' ? "&lt;" : letter == '"' ? "&quot;" : std::string(1, letter);
    return xml;
}

// The client's digest is taken over this whole text, so even a change in spacing makes every list
// out of date.
std::string listFor(int language) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<res_files>\n";
    for (const std::string& name : namesFor(language)) {
        const std::string& bytes = s_files[name].bytes;
        xml += "    <res_file file_path_name=\"" + escaped(name) + "\" length=\"" + std::to_string(bytes.size())
               + "\" md5=\"" + md5(bytes) + "\"/>\n";
    }
    return xml + "</res_files>\n";
}

void checkList(Call& call, int /*version*/, int /*one*/, int /*loginType*/, int language, const std::string& digest) {
    if (digest != md5(listFor(language))) call.fail(Reason::Outdated);
}

// Builds the list that checkList compared with, so the client's next digest can match it.
void checkListTail(Call& call, int /*version*/, int /*one*/, int /*loginType*/, int language) {
    if (call.failedWith(Reason::Outdated)) call.out.str(listFor(language));
}

void sendFile(Call& call, int language, int index) {
    const std::vector<std::string> names = namesFor(language);
    if (s_waiting > 0) return call.fail(Reason::Limit);
    // The index counts within the files for this language, not within all files.
    if (index < 0 || index >= std::ssize(names)) return call.fail(Reason::NotFound);
    call.out.str(s_files[names[index]].bytes);
}

void sendFileTail(Call& call) {
    if (!call.failedWith(Reason::Limit)) return;
    // sendFile itself refuses with Limit while someone is waiting, so a 0 here means that the
    // refusal was imposed from elsewhere. The client then gets a place of 3, which three polls
    // bring down to 0.
    if (s_waiting == 0) s_waiting = kForcedQueue;
    call.out.i32(s_waiting);
}

void pollQueue(Call& call) {
    call.out.i32(s_waiting = std::max(0, s_waiting - 1));
}

void offerFile(Command&, const std::string& name, const Hex& content) {
    // A file of the same name is replaced, which changes the digest of each list that holds it.
    s_files[name] = {content.bytes, languageOf(name)};
}
void dropFile(Command& command, const std::string& name) {
    if (s_files.erase(name) == 0) command.fail("no such file: " + name);
}
void setQueue(Command&, int waiting) {
    s_waiting = std::max(0, waiting);
}

} // namespace

void offerUpdates(const std::string& folder) {
    std::error_code error;
    // Errors go to the error code instead of being thrown, so a missing folder simply offers no
    // files.
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; entry != end;
         entry.increment(error)) {
        // Names are relative to the folder, so that a language folder comes first, where
        // languageOf looks for it.
        const std::string name = entry->path().lexically_relative(folder);
        // Directories and files that cannot be read give no bytes and are left out.
        const auto bytes = entry->is_regular_file(error) ? readFile(entry->path()) : std::nullopt;
        if (bytes) s_files[name] = {*bytes, languageOf(name)};
    }
}

void installUpdates() {
    handle(30001, checkList, checkListTail);
    handle(30002, sendFile, sendFileTail);
    handle(30003, pollQueue);

    query("update-file NAME HEX", offerFile);
    query("update-drop NAME", dropFile);
    query("update-queue WAITING", setQueue);
}

} // namespace standin
