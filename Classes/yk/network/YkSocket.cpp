/*
 * Runs one TCP connection on two threads and queues what happens to it as events, which takeEvent
 * hands out. connect starts the send thread, which makes the connection, starts the receive thread
 * and writes queued requests one by one; the receive thread matches replies to written requests.
 * m_sendMutex guards phase changes, the queue and the traffic counts, m_sentMutex the stamp and
 * the written requests, and m_eventMutex the events. A socket connects once and is then replaced
 * through newSocket. Whoever ends it calls beginEnding, and the send thread cleans up last.
 */
#include "yk/network/YkSocket.h"

#include "engine/core/Log.h"
#include "yk/Yk.h"
#include "yk/network/Frame.h"
#include "yk/util/Utils.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr int kTimeoutSeconds = 15;
constexpr int32_t kReplyKind = 0;

bool setNonBlocking(int descriptor, bool isNonBlocking) {
    int value = isNonBlocking;
    if (ioctl(descriptor, FIONBIO, &value) == 0) return true;
    logLine("ioctl error");
    return false;
}

/// Waits for a connect that is in progress, or for `wakeDescriptor`.
bool awaitConnection(int descriptor, int wakeDescriptor) {
    std::array<pollfd, 2> watched{{{descriptor, POLLOUT, 0}, {wakeDescriptor, POLLIN, 0}}};
    // A signal only interrupts the poll; it starts again with the full 15 seconds.
    while (poll(watched.data(), watched.size(), kTimeoutSeconds * 1000) < 0 && errno == EINTR) {
    }
    // Either the time ran out or only the wake descriptor fired, which is how beginEnding cuts a
    // pending connect short.
    if (watched[0].revents == 0) {
        logLine("Connection timeout or select error");
        return false;
    }
    // A connect that failed makes the descriptor ready as well, so the socket's own error has to
    // tell the two apart.
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0) return true;
    logLine("select error");
    return false;
}

/// On loopback, a connection to a port that nobody listens on may be given that same port as its own, and then meets
/// itself. That is no server: it is reset when it closes, so that no wait keeps the port from a server that comes back.
bool isConnectedToItself(int descriptor) {
    sockaddr_in local{};
    sockaddr_in remote{};
    socklen_t localSize = sizeof local;
    socklen_t remoteSize = sizeof remote;
    if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &localSize) != 0
        || getpeername(descriptor, reinterpret_cast<sockaddr*>(&remote), &remoteSize) != 0)
        return false;
    if (local.sin_port != remote.sin_port || local.sin_addr.s_addr != remote.sin_addr.s_addr) return false;
    const linger reset{1, 0};
    setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    logLine("the connection met itself: nothing listens on port %d", ntohs(local.sin_port));
    return true;
}

bool connectTo(int descriptor, int wakeDescriptor, const std::string& address, int port) {
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1) {
        logLine("\"%s\" is no IPv4 address", address.c_str());
        return false;
    }
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
        // On a non-blocking socket this error only says that the connect is still under way.
        if (errno != EINPROGRESS) {
            logLine("select error");
            return false;
        }
        if (!awaitConnection(descriptor, wakeDescriptor)) return false;
    }
    return !isConnectedToItself(descriptor);
}

/// Whether a payload, of which at least the kind has arrived, is a reply.
bool isReply(std::string_view payload) {
    uint32_t kind = 0;
    if (payload.size() < sizeof kind) return false;
    // Copied out because the payload need not be aligned for a 32-bit read.
    std::memcpy(&kind, payload.data(), sizeof kind);
    return static_cast<int32_t>(ntohl(kind)) == kReplyKind;
}

int localPortOf(int descriptor) {
    sockaddr_in local{};
    socklen_t size = sizeof local;
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &size);
    return ntohs(local.sin_port);
}

} // namespace

Ref<YkSocket> YkSocket::s_sharedSocket;
std::mutex YkSocket::s_sharedSocketMutex;
std::atomic<bool> YkSocket::s_autoAbort = true;

