/*
 * Plays a server with one listening socket and at most one connection, using blocking calls on the
 * caller's thread. A frame is a length, a stamp and a payload, with the two numbers in network
 * byte order. Received frames have the length taken off, and written bytes are counted until the
 * next accept().
 */
#include "support/Peer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <array>

Wire Peer::frame(int32_t stamp, const Wire& payload) {
    // The length counts the four bytes of the stamp but not its own: a payload of 10 bytes
    // announces 14.
    return Wire().i32({std::ssize(payload.bytes()) + 4, stamp}).add(payload);
}

Peer::Peer(int backlog) : m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(m_listener, generic, size) || listen(m_listener, backlog) || getsockname(m_listener, generic, &size))
        std::abort();
    // The bind asked for port 0, so the real number is known only after getsockname.
    m_port = ntohs(address.sin_port);
}

Peer::~Peer() {
    hangUp();
    close(m_listener);
}

void Peer::accept() {
    hangUp();
    m_connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    m_bytesWritten = 0;
    const int on = 1;
    setsockopt(m_connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

std::optional<Peer::Received> Peer::receive() {
    std::array<uint32_t, 2> header{};
    // MSG_WAITALL joins the pieces in which TCP may deliver a header; a short count means that the
    // connection ended or failed.
    if (recv(m_connection, header.data(), sizeof header, MSG_WAITALL) != sizeof header) return std::nullopt;
    std::string payload(ntohl(header[0]) - 4, '\0');
    if (recv(m_connection, payload.data(), payload.size(), MSG_WAITALL) != std::ssize(payload)) return std::nullopt;
    return Received{static_cast<int32_t>(ntohl(header[1])), Wire().raw(payload)};
}

void Peer::write(std::string_view bytes) {
    // MSG_NOSIGNAL turns a write to a departed client into an error instead of a SIGPIPE that
    // would end the test process.
    const ssize_t sent = send(m_connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent > 0) m_bytesWritten += static_cast<size_t>(sent);
}

void Peer::beginFrame(uint32_t size, std::string_view firstBytes) {
    write(Wire().i32({static_cast<int64_t>(size) + 4, 0}).raw(std::string(firstBytes)).bytes());
}

void Peer::hangUp() {
    if (m_connection >= 0) close(std::exchange(m_connection, -1));
}
