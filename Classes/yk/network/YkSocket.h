#pragma once

#include "yk/YkCallbacks.h"
#include "yk/network/YkProtocol.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

struct Frame;

/// Something that happened on a connection, waiting for the main thread.
struct YkSocketEvent {
    YkNetStatus type;
    Ref<YkProtocol> protocol = nullptr;
    /// For `YkNetStatus::DataReceived`.
    int byteCount = 0;
};

/// One TCP connection with its send and receive threads. It is used once: to reconnect, take a `newSocket`.
///
/// The threads only move bytes and post events; the main layer polls for those and decodes there. Three mutexes guard
/// the three queues, and no thread holds two of them. Unless it says otherwise, a function is for the main thread.
class YkSocket final : public Object {
public:
    static void initStatic(Ref<YkNotifyProtocolHeaderDecoder> decoder);
    static void finalizeStatic();
    static YkSocket* sharedSocket() { return s_sharedSocket; }
    /// Disconnects the current socket and replaces it. Its unsent critical requests become pending on the new one.
    static YkSocket* newSocket();

    // Any thread may call these three.
    static void abortSharedSocket();
    static bool isAutoAbort() { return s_autoAbort; }
    static void setAutoAbort(bool autoAbort) { s_autoAbort = autoAbort; }

    ~YkSocket() override;

    /// Returns at once; `Connected` or `Error` follows as an event. The address is dotted decimal.
    void connect(const std::string& address, int port, bool showConnectingLayer);
    /// Ends the connection without an event, and waits for the threads.
    void disconnect();
    /// Ends the connection as if it had been lost. False if there was none. Any thread.
    bool abort();
    bool getConnected() const { return m_phase == Phase::Connected; }
    /// Whether the app ended the connection itself (`abortSharedSocket`), so that its loss says nothing of the server.
    bool isAbortedByApp() const { return m_isAbortedByApp; }
    /// False while `connect` has not been called.
    bool hasTriedToConnect() const { return m_phase != Phase::Unused; }

    /// While the connection is still being made, the request waits and no connecting layer is shown.
    void send(const Ref<YkProtocol>& protocol, bool showConnectingLayer);
    /// Hands a message back to the main layer without sending it.
    void postProtocol(const Ref<YkProtocol>& protocol);

    void postNetworkEvent(YkNetStatus type, Ref<YkProtocol> protocol = nullptr);
    /// Posts an error although one has been posted before, and allows one more from the connection itself.
    void postConnectionTimeout();
    std::optional<YkSocketEvent> takeEvent();
    bool hasEvents() const;

    int32_t getTimeStamp() const;
    /// When the connection last showed life, by the wall clock; 0 until it has.
    int64_t getLastAliveTime() const { return m_lastAliveTime; }
    void setLastAliveTime(int64_t time) { m_lastAliveTime = time; }

    /// True once the connection has owed an answer (a request queued or written and not yet answered) for
    /// `kStallMillis` and made no progress meanwhile: it counts as lost. Progress is a completed frame, or
    /// another `kLivingBytes` of the frame under way, so a long reply on a slow line that keeps coming is not cut.
    /// Called by each poll with the virtual clock's time.
    bool isStalled(int64_t now);
    static constexpr int64_t kStallMillis = 40'000;
    static constexpr uint64_t kLivingBytes = 64 << 10;
    /// A request is queued, being written, or written and not yet answered.
    bool owesAnswer() const;
    /// How many bytes of replies have arrived on this connection, counted as they come. Any thread.
    uint64_t getReplyBytesReceived() const { return m_replyBytes; }

    /// The critical requests that are queued or pending; not those already written.
    std::vector<Ref<YkProtocol>> getCriticalProtocolArray() const;
    /// The critical requests carried over from earlier sockets, for the game to send again.
    std::deque<Ref<YkProtocol>>& getPendingCriticalProtocolArray() { return m_pendingCritical; }
    /// The game marks a connection once the server has accepted its login; the pending requests wait for that. The
    /// connection notes when, by the client clock.
    void markSignedIn();
    bool isSignedIn() const { return m_signedInAt.has_value(); }
    /// When the login was accepted; none before.
    std::optional<int64_t> getSignedInTime() const { return m_signedInAt; }
    /// The game marks a signed-in connection once it has answered one of the player's requests whole.
    void markAnswered() { m_hasAnswered = true; }
    bool hasAnswered() const { return m_hasAnswered; }

    /// What has crossed the connection. With the two waits below, a test moves time only when nothing is under way.
    struct Traffic {
        int localPort = 0;
        uint64_t bytesSent = 0;
        uint64_t bytesReceived = 0;
    };
    /// Blocks until the connection is up and everything queued is written; none if there is no connection then.
    std::optional<Traffic> waitUntilSent();
    /// Blocks until that many bytes have become events, or the connection has ended and said so. One thread at a time.
    void waitUntilReceived(uint64_t bytes);

private:
    enum class Phase { Unused, Connecting, Connected, Ending, Ended };

    bool isOpen() const;
    bool beginEnding();

    void sendProcessFunction(const std::string& address, int port);
    bool establish(const std::string& address, int port);
    Ref<YkProtocol> waitForRequest();
    bool writeRequest(Ref<YkProtocol> request);

    void receiveProcessFunction();
    void timeStampReceived(int32_t stamp);
    void protocolReceived(const Frame& frame);
    void dropSentRequests();

    void post(YkSocketEvent event);

    static Ref<YkSocket> s_sharedSocket;
    static std::mutex s_sharedSocketMutex;
    static std::atomic<bool> s_autoAbort;

    /// Guards the send queue, changes of phase, the descriptors and the traffic.
    mutable std::mutex m_sendMutex;
    std::condition_variable m_workArrived;
    std::condition_variable m_trafficMoved;
    std::deque<Ref<YkProtocol>> m_sendQueue;
    std::atomic<Phase> m_phase = Phase::Unused;
    bool m_isWriting = false;
    /// Opened by `connect`, and closed by the send thread once the receive thread is gone.
    int m_descriptor = -1;
    /// Becomes readable to cut the wait for the connection short.
    int m_wakeDescriptor = -1;
    Traffic m_traffic;
    uint64_t m_receivedAwaited = 0; ///< by the one who waits until received
    std::thread m_sendThread;

    /// Guards the written requests and the stamp, which must change together.
    mutable std::mutex m_sentMutex;
    std::vector<Ref<YkProtocol>> m_sent;
    /// Requests that will get no reply. They hold game records, so the main thread releases them.
    std::vector<Ref<YkProtocol>> m_dropped;
    int32_t m_timeStamp = 0;

    mutable std::mutex m_eventMutex;
    std::deque<YkSocketEvent> m_events;
    bool m_mayPostError = true;

    int64_t m_lastAliveTime = 0;
    /// Counted up by the receive thread; the poll notes when it last moved.
    std::atomic<uint64_t> m_progress = 0;
    uint64_t m_progressSeen = 0;
    std::atomic<uint64_t> m_replyBytes = 0;
    std::optional<int64_t> m_quietSince;
    std::deque<Ref<YkProtocol>> m_pendingCritical;
    std::optional<int64_t> m_signedInAt;
    bool m_hasAnswered = false;
    std::atomic<bool> m_isAbortedByApp = false;
};