void YkSocket::initStatic(Ref<YkNotifyProtocolHeaderDecoder> decoder) {
    newSocket();
    YkProtocol::setSharedDecoder(std::move(decoder));
}

void YkSocket::finalizeStatic() {
    // This joins the threads, so the receive thread can no longer be using the decoder when it is
    // cleared below. It runs before the lock is taken, so abortSharedSocket is not held up by the
    // join.
    if (s_sharedSocket) s_sharedSocket->disconnect();
    YkProtocol::setSharedDecoder(nullptr);
    const std::scoped_lock lock(s_sharedSocketMutex);
    s_sharedSocket.reset();
}

YkSocket* YkSocket::newSocket() {
    const Ref<YkSocket> previous = s_sharedSocket;
    const Ref<YkSocket> next = makeRef<YkSocket>();
    if (previous) {
        previous->disconnect(); // first, so that no request is both written and carried over
        // The list includes critical requests that the previous socket had itself taken over and
        // not yet queued, so they survive several replacements in a row.
        const auto critical = previous->getCriticalProtocolArray();
        next->m_pendingCritical.assign(critical.begin(), critical.end());
    }
    // The lock covers just the exchange of the pointer, not the joining of the old threads above.
    const std::scoped_lock lock(s_sharedSocketMutex);
    s_sharedSocket = next;
    return next;
}

void YkSocket::abortSharedSocket() {
    // Held for the whole call, so the socket cannot be replaced or released while it is being
    // aborted.
    const std::scoped_lock lock(s_sharedSocketMutex);
    if (!s_sharedSocket) return;
    // Set before the abort posts its Error, so whoever handles that event already finds the flag.
    s_sharedSocket->m_isAbortedByApp = true;
    s_sharedSocket->abort();
}

YkSocket::~YkSocket() {
    // Destroying a std::thread that is still joinable would end the program.
    disconnect();
}

// Beginning and ending

void YkSocket::connect(const std::string& address, int port, bool showConnectingLayer) {
    if (!verify(m_phase == Phase::Unused, "a socket connects only once")) return;
    {
        const std::scoped_lock lock(m_sendMutex);
        m_descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
        if (m_descriptor < 0) return;
        m_wakeDescriptor = eventfd(0, EFD_CLOEXEC);
        // The socket counts as open from here on: send accepts requests at once, and they wait in
        // the queue until the connection is up.
        m_phase = Phase::Connecting;
    }
    if (showConnectingLayer) Yk::sharedYk()->showConnectingLayer(nullptr, kTimeoutSeconds);
    m_sendThread = std::thread(&YkSocket::sendProcessFunction, this, address, port);
}

// Ends the connection and waits until both threads are gone. It must not run on one of the
// socket's own threads, which would join itself, nor with m_sendMutex held, which the send thread
// needs to finish. A second call, or one on a socket that never connected, returns at once.
void YkSocket::disconnect() {
    if (!m_sendThread.joinable()) return;
    {
        const std::scoped_lock lock(m_eventMutex);
        // The ending threads will report an Error, and post now swallows it because the caller
        // asked for this end.
        m_mayPostError = false;
    }
    beginEnding();
    m_sendThread.join();
    logLine("socket thread clear");
}

// Unlike disconnect, this does not wait for the threads. It posts the Error itself, and the ones
// the threads post on their way out are then dropped as repeats.
bool YkSocket::abort() {
    if (!beginEnding()) return false;
    postNetworkEvent(YkNetStatus::Error);
    return true;
}

bool YkSocket::isOpen() const {
    // Read once, so that both comparisons see the same phase.
    const Phase phase = m_phase;
    return phase == Phase::Connecting || phase == Phase::Connected;
}

