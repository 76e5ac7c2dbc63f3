/*
 * Exchanges length-prefixed frames with a server on the loopback interface and sorts what comes
 * back into replies and pushes. ask() sends one request and reads until its reply, storing the
 * pushes it meets on the way for takePushes(). The stamp ties a reply to its request, so requests
 * go out one at a time.
 */
#include "RawClient.h"

#include "support/Loopback.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace {

constexpr int kEnglish = 2;
constexpr int kOwnAccount = 0;

int intAt(std::string_view bytes, size_t offset) {
    return Wire().raw(bytes.substr(offset)).buffer()->readInt();
}

} // namespace

// Bound before it connects, even to a port of the system's choice, so that another client may share the port: the
// kernel does not reliably let anyone share a port that connect() chose by itself.
RawClient::RawClient(int port, int localPort) : m_socket(bindLoopback(localPort)) {
    EXPECT_GE(m_socket, 0) << "local port " << localPort << " cannot be had";
    // A server that stays silent makes the read fail after a minute, so ask() returns empty
    // instead of hanging.
    const timeval patience{.tv_sec = 60, .tv_usec = 0};
    setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
}

RawClient::~RawClient() {
    close(m_socket);
}

Wire RawClient::ask(const Wire& request) {
    sendFrame(m_stamp, request);
    while (const std::optional<Frame> frame = readFrame()) {
        const std::string& payload = frame->payload;
        if (payload.empty()) continue;
        if (intAt(payload, 0) == 0) {
            // The stamp moves on only here, once per reply; pushes leave it alone.
            EXPECT_EQ(frame->stamp, m_stamp++);
            return Wire().raw(payload.substr(4));
        }
        m_pushes.push_back({intAt(payload, 4), Wire().raw(payload.substr(8))});
    }
    return {};
}

std::vector<RawClient::Push> RawClient::takePushes() {
    // The reply to this request marks the end: pushes sent ahead of it are read and stored before
    // ask() returns.
    ask(Request(0));
    return std::exchange(m_pushes, {});
}

void RawClient::sendFrame(int stamp, const Wire& payload) {
    // The length covers the stamp but not itself: a payload of 10 bytes is announced as 14, and
    // readFrame() takes the 4 off again.
    sendBytes(Wire().i32(std::ssize(payload.bytes()) + 4).i32(stamp).add(payload).bytes());
}

void RawClient::sendBytes(std::string_view bytes) {
    m_bytesSent += send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<RawClient::Frame> RawClient::readFrame() {
    const std::optional<std::string> head = readBytes(8);
    const auto payload = head ? readBytes(static_cast<size_t>(intAt(*head, 0) - 4)) : std::nullopt;
    if (!payload) return std::nullopt;
    return Frame{intAt(*head, 4), *payload};
}

std::string RawClient::readLine() {
    std::string line;
    // Read byte by byte so that nothing beyond the line break is taken from the socket.
    for (std::optional<std::string> letter; (letter = readBytes(1)) && letter != "\n";) line += *letter;
    return line;
}

std::optional<std::string> RawClient::readBytes(size_t count) {
    std::string bytes(count, '\0');
    // Waits for the full count; a short read means the connection ended or timed out, and its
    // bytes are not counted.
    if (count > 0 && recv(m_socket, bytes.data(), count, MSG_WAITALL) != std::ssize(bytes)) return std::nullopt;
    m_bytesRead += std::ssize(bytes);
    return bytes;
}

int RawClient::localPort() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

Wire registration() {
    return Request(40001).i32({kEnglish, 1}).str("device").i32(kOwnAccount).str("").str("").str("");
}

Wire login(const std::string& userName, const std::string& password) {
    return Request(40002).i32({kEnglish, 1}).str("device").i32({kOwnAccount, 0, 0, 1}).str(userName).str(password);
}
