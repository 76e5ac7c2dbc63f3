/*
 * Turns the command line into the settings the program starts with. read parses mostly into
 * locals, checks them, and sets the folders, the frame and the inviter only when every check has
 * passed; the login type and payment port are written during parsing. An empty result means that
 * the start can go on, while a number is an exit code, returned after a message has been printed.
 */
#include "hosts/desktop/Options.h"

#include <CLI/CLI.hpp>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int kUsageError = 2;
constexpr Size kSmallestFrame{320, 200};
constexpr Size kLargestFrame{7680, 4320};

int refuse(const std::string& reason) {
    std::fprintf(stderr, "valdrune: %s\n", reason.c_str());
    return kUsageError;
}

std::string defaultDataFolder() {
    // A relative XDG_DATA_HOME is passed over in favour of HOME, and an empty HOME counts as
    // unset. With neither, the result is empty, which read refuses unless --data-dir is given.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/valdrune";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/valdrune";
    return {};
}

std::optional<Size> parseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char surplus = 0;
    // The %c catches whatever follows the height: "800x600" converts 2 items and passes,
    // "800x600px" converts 3 and is refused. The limit of five characters keeps the numbers from
    // overflowing.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &surplus) != 2) return std::nullopt;
    const Size size(width, height);
    const bool usable = size.width >= kSmallestFrame.width && size.height >= kSmallestFrame.height
                        && size.width <= kLargestFrame.width && size.height <= kLargestFrame.height;
    return usable ? std::optional(size) : std::nullopt;
}

std::string asFolder(const std::string& path) {
    std::error_code ignored;
    // Joining an empty name adds a closing slash: "data" under /srv becomes "/srv/data/".
    return fs::absolute(path, ignored) / "";
}

/// Empty when the folder now exists and files can be made in it.
std::string whyUnwritable(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error.message();
    std::string probe = folder + "/.probe-XXXXXX";
    // Making a real file also finds what permission bits would not show, such as a read-only
    // mount. mkstemp writes the chosen name into probe, where unlink finds it.
    const int file = mkstemp(probe.data());
    if (file < 0) return std::strerror(errno);
    close(file);
    unlink(probe.c_str());
    return {};
}

/// Two copies would overwrite each other's saved accounts. The lock lasts as long as the process.
bool isUsedByAnotherCopy(const std::string& folder) {
    // Left open, because closing it would release the lock. O_CLOEXEC keeps a program started by
    // exec from holding it on.
    const int lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a lock held elsewhere counts; a folder that cannot be opened, or locked for another
    // reason, gives false.
    return lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

} // namespace

std::optional<int> Options::read(int argc, char** argv) {
    std::string content = VALDRUNE_CONTENT_DIR;
    std::string data = defaultDataFolder();
    std::string size = "1136x640";
    std::pair<std::string, std::string> inviter;

    CLI::App app("Valdrune, an online strategy game.", "valdrune");
    // Comes before the options are added, as it applies to those that follow. The help then shows
    // the values that the variables hold at that point.
    app.option_defaults()->always_capture_default();
    app.add_option("--content", content, "The definitions, texts, art and sound")->type_name("DIR");
    app.add_option("--data-dir", data, "Where settings, saved accounts and downloads are kept")->type_name("DIR");
    app.add_option("--size", size, "The size of the picture; a resized window scales it")->type_name("WxH");
    app.add_option("--login-type", platform.loginType, "The login channel: 0 is the game's own, 12 is QQ and WeChat");
    app.add_option("--pay-port", platform.payPort, "The stand-in's payment port; without one, nothing can be bought")
        ->check(CLI::Range(0, 65535));
    app.add_option("--invited-by", inviter, "The server and the player whose invitation brought a new player here")
        ->type_name("SERVER_ID USER_ID")
        ->default_str("");
    app.set_version_flag("--version", "Valdrune " VALDRUNE_VERSION);
    app.footer("The mouse is the finger, the wheel scrolls, and Escape goes back.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& done) {
        // Success is itself a ParseError, so its handler has to come first, or --help would be
        // refused as a usage error.
        return app.exit(done);
    } catch (const CLI::ParseError& error) {
        return refuse(std::string(error.what()) + " (see --help)");
    }

    const auto parsedSize = parseSize(size);
    if (!parsedSize) return refuse("--size wants WxH, from 320x200 to 7680x4320, not \"" + size + '"');
    if (std::error_code ignored; !fs::is_directory(content, ignored))
        return refuse("there is no content folder \"" + content + '"');
    if (std::error_code ignored; !fs::exists(content + "/config.xml", ignored))
        return refuse("the content folder \"" + content + "\" has no config.xml");
    if (data.empty()) return refuse("there is no home folder to keep data in; give --data-dir");
    if (const std::string why = whyUnwritable(data); !why.empty())
        return refuse("cannot write to the data folder \"" + data + "\": " + why);
    // Needs the folder that whyUnwritable may just have created; on a first start there would
    // otherwise be nothing to lock.
    if (isUsedByAnotherCopy(data)) return refuse("another copy is already running on \"" + data + '"');

    contentFolder = asFolder(content);
    dataFolder = asFolder(data);
    frame = *parsedSize;
    std::tie(platform.inviteeServerId, platform.inviteeUserId) = inviter;
    return std::nullopt;
}
