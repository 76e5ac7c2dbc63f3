#pragma once

#include "support/Wire.h"

#include <optional>
#include <string>
#include <vector>

/// Speaks frames to the stand-in over a blocking socket, without the client's network code.
class RawClient {
public:
    struct Frame {
        int stamp = 0;
        std::string payload;
    };
    struct Push {
        int id = 0;
        Wire body;
    };

    /// From a local port of the system's choice, or from `localPort`, which another client may hold as well: the
    /// system lets connections to different ports share one, as it may do by itself.
    explicit RawClient(int port, int localPort = 0);
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    /// Sends a request under the current stamp and returns its reply from the result word on; empty when the
    /// connection ends instead.
    Wire ask(const Wire& request);
    /// The pushes that have arrived since the last call, all that are under way included.
    std::vector<Push> takePushes();

    void sendFrame(int stamp, const Wire& payload);
    void sendBytes(std::string_view bytes);
    /// Nothing once the connection has ended.
    std::optional<Frame> readFrame();
    std::string readLine();

    int localPort() const;
    int64_t bytesSent() const { return m_bytesSent; }
    int64_t bytesRead() const { return m_bytesRead; }

private:
    std::optional<std::string> readBytes(size_t count);

    int m_socket;
    int m_stamp = 0;
    int64_t m_bytesSent = 0;
    int64_t m_bytesRead = 0;
    std::vector<Push> m_pushes;
};

inline Wire success() {
    return Wire().i32(0);
}
inline Wire failure(int reason) {
    return Wire().i32(1).i32(reason);
}

/// A guest's registration, and a login to one of the game's own accounts.
Wire registration();
Wire login(const std::string& userName, const std::string& password);
