/*
 * Wraps random tokens, a one-line exchange over loopback and the start of a browser. The exchange
 * uses a non-blocking socket: connecting, sending and receiving each wait through one helper and
 * share a single deadline, so the patience covers the whole exchange and not each step. Failures
 * come back as an empty result or false, without a reason.
 */
#include "hosts/desktop/platform/System.h"

#include "engine/core/Text.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <thread>

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

/// Whether the connection became ready for `events` before the deadline, looking at `stop` now and then.
bool awaitReady(int connection, short events, Clock::time_point deadline, const std::stop_token& stop) {
    // A stop cannot wake `poll`, so each wait is cut to 50 ms. With 5 seconds left, the loop looks
    // at the token about a hundred times instead of once.
    constexpr auto kLongestLook = std::chrono::milliseconds(50);
    while (!stop.stop_requested()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // The cast rounds down, so less than a millisecond counts as none left. It also keeps a
        // negative timeout, which means waiting for ever, away from `poll`.
        if (left.count() <= 0) return false;
        pollfd ready{connection, events, 0};
        const int found = poll(&ready, 1, static_cast<int>(std::min(left, kLongestLook).count()));
        // An error or a hang-up also counts as ready; the caller's next socket call brings it to
        // light.
        if (found > 0) return true;
        if (found < 0 && errno != EINTR) return false;
    }
    return false;
}

std::optional<std::string> exchangeOver(int connection, int port, const std::string& line, Clock::time_point deadline,
                                        const std::stop_token& stop) {
    constexpr size_t kLongestAnswer = 256;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        int error = 0;
        socklen_t size = sizeof error;
        // A non-blocking connect usually reports that it is in progress. The socket turns writable
        // when the attempt ends, well or badly, and only `SO_ERROR` tells which.
        if (errno != EINPROGRESS || !awaitReady(connection, POLLOUT, deadline, stop)
            || getsockopt(connection, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            return std::nullopt;
    }
    for (size_t sent = 0; sent < line.size();) {
        if (!awaitReady(connection, POLLOUT, deadline, stop)) return std::nullopt;
        // Without the flag, writing to a connection that the other side has closed would raise
        // SIGPIPE and by default end the game.
        const ssize_t size = send(connection, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (size < 0 && errno != EAGAIN && errno != EINTR) return std::nullopt;
        // A send may take only part of the line, and a passing error counts as 0 bytes, so the
        // loop goes on from where it was.
        sent += static_cast<size_t>(std::max<ssize_t>(size, 0));
    }

    std::string answer;
    while (answer.size() < kLongestAnswer && awaitReady(connection, POLLIN, deadline, stop)) {
        char bytes[kLongestAnswer];
        const ssize_t size = recv(connection, bytes, kLongestAnswer - answer.size(), 0);
        // A connection that closes before the newline gives no answer, even if some text has
        // arrived, so half an answer is not taken for a whole one.
        if (size == 0 || (size < 0 && errno != EAGAIN && errno != EINTR)) return std::nullopt;
        answer.append(bytes, static_cast<size_t>(std::max<ssize_t>(size, 0)));
        if (const size_t end = answer.find('\n'); end != answer.npos) return answer.substr(0, end);
    }
    // Reached on a timeout, on a stop, or when 256 bytes have come without a newline.
    return std::nullopt;
}

} // namespace

std::string randomToken() {
    std::random_device source;
    return strFormat("%08x%08x%08x%08x", source(), source(), source(), source());
}

std::optional<std::string> exchangeLine(int port, const std::string& line, std::chrono::milliseconds patience,
                                        std::stop_token stop) {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (connection < 0) return std::nullopt;
    // The exchange is a function of its own so that each of its early returns still leads to the
    // close below.
    auto answer = exchangeOver(connection, port, line + '\n', Clock::now() + patience, stop);
    close(connection);
    return answer;
}

bool openInBrowser(const std::string& url) {
    // The argument list wants writable characters, hence the local copies.
    std::string opener = "xdg-open";
    std::string address = url;
    char* const arguments[] = {opener.data(), address.data(), nullptr};

    // A browser outlives the game, and must hold nothing of it: no terminal, no lock, no pipe to the stand-in.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
    // Closes everything from descriptor 3 up, whether or not it was opened with close-on-exec.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t process = -1;
    const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);

    // Somebody must collect the child's exit status, or it stays behind as a zombie. A detached
    // thread waits for it, so the game does not.
    if (error == 0) std::thread([process] { waitpid(process, nullptr, 0); }).detach();
    // True means that the opener was started, not that a page was shown.
    return error == 0;
}

} // namespace desktop