/// Wakes both threads from whatever they wait for. False if the connection was not open.
bool YkSocket::beginEnding() {
    const std::scoped_lock lock(m_sendMutex);
    // Several threads may call this for the same end; the first one does the work and the rest get
    // false.
    if (!isOpen()) return false;
    m_phase = Phase::Ending;
    // Shut down rather than closed: a blocked recv or sendmsg returns, while the descriptor stays
    // reserved until the send thread closes it, so its number cannot pass to another socket in the
    // meantime.
    shutdown(m_descriptor, SHUT_RDWR);
    // The shutdown does not cover a connect still in progress; this wakes the poll in
    // awaitConnection.
    eventfd_write(m_wakeDescriptor, 1);
    m_workArrived.notify_one();
    return true;
}

// Requests

void YkSocket::send(const Ref<YkProtocol>& protocol, bool showConnectingLayer) {
    // The request is not queued on a closed socket; the caller hears of it through an Error event,
    // if post still lets one through.
    if (!isOpen()) {
        postNetworkEvent(YkNetStatus::Error);
        return;
    }
    if (showConnectingLayer && getConnected()) Yk::sharedYk()->showConnectingLayer(protocol, kTimeoutSeconds);
    if (!owesAnswer()) m_quietSince.reset(); // the wait begins now, however long the last poll lies back
    // Encoded on the calling thread before it is queued, so the send thread finds finished bytes.
    protocol->encode();
    {
        const std::scoped_lock lock(m_sendMutex);
        m_sendQueue.push_back(protocol);
    }
    m_workArrived.notify_one();
}

void YkSocket::postProtocol(const Ref<YkProtocol>& protocol) {
    // Without a connection the message is dropped and no event follows.
    if (getConnected()) post({YkNetStatus::Message, protocol});
}

std::vector<Ref<YkProtocol>> YkSocket::getCriticalProtocolArray() const {
    std::vector<Ref<YkProtocol>> critical;
    const std::scoped_lock lock(m_sendMutex);
    // Only requests the send thread has not yet taken are looked at. One that was written may have
    // been acted on by the server, so it is not carried over.
    std::ranges::copy_if(m_sendQueue, std::back_inserter(critical), &YkProtocol::getIsCritical);
    critical.insert(critical.end(), m_pendingCritical.begin(), m_pendingCritical.end());
    return critical;
}

int32_t YkSocket::getTimeStamp() const {
    const std::scoped_lock lock(m_sentMutex);
    return m_timeStamp;
}

// The send thread

void YkSocket::sendProcessFunction(const std::string& address, int port) {
    if (establish(address, port)) {
        std::thread receiveThread(&YkSocket::receiveProcessFunction, this);
        // A failed write does not leave the loop by itself: beginEnding changes the phase, and the
        // next waitForRequest then returns null.
        while (Ref<YkProtocol> request = waitForRequest())
            if (!writeRequest(std::move(request))) beginEnding();
        logLine("disconnected");
        receiveThread.join();
    }
    // Reached after a failed connect as well as after a lost connection. If the end was already
    // reported, post drops this one.
    postNetworkEvent(YkNetStatus::Error);
    logLine("send thread end");

    // beginEnding uses both descriptors under this lock, and only while the phase is open, so
    // closing them and setting Ended must happen together. The receive thread has been joined by
    // now, so nobody is reading from the socket either.
    const std::scoped_lock lock(m_sendMutex);
    close(std::exchange(m_descriptor, -1));
    close(std::exchange(m_wakeDescriptor, -1));
    m_phase = Phase::Ended;
    m_trafficMoved.notify_all();
}

