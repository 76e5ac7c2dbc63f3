/*
 * Times a request and its reply over loopback TCP, through YkSocket and through a bare socket, and
 * holds the first against the second. A responder on a thread of its own plays the server: it
 * waits for a whole request and sends back a reply built beforehand. Short exchanges take turns
 * within one benchmark, while large ones run as two separate benchmarks. In each, the client has
 * to connect and later close its end before the responder is destroyed, since the thread otherwise
 * keeps waiting and the join never returns.
 */
#include "bench/Goals.h"
#include "yk/network/YkSocket.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <thread>

namespace {

// This must be the size of a keep-alive as sent, because the responder answers only once this many
// bytes have come.
constexpr size_t kRequestSize = 12;
constexpr size_t kSmallReply = 8;
constexpr size_t kLargeReply = 16 << 20;

sockaddr* generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

// Without this, TCP may hold back a small packet until an earlier one is acknowledged, and the
// wait would be timed as work.
void sendAtOnce(int descriptor) {
    const int on = 1;
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

/// Takes one connection and answers each keep-alive with a success of the given size.
class Responder {
public:
    explicit Responder(size_t payloadSize) : m_listener(socket(AF_INET, SOCK_STREAM, 0)) {
        YkSocketBuffer head;
        // The length leaves out its own four bytes. For a payload of 8 it says 12, and 12 zero
        // bytes follow, so the reply is 16 bytes long.
        head.writeInt(static_cast<int32_t>(payloadSize + 4));
        reply = head.getBytes() + std::string(4 + payloadSize, '\0');

        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The port is still zero here, so the system picks a free one, and getsockname then writes
        // it into the address for the client. Listening starts before the thread does, so a client
        // can connect even if accept has not been reached yet.
        if (bind(m_listener, generic(address), size) || listen(m_listener, 1)) std::abort();
        getsockname(m_listener, generic(address), &size);
        m_thread = std::jthread([this] { serve(accept(m_listener, nullptr, nullptr)); });
    }

    sockaddr_in address{};
    std::string reply;

private:
    void serve(int connection) const {
        sendAtOnce(connection);
        std::array<char, kRequestSize> request;
        // A closed connection gives 0 and an error a negative number, and either ends the loop. A
        // send to a client that has gone returns an error instead of raising a signal.
        while (recv(connection, request.data(), request.size(), MSG_WAITALL) > 0)
            send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(connection);
        close(m_listener);
    }

    int m_listener;
    // Declared last, so it is destroyed and joined first, while the reply that the thread reads
    // still exists.
    std::jthread m_thread;
};

// A large reply is the same work each time, so each side counts its quickest exchange: only the machine's load makes
// one take longer.
template <size_t kPayloadSize>
void throughYkSocket(benchmark::State& state) {
    const Responder responder(kPayloadSize);
    const Ref<YkSocket> socket = makeRef<YkSocket>();
    socket->connect("127.0.0.1", ntohs(responder.address.sin_port), false);
    uint64_t expected = 0;
    reportLeast(state, [&] {
        socket->send(makeRef<YkProtocolKeepAlive>(), false);
        // The socket is asked for a running total, not for the size of one reply: two large
        // replies of 16,777,224 bytes make 33,554,448.
        socket->waitUntilReceived(expected += responder.reply.size());
        while (socket->takeEvent()) {
        }
    });
}

template <size_t kPayloadSize>
void throughBareSocket(benchmark::State& state) {
    Responder responder(kPayloadSize);
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    if (connect(connection, generic(responder.address), sizeof responder.address)) std::abort();
    sendAtOnce(connection);
    const std::array<char, kRequestSize> request{};
    const size_t size = responder.reply.size();
    reportLeast(state, [&] {
        send(connection, request.data(), request.size(), 0);
        // The buffer is allocated anew for each reply but not zeroed, so the bare side pays for
        // memory without an extra pass over it.
        recv(connection, std::make_unique_for_overwrite<char[]>(size).get(), size, MSG_WAITALL);
    });
    close(connection);
}

/// The same exchange, one after the other, through ours and through a bare socket, each with a responder of its own,
/// so that both meet the same load on the machine. For a short one, that load counts for more than warm caches.
void throughBoth(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const Responder oursAnswers(kSmallReply);
    const Ref<YkSocket> socket = makeRef<YkSocket>();
    socket->connect("127.0.0.1", ntohs(oursAnswers.address.sin_port), false);
    uint64_t expected = 0;

    Responder bareAnswers(kSmallReply);
    const int connection = ::socket(AF_INET, SOCK_STREAM, 0);
    if (connect(connection, generic(bareAnswers.address), sizeof bareAnswers.address)) std::abort();
    sendAtOnce(connection);
    const std::array<char, kRequestSize> request{};
    const size_t size = bareAnswers.reply.size();

    Clock::duration ours{};
    Clock::duration bare{};
    for (auto _ : state) {
        const auto start = Clock::now();
        socket->send(makeRef<YkProtocolKeepAlive>(), false);
        socket->waitUntilReceived(expected += oursAnswers.reply.size());
        while (socket->takeEvent()) {
        }
        // One reading of the clock ends our side and starts the bare one, so no time falls between
        // the two.
        const auto middle = Clock::now();
        send(connection, request.data(), request.size(), 0);
        recv(connection, std::make_unique_for_overwrite<char[]>(size).get(), size, MSG_WAITALL);
        ours += middle - start;
        bare += Clock::now() - middle;
    }
    close(connection);
    const auto perExchange = [&](Clock::duration total) {
        return std::chrono::duration<double>(total).count() / static_cast<double>(state.iterations());
    };
    reportPair(state, perExchange(ours), perExchange(bare));
}

const Goal kRoundTrip("A request's round trip", throughBoth, timesAtMost(3));
const Goal kLarge("A 16 MB reply", throughYkSocket<kLargeReply>, throughBareSocket<kLargeReply>, rateAtLeast(0.7));

} // namespace
