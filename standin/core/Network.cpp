/*
 * Runs the event loop that joins the sockets, standard input and the clock to the server logic.
 * serve builds a Loop, whose start opens the listeners and prints the ready line before run waits
 * for events. Bytes from a client go through server::receive into its Connection, and the logic
 * leaves its output in the outbox there. The event handlers then call proceed, which writes the
 * outboxes and takes up waiting commands. One thread does it all, so nothing is locked and no
 * handler may block.
 */
#include "standin/core/Network.h"

#include "standin/core/Clock.h"
#include "standin/core/Control.h"
#include "standin/core/Server.h"
#include "standin/core/Tables.h"
#include "standin/core/Text.h"

#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/posix/stream_descriptor.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <deque>
#include <list>
#include <memory>

namespace standin::network {
namespace {

using asio::ip::tcp;
using Buffer = std::array<char, 16 * 1024>;

constexpr std::chrono::milliseconds kTick(250);

std::size_t s_writeLimit = 0;
bool s_refuse = false;

void printLine(const std::string& line) {
    std::puts(line.c_str());
    // Standard output is block-buffered when it is a pipe, so a program waiting for the line would
    // not see it yet.
    std::fflush(stdout);
}

struct Listener {
    tcp::acceptor acceptor;
    Service service;
    int serverId;
};

// Shared with the pending handlers, so that the buffer outlives the read that fills it. The
// Connection belongs to server::connections(), a list whose elements stay in place as others
// arrive.
struct Peer {
    tcp::socket socket;
    Connection& connection;
    bool waitsToWrite = false;
    Buffer buffer{};
};

class Loop {
public:
    explicit Loop(const Options& options) : m_options(options) {}

    bool start() {
        const int updatePort = listen(tables::file("config.xml").integer("update_server_port"), Service::Update);
        std::vector<int> gamePorts;
        for (const Element* server : tables::servers())
            gamePorts.push_back(listen(server->integer("port"), Service::Game, server->id));
        const int payPort = listen(m_options.payPort, Service::Payment);
        // A listen that failed has added no listener. With two game servers there must be four.
        if (m_listeners.size() != gamePorts.size() + 2) return false;

        const std::string& folder = m_options.addressFolder;
        if (!folder.empty() && !tables::writeAddresses(folder, updatePort, gamePorts)) {
            logLine("cannot write the addresses into " + folder);
            return false;
        }
        std::string games;
        for (const int port : gamePorts) games += (games.empty() ? "" : ",") + std::to_string(port);
        printLine("ready update=" + std::to_string(updatePort) + " game=" + games + " pay=" + std::to_string(payPort));
        return true;
    }

    void run() {
        asio::signal_set signals(m_io, SIGINT, SIGTERM, SIGHUP);
        signals.async_wait([this](std::error_code, int) { m_io.stop(); });
        for (Listener& listener : m_listeners) awaitClients(listener);
        if (m_options.control) awaitInput();
        if (!m_options.virtualClock) awaitTick();
        m_io.run();
    }

private:
    /// The port that is listened on.
    int listen(int port, Service service, int serverId = kNone) {
        // A restart on the ports of an earlier run, which the clients still know.
        const std::vector<int>& given = m_options.ports;
        const bool isAnyPort = m_options.anyPort && given.empty();
        // The listener's position picks its port, so start must listen in the order update, game
        // servers, payment. Listeners beyond the end of the given list keep the port they were
        // called with.
        if (m_listeners.size() < given.size()) port = given[m_listeners.size()];
        const tcp::endpoint address(asio::ip::address_v4::loopback(),
                                    static_cast<unsigned short>(isAnyPort ? 0 : port));
        tcp::acceptor acceptor(m_io);
        std::error_code error;
        acceptor.open(tcp::v4(), error);
        // Also with a port of the system's choosing, so that the connections it leaves do not keep a restart off it.
        if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error) acceptor.bind(address, error);
        if (!error) acceptor.listen(tcp::acceptor::max_listen_connections, error);
        // acceptClients loops until accept fails; a blocking acceptor would hang the loop there.
        if (!error) acceptor.non_blocking(true, error);
        if (error) {
            logLine("cannot listen on port " + std::to_string(port) + ": " + error.message());
            return kNone;
        }
        m_listeners.push_back({std::move(acceptor), service, serverId});
        // When port 0 was bound, the system has chosen the real one, so it is read back.
        return m_listeners.back().acceptor.local_endpoint(error).port();
    }

    void awaitClients(Listener& listener) {
        listener.acceptor.async_wait(tcp::acceptor::wait_read, [this, &listener](std::error_code) {
            awaitClients(listener);
            acceptClients(listener);
            proceed();
        });
    }

    void acceptClients(Listener& listener) {
        for (;;) {
            tcp::socket socket(m_io);
            tcp::endpoint client;
            std::error_code error;
            // Normally would_block, once the queue is empty. awaitInput also accepts clients, so a
            // wake-up may find none left.
            if (listener.acceptor.accept(socket, client, error)) return;
            socket.set_option(tcp::no_delay(true), error);
            socket.non_blocking(true, error);

            Connection& connection = server::connections().emplace_back();
            connection.service = listener.service;
            connection.serverId = listener.serverId;
            connection.clientPort = client.port();
            connection.open = !s_refuse;
            awaitBytes(m_peers.emplace_back(std::make_shared<Peer>(Peer{std::move(socket), connection})));
        }
    }