bool YkSocket::establish(const std::string& address, int port) {
    // Non-blocking mode serves just the connect, which has to be interruptible; reads and writes
    // afterwards rely on blocking.
    if (!setNonBlocking(m_descriptor, true) || !connectTo(m_descriptor, m_wakeDescriptor, address, port)
        || !setNonBlocking(m_descriptor, false))
        return false;
    const timeval sendTimeout{kTimeoutSeconds, 0};
    const int on = 1;
    setsockopt(m_descriptor, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
    // Small requests go out at once instead of waiting to be joined with later ones.
    setsockopt(m_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    {
        const std::scoped_lock lock(m_sendMutex);
        // beginEnding may have run since the connect succeeded, and its Ending must not be
        // overwritten with Connected.
        if (m_phase != Phase::Connecting) return false;
        m_phase = Phase::Connected;
        // For this reason waitUntilSent cannot return before the Connected event is in the queue.
        m_isWriting = true; // until the event below is posted
        m_traffic.localPort = localPortOf(m_descriptor);
    }
    logLine("Connection success");
    postNetworkEvent(YkNetStatus::Connected);
    return true;
}

/// Null once the connection is ending.
Ref<YkProtocol> YkSocket::waitForRequest() {
    std::unique_lock lock(m_sendMutex);
    // Coming back here means that the previous write is over and any event it caused is posted, so
    // those waiting for quiet may look again.
    m_isWriting = false;
    m_trafficMoved.notify_all();
    m_workArrived.wait(lock, [this] { return !getConnected() || !m_sendQueue.empty(); });
    // Requests still queued are left there, where getCriticalProtocolArray can find them for the
    // next socket.
    if (!getConnected()) return nullptr;
    // Set under the same lock as the removal, so there is no moment at which a request is neither
    // queued nor being written.
    m_isWriting = true;
    Ref<YkProtocol> request = std::move(m_sendQueue.front());
    m_sendQueue.pop_front();
    return request;
}

/// False if the connection is of no more use.
bool YkSocket::writeRequest(Ref<YkProtocol> request) {
    // The reply may be handled before the write returns, so this thread keeps the bytes only, not the message.
    const Ref<YkSocketBuffer> buffer = request->getRequestBuffer();
    std::unique_lock sentLock(m_sentMutex);
    // Listed before it is written, since the receive thread looks here as soon as the reply comes
    // in.
    m_sent.push_back(std::move(request));
    const int32_t stamp = m_timeStamp;
    sentLock.unlock();

    const WriteResult result = writeFrame(m_descriptor, stamp, buffer->getBytes());
    if (result == WriteResult::Written) {
        const std::scoped_lock lock(m_sendMutex);
        // A payload of 10 bytes counts as 18, because the header is included.
        m_traffic.bytesSent += Frame::kHeaderSize + buffer->getLength();
        return true;
    }

    Ref<YkProtocol> unsent;
    sentLock.lock();
    if (!m_sent.empty()) { // nobody else appends, so the last one is ours unless the list was cleared
        unsent = std::move(m_sent.back());
        m_sent.pop_back();
    }
    sentLock.unlock();
    // Posted without m_sentMutex, so that lock and m_eventMutex are never nested here. The event
    // gets its own reference, and `unsent` is still needed below.
    if (result == WriteResult::Failed) postNetworkEvent(YkNetStatus::Error, unsent);
    sentLock.lock();
    // Kept for takeEvent to release, so the message is not destroyed on this thread by dropping
    // this reference.
    m_dropped.push_back(std::move(unsent));
    // After Dropped the stream is still at a frame boundary, so the send loop may carry on with
    // the next request.
    return result == WriteResult::Dropped;
}

// The receive thread

void YkSocket::receiveProcessFunction() {
    uint64_t received = 0;
    int error = 0;
    // readFrame calls this for more bytes only after the earlier ones have been handled and their
    // events posted. That is why the count is published on entry and not right after the recv.
    const ByteSource source = [&](std::span<char> destination) -> size_t {
        {
            const std::scoped_lock lock(m_sendMutex);
            m_traffic.bytesReceived = received; // everything read so far has been dealt with
            // A waiter is woken once, when what it waits for has come, rather than for every piece of a long reply.
            if (received >= m_receivedAwaited) m_trafficMoved.notify_all();
        }
        ssize_t count = 0;
        while ((count = recv(m_descriptor, destination.data(), destination.size(), 0)) < 0 && errno == EINTR) {
        }
        if (count < 0) error = errno;
        if (count <= 0) return 0;
        received += static_cast<size_t>(count);
        return static_cast<size_t>(count);
    };
    uint64_t frameBytes = 0;
    const PayloadProgress reportBytes = [&](size_t count, std::string_view arrived) {
        post({YkNetStatus::DataReceived, nullptr, static_cast<int>(count)});
        // Counts one step of progress for each full kLivingBytes of a frame and carries the rest
        // over. If the constant were 1000, pieces of 600 and 700 bytes would make one step and
        // leave 300. This way a long reply that is still flowing is not taken for a stall.
        for (frameBytes += count; frameBytes >= kLivingBytes; frameBytes -= kLivingBytes) ++m_progress;
        // The piece that completes the kind is counted whole; pieces before it are not counted,
        // because the kind is still unknown.
        if (isReply(arrived)) m_replyBytes += count;
    };

    while (const auto frame = readFrame(source, reportBytes)) {
        frameBytes = 0;
        // A complete frame counts however small it is, so time-stamp packets also show that the
        // connection is alive.
        ++m_progress;
        if (frame->payload) {
            protocolReceived(*frame);
        } else {
            timeStampReceived(frame->stamp);
        }
    }
    logLine("read error code: %d", error);
    // The send thread may be asleep waiting for a request and would otherwise not notice that the
    // stream has ended.
    beginEnding();
    postNetworkEvent(YkNetStatus::Error);
    logLine("receive thread end");
}

void YkSocket::timeStampReceived(int32_t stamp) {
    std::unique_lock lock(m_sentMutex);
    const bool isNewer = stamp > m_timeStamp;
    if (isNewer) m_timeStamp = stamp;
    // Happens whether or not the stamp is newer: requests written so far stop waiting for a reply.
    dropSentRequests();
    lock.unlock();

    if (isNewer) logLine("time stamp:%d", stamp);
    postNetworkEvent(YkNetStatus::TimeStamp);
}

void YkSocket::protocolReceived(const Frame& frame) {
    // Set before the message is posted, since decode runs its clock from the arrival time.
    frame.payload->setArrivalTime(Utils::currentTimeMillis());
    // Reading the kind moves the buffer on, so a reply now begins with its result and a push with
    // its id.
    if (frame.payload->readInt() != kReplyKind) {
        if (Ref<YkProtocol> push = YkProtocol::notifyProtocolFromBuffer(frame.payload))
            post({YkNetStatus::Message, std::move(push)});
        return;
    }

    // The server answers only the request that carried the current stamp, which is the oldest one written.
    const auto nextStamp = static_cast<int32_t>(static_cast<uint32_t>(frame.stamp) + 1);
    // If two requests were written with stamp 7, a reply stamped 7 goes to the first, the second
    // moves to m_dropped and the stamp becomes 8. The step is computed unsigned because 2147483647
    // plus 1 would overflow a signed number; it wraps to -2147483648.
    std::unique_lock lock(m_sentMutex);
    Ref<YkProtocol> request = m_sent.empty() ? nullptr : std::move(m_sent.front());
    m_timeStamp = nextStamp;
    dropSentRequests();
    lock.unlock();

    logLine("time stamp:%d", nextStamp);
    // A reply that finds no waiting request still moves the stamp on, but there is nobody to give
    // it to.
    if (!request) return;
    // Attached before posting, because the event may be taken the moment it is queued.
    request->setResponseBuffer(frame.payload);
    post({YkNetStatus::Message, std::move(request)});
}

/// The caller holds `m_sentMutex`.
void YkSocket::dropSentRequests() {
    // Moved, not destroyed: takeEvent releases them later on the thread that calls it.
    std::ranges::move(m_sent, std::back_inserter(m_dropped));
    m_sent.clear();
}

void YkSocket::markSignedIn() {
    m_signedInAt = Utils::currentTimeMillis();
}

// The order of the two checks matters. A request enters m_sent before m_isWriting is cleared, so
// one that has just left the first check is found by the second, unless it was answered or dropped
// in between. The locks are taken one after the other, never together.
bool YkSocket::owesAnswer() const {
    {
        const std::scoped_lock lock(m_sendMutex);
        if (!getConnected()) return false;
        if (!m_sendQueue.empty() || m_isWriting) return true;
    }
    const std::scoped_lock lock(m_sentMutex);
    return !m_sent.empty();
}

bool YkSocket::isStalled(int64_t now) {
    // Read once, so the value compared is the value stored; progress made between two reads would
    // go unnoticed.
    const uint64_t progress = m_progress;
    // The quiet time starts afresh on the first poll, after any progress and while nothing is
    // owed. If it started at 1000 and nothing has moved by 5000, the result compares 4000 with
    // kStallMillis.
    if (!m_quietSince || progress != m_progressSeen || !owesAnswer()) {
        m_progressSeen = progress;
        m_quietSince = now;
        return false;
    }
    return now - *m_quietSince >= kStallMillis;
}

// Events

void YkSocket::post(YkSocketEvent event) {
    const std::scoped_lock lock(m_eventMutex);
    // The first Error clears the flag and passes; later ones are dropped until it is set again. So
    // both threads and abort can report the same end and the app sees it once. Other kinds of
    // event leave the flag alone.
    if (event.type == YkNetStatus::Error && !std::exchange(m_mayPostError, false)) return;
    m_events.push_back(std::move(event));
}

void YkSocket::postNetworkEvent(YkNetStatus type, Ref<YkProtocol> protocol) {
    post({type, std::move(protocol)});
}

void YkSocket::postConnectionTimeout() {
    const std::scoped_lock lock(m_eventMutex);
    // This Error goes in whatever the flag says, and setting it lets one more through post
    // afterwards.
    m_mayPostError = true;
    m_events.push_back({YkNetStatus::Error});
}

bool YkSocket::hasEvents() const {
    const std::scoped_lock lock(m_eventMutex);
    return !m_events.empty();
}

std::optional<YkSocketEvent> YkSocket::takeEvent() {
    // Declared ahead of the event lock, so it is destroyed after that lock is released. Message
    // destructors therefore run on the calling thread with neither mutex held, even when there is
    // no event to return.
    std::vector<Ref<YkProtocol>> dropped;
    {
        const std::scoped_lock lock(m_sentMutex);
        dropped.swap(m_dropped);
    }
    const std::scoped_lock lock(m_eventMutex);
    if (m_events.empty()) return std::nullopt;
    YkSocketEvent event = std::move(m_events.front());
    m_events.pop_front();
    return event;
}

// Waiting for quiet

std::optional<YkSocket::Traffic> YkSocket::waitUntilSent() {
    std::unique_lock lock(m_sendMutex);
    // Connecting and Ending are passing states, so the wait goes on through them until the socket
    // is either idle or finished.
    m_trafficMoved.wait(lock, [this] {
        return m_phase == Phase::Unused || m_phase == Phase::Ended
               || (getConnected() && !m_isWriting && m_sendQueue.empty());
    });
    // A socket that was never connected, or has ended, has no traffic to report.
    return getConnected() ? std::optional(m_traffic) : std::nullopt;
}

void YkSocket::waitUntilReceived(uint64_t bytes) {
    std::unique_lock lock(m_sendMutex);
    // Stored under the lock that the receive thread holds when it compares, so the wake-up cannot
    // be missed. The figure is a total since the connection began and includes frame headers.
    m_receivedAwaited = bytes;
    m_trafficMoved.wait(lock, [&] {
        return m_phase == Phase::Unused || m_phase == Phase::Ended
               || (getConnected() && m_traffic.bytesReceived >= bytes);
    });
}
