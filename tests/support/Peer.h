#pragma once

#include "support/Wire.h"

#include <optional>

/// A server on loopback that does only what it is told, on the caller's thread.
class Peer {
public:
    struct Received {
        int32_t stamp;
        Wire payload;
    };

    static Wire frame(int32_t stamp, const Wire& payload);

    /// Listens on a port of the system's choice. With a backlog of 0, a second connection hangs until the first is
    /// taken.
    explicit Peer(int backlog = 64);
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    ~Peer();

    int port() const { return m_port; }
    /// Waits for the next connection, which replaces the one before.
    void accept();
    /// Waits for the next frame; none if the client has gone.
    std::optional<Received> receive();
    void write(std::string_view bytes);
    void reply(int32_t stamp, const Wire& body) { write(frame(stamp, Wire().i32(0).add(body)).bytes()); }
    void push(int id, const Wire& body) { write(frame(0, Wire().i32({1, id}).add(body)).bytes()); }
    /// Announces a payload of `size` bytes and writes only `firstBytes` of it: a server that stops inside a frame.
    void beginFrame(uint32_t size, std::string_view firstBytes);
    void hangUp();

    /// On the present connection.
    uint64_t bytesWritten() const { return m_bytesWritten; }

private:
    int m_listener = -1;
    int m_connection = -1;
    int m_port = 0;
    uint64_t m_bytesWritten = 0;
};
