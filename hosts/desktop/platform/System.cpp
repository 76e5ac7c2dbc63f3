#include "hosts/desktop/platform/System.h"

#include "engine/core/Text.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

namespace desktop {
namespace {

std::optional<std::string> exchangeOver(int connection, int port, const std::string& line) {
    constexpr timeval kPatience{.tv_sec = 5, .tv_usec = 0};
    constexpr size_t kLongestAnswer = 256;
    for (const int direction : {SO_SNDTIMEO, SO_RCVTIMEO})
        setsockopt(connection, SOL_SOCKET, direction, &kPatience, sizeof kPatience);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return std::nullopt;
    if (send(connection, line.data(), line.size(), MSG_NOSIGNAL) != std::ssize(line)) return std::nullopt;

    std::string answer;
    for (char byte = 0; answer.size() < kLongestAnswer && recv(connection, &byte, 1, 0) == 1; answer += byte)
        if (byte == '\n') return answer;
    return std::nullopt;
}

} // namespace

std::string randomToken() {
    std::random_device source;
    return strFormat("%08x%08x%08x%08x", source(), source(), source(), source());
}

std::optional<std::string> exchangeLine(int port, const std::string& line) {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0) return std::nullopt;
    auto answer = exchangeOver(connection, port, line + '\n');
    close(connection);
    return answer;
}

bool openInBrowser(const std::string& url) {
    std::string opener = "xdg-open";
    std::string address = url;
    char* const arguments[] = {opener.data(), address.data(), nullptr};

    // A browser outlives the game, and must hold nothing of it: no terminal, no lock, no pipe to the stand-in.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t process = -1;
    const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);

    if (error == 0) std::thread([process] { waitpid(process, nullptr, 0); }).detach();
    return error == 0;
}

} // namespace desktop