    void awaitBytes(const std::shared_ptr<Peer>& peer) {
        peer->socket.async_read_some(asio::buffer(peer->buffer), [this, peer](std::error_code error, std::size_t size) {
            // Closing the socket ends the pending read with an error, and by then flush may have
            // cleared the connections. The reference must not be touched before this check.
            if (!peer->socket.is_open()) return;
            if (error) peer->connection.open = false;
            if (peer->connection.open) {
                catchUp();
                server::receive(peer->connection, {peer->buffer.data(), size});
                // The next read overwrites the buffer, so it starts after receive has copied the
                // bytes into the inbox.
                awaitBytes(peer);
            }
            proceed();
        });
    }

    void awaitInput() {
        std::error_code ignored;
        if (!m_input.is_open()) m_input.assign(STDIN_FILENO, ignored);
        m_input.async_read_some(asio::buffer(m_inputBuffer), [this](std::error_code error, std::size_t size) {
            m_inputText.append(m_inputBuffer.data(), size);
            while (std::optional<std::string> line = takeLine(m_inputText)) m_lines.push_back(std::move(*line));
            // A command may be about a client that has connected and is not accepted yet.
            for (Listener& listener : m_listeners) acceptClients(listener);
            proceed();
            // At the end of input, proceed has already given the queued commands their turn; one
            // that still cannot be answered is lost if the loop stops here.
            if (!error)
                awaitInput();
            else if (m_options.exitWithInput)
                m_io.stop();
        });
    }

    void awaitTick() {
        m_timer.expires_after(kTick);
        m_timer.async_wait([this](std::error_code) {
            catchUp();
            proceed();
            awaitTick();
        });
    }

    /// Lets the time pass that has passed outside. Going by the difference keeps what a command has added.
    void catchUp() {
        if (m_options.virtualClock) return;
        const Millis wall = wallClock();
        // If a command has moved the clock an hour ahead and 250 ms pass outside, the clock moves
        // on by 250 ms and stays an hour ahead.
        const Millis passed = wall - std::exchange(m_lastWall, wall);
        if (runClockUntil(now() + passed)) server::commit();
        server::passTime(passed);
    }

    /// After every event: answers the commands that can be answered and writes what waits.
    void proceed() {
        flush();
        while (!m_lines.empty()) {
            catchUp();
            const std::optional<std::string> answer = control::execute(m_lines.front());
            // The line stays at the front and is executed again after the next event. Later lines
            // wait behind it, so answers keep the order of the commands.
            if (!answer) break;
            m_lines.pop_front();
            // What the command caused is offered to the sockets before its answer is printed.
            flush();
            printLine(*answer);
        }
    }

    void flush() {
        for (const std::shared_ptr<Peer>& peer : m_peers) write(peer);
        std::erase_if(m_peers, [](const std::shared_ptr<Peer>& peer) { return !peer->socket.is_open(); });
        // Peers hold references into this list, so it may be emptied only when none is left.
        if (!m_options.control && m_peers.empty()) server::connections().clear();
    }

    void write(const std::shared_ptr<Peer>& peer) {
        std::string& outbox = peer->connection.outbox;
        std::error_code error;
        // The flag keeps a second wait from being started while one is pending, since flush comes
        // here after each event. A limit of 4 splits an outbox of 10 bytes into writes of at most
        // 4.
        while (!outbox.empty() && !error && !peer->waitsToWrite) {
            const std::size_t limit = s_writeLimit > 0 ? s_writeLimit : outbox.size();
            outbox.erase(0, peer->socket.write_some(asio::buffer(outbox, limit), error));
        }
        if (error == asio::error::would_block) {
            peer->waitsToWrite = true;
            peer->socket.async_wait(tcp::socket::wait_write, [this, peer](std::error_code) {
                peer->waitsToWrite = false;
                proceed();
            });
        } else if (error || (!peer->connection.open && outbox.empty())) {
            // Either the socket failed, or the connection was closed and its last bytes are out.
            // The peer is removed by flush after its loop, because the vector is still being
            // walked here.
            peer->connection.open = false;
            peer->socket.close(error);
        }
    }

    const Options m_options;
    // Declared before the objects built on it: members are destroyed in reverse order, and those
    // must not outlive their context.
    asio::io_context m_io{1};
    // A list, because the handlers keep references to its elements.
    std::list<Listener> m_listeners;
    std::vector<std::shared_ptr<Peer>> m_peers;
    asio::steady_timer m_timer{m_io};
    Millis m_lastWall = wallClock();

    asio::posix::stream_descriptor m_input{m_io};
    Buffer m_inputBuffer{};
    std::string m_inputText;
    std::deque<std::string> m_lines;
};

} // namespace

Millis wallClock() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool serve(const Options& options) {
    // Writing to a pipe or socket whose other end is gone would otherwise end the process; now the
    // write reports an error.
    std::signal(SIGPIPE, SIG_IGN);
    Loop loop(options);
    if (!loop.start()) return false;
    loop.run();
    return true;
}

void limitWrites(int bytes) {
    s_writeLimit = static_cast<std::size_t>(std::max(0, bytes));
}

void refuseConnections(bool refuse) {
    s_refuse = refuse;
}

} // namespace standin::network
