/*
 * Runs YkSocket over a local connection, with peer as the server, stage as the game's clock and
 * layer as the record of what was delivered. Bytes travel in real time while the game's time moves
 * by stage.advance, so a test first waits for the socket to have sent or received and then
 * advances to let the poll deliver. The fixture's connect() comes before greet(), which leaves a
 * written request that the peer can answer. The tests then check replies, time limits, lost
 * connections and the replacing of one socket by another.
 */
#include "support/Peer.h"
#include "support/Sandbox.h"
#include "support/Stage.h"
#include "yk/Yk.h"
#include "yk/network/YkSocket.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using enum YkNetStatus;
using testing::ElementsAre;
using testing::IsEmpty;

// The tests advance by this much before they look at what a poll has delivered.
constexpr auto kPoll = 320ms;
// No test sends this many bytes, so waiting for them lasts until receiving has ended.
constexpr uint64_t kUntilItEnds = UINT64_MAX;

/// Sends a string and a 64-bit number, and reads a string back.
class Greeting final : public YkProtocolResponse {
public:
    Greeting() : YkProtocolResponse(MessageId{7}) {}
    // Requests are reference counted and pass through the socket, so this catches a last reference
    // that is dropped on another thread.
    ~Greeting() override { EXPECT_TRUE(isMainThread()); }

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeString("abc");
        getRequestBuffer()->writeLongLong(-2);
    }
    void onDecodeSuccess() override { answer = getResponseBuffer()->readString(); }

    std::string answer;
};

class Socket : public testing::Test {
protected:
    static YkSocket& socket() { return *YkSocket::sharedSocket(); }

    // Clears the statuses at the end, so a test sees only what happens after Connected, and a loop
    // may call this again after an error. The assertion leaves this helper alone; it does not end
    // the calling test.
    void connect() {
        YkSocket::newSocket()->connect("127.0.0.1", peer.port(), false);
        peer.accept();
        socket().waitUntilSent();
        stage.advance(kPoll);
        ASSERT_EQ(layer.statuses.back(), Connected);
        layer.statuses.clear();
    }

    Ref<Greeting> greet() {
        Ref<Greeting> request = makeRef<Greeting>();
        Yk::sharedYk()->sendProtocol(request);
        socket().waitUntilSent();
        return request;
    }

    // The wait must come first: a poll that ran before the bytes had arrived would deliver
    // nothing, and the test would depend on the speed of the network.
    void pollWhatThePeerWrote() {
        socket().waitUntilReceived(peer.bytesWritten());
        stage.advance(kPoll);
    }

    // The order matters: layer is bound to a part of stage, so stage has to be built before it.
    Stage stage;
    NotingLayer& layer = *stage.layer();
    Peer peer;
};

TEST_F(Socket, ARequestGetsItsReplyPastAPushAndSilenceBringsOneKeepAlive) {
    connect();
    const Ref<Greeting> request = greet();
    const auto received = peer.receive().value();
    EXPECT_EQ(received.stamp, 0);
    EXPECT_EQ(received.payload, Request(7).str("abc").i64(-2));

    // Of these three pushes only the well-formed one reaches the layer. The connecting layer
    // stays, because a push does not answer the request.
    peer.push(50001, Wire().i32(1));
    peer.push(123, Wire());          // unknown
    peer.push(50002, Wire().i16(1)); // cut short
    pollWhatThePeerWrote();
    EXPECT_EQ(layer.pushes.size(), 1u);
    EXPECT_TRUE(layer.getConnectingLayer());

    // Written one byte at a time, so the socket has to put both the header and the payload
    // together from pieces.
    const Wire reply = Peer::frame(41, Wire().i32({0, 0}).str("hello"));
    for (const char byte : reply.bytes()) {
        peer.write({&byte, 1});
        socket().waitUntilReceived(peer.bytesWritten());
    }
    stage.advance(kPoll);
    EXPECT_THAT(layer.replies, ElementsAre(request.get()));
    EXPECT_EQ(request->answer, "hello");
    EXPECT_FALSE(layer.getConnectingLayer());

    const uint64_t sentBefore = socket().waitUntilSent()->bytesSent;
    // A quiet line sends nothing for 59 s. Within the next 30 s exactly one keep-alive of 12 bytes
    // goes out.
    stage.advance(59s);
    EXPECT_EQ(socket().waitUntilSent()->bytesSent, sentBefore);
    stage.advance(30s);
    EXPECT_EQ(socket().waitUntilSent()->bytesSent, sentBefore + 12);
    const auto keepAlive = peer.receive().value();
    // One above the stamp of the last reply, 41.
    EXPECT_EQ(keepAlive.stamp, 42);
    EXPECT_EQ(keepAlive.payload, Request(0));
}

TEST_F(Socket, OnlyTheOldestWrittenRequestIsAnswered) {
    connect();
    const Ref<Greeting> first = greet();
    greet();
    // The largest stamp leaves no room for adding one, yet the reply must still be delivered. It
    // goes to the older of the two written requests, and the second reply reaches neither.
    peer.reply(INT32_MAX, Wire().i32(0).str("first"));
    peer.reply(0, Wire().i32(0).str("nobody waits for this"));
    pollWhatThePeerWrote();
    EXPECT_THAT(layer.replies, ElementsAre(first.get()));
}

TEST_F(Socket, ATimeStampPacketOnlyRaisesTheStampAndForgetsWhatWasWritten) {
    connect();
    greet();
    // Two packets of two numbers each, without a payload. The first raises the stamp to 9; the
    // second carries 3, which is lower and leaves it at 9, but still gives a TimeStamp status.
    peer.write(Wire().i32({4, 9, 0, 3}).bytes());
    pollWhatThePeerWrote();
    EXPECT_THAT(layer.statuses, ElementsAre(TimeStamp, TimeStamp));
    EXPECT_EQ(socket().getTimeStamp(), 9);
    EXPECT_FALSE(layer.getConnectingLayer());

    // The request was forgotten with the stamp packet, so its reply finds nobody.
    peer.reply(9, Wire().i32(0).str("late"));
    pollWhatThePeerWrote();
    EXPECT_THAT(layer.replies, IsEmpty());
}

TEST_F(Socket, ASilentServerTimesOutOnTheSixteenthTick) {
    connect();
    const Ref<Greeting> request = greet();
    // The pushes keep bytes flowing, but they do not put the timeout off. After 15 s and the 900
    // ms below, 15.9 s have passed without a status; 500 ms more make 16.4 s and bring it.
    for (int second = 0; second < 15; ++second) {
        peer.push(50001, Wire().i32(second)); // no part of an answer
        socket().waitUntilReceived(peer.bytesWritten());
        stage.advance(1s);
    }
    stage.advance(900ms);
    EXPECT_THAT(layer.statuses, IsEmpty());
    stage.advance(500ms);
    EXPECT_THAT(layer.statuses, ElementsAre(Timeout));
    EXPECT_TRUE(request->getIsTimeout());
    EXPECT_FALSE(layer.getConnectingLayer());
}

TEST_F(Socket, ALineThatOwesAnAnswerAndStandsStillIsLost) {
    constexpr auto kStall = YkSocket::kStallMillis * 1ms;
    for (const bool isInsideAFrame : {true, false}) {
        SCOPED_TRACE(isInsideAFrame ? "stopped inside a frame, answering on" : "silent from the start");
        connect();
        // Announces a frame of 1 MiB and sends three bytes of it. The reply written below then
        // counts as more of that frame, so it never answers the request.
        if (isInsideAFrame) peer.beginFrame(1 << 20, "abc");
        greet();
        const auto request = peer.receive().value();
        if (isInsideAFrame) peer.reply(request.stamp, Wire().i32(0).str("swallowed"));
        pollWhatThePeerWrote();
        // Two limits are at work. One second before the stall limit the request has timed out but
        // the connection stands; one second after it the connection is given up as well.
        stage.advance(kStall - 1s);
        EXPECT_THAT(layer.statuses, ElementsAre(Timeout)) << "the request alone only gives up";
        stage.advance(2s);
        EXPECT_THAT(std::exchange(layer.statuses, {}), ElementsAre(Timeout, Error));
    }

    connect();
    stage.advance(59s);
    EXPECT_THAT(layer.statuses, IsEmpty()) << "a line that owes nothing may be quiet";
    // The first second completes the 60 s after which the keep-alive is sent. The rest ends one
    // second short of the stall limit counted from there, so the 2 s below step over it.
    stage.advance(1s + kStall - 1s);
    ASSERT_EQ(peer.receive().value().payload, Request(0));
    EXPECT_THAT(layer.statuses, IsEmpty());
    stage.advance(2s);
    EXPECT_THAT(layer.statuses, ElementsAre(Error)) << "the keep-alive went unanswered";
}

TEST_F(Socket, ALongReplyThatKeepsComingIsNotCut) {
    connect();
    const Ref<Greeting> request = greet();
    const Wire reply = Peer::frame(peer.receive().value().stamp, Wire().i32({0, 0}).str(std::string(1 << 20, 'x')));
    const std::string_view bytes = reply.bytes();
    // Each piece is just large enough to count as a sign of life and comes a second before the
    // stall limit. The request times out meanwhile, but no Error follows and the late reply is
    // still decoded in full.
    for (size_t sent = 0; sent < bytes.size(); sent += YkSocket::kLivingBytes) {
        peer.write(bytes.substr(sent, YkSocket::kLivingBytes));
        pollWhatThePeerWrote();
        stage.advance(YkSocket::kStallMillis * 1ms - 1s);
    }
    pollWhatThePeerWrote();
    EXPECT_THAT(layer.statuses, ElementsAre(Timeout));
    EXPECT_EQ(request->answer.size(), 1u << 20);
}

TEST_F(Socket, AReplyThatKeepsComingHoldsTheWaitOffAndOneThatStopsIsGivenUp) {
    constexpr size_t kPerSecond = 4 << 10; // slower than the stall watch would allow for long
    connect();
    const Ref<Greeting> request = greet();
    const Wire reply = Peer::frame(peer.receive().value().stamp, Wire().i32({0, 0}).str(std::string(200 << 10, 'x')));
    const std::string_view bytes = reply.bytes();
    size_t sent = 0;
    // Sends 30 pieces of 4096 bytes, 122,880 of a little over 204,800, in 30 s. That is well past
    // the 16 s after which a silent server times out, so the arriving bytes must be what holds the
    // wait off.
    for (; sent < 30 * kPerSecond; sent += kPerSecond) {
        peer.write(bytes.substr(sent, kPerSecond));
        socket().waitUntilReceived(peer.bytesWritten());
        stage.advance(1s);
    }
    EXPECT_THAT(layer.statuses, IsEmpty());
    EXPECT_TRUE(layer.getConnectingLayer());

    // Once the bytes stop, the same limit applies again: 15 s pass quietly and the sixteenth
    // brings the timeout.
    for (int second = 0; second < 15; ++second) stage.advance(1s);
    EXPECT_THAT(layer.statuses, IsEmpty());
    stage.advance(1s);
    EXPECT_THAT(layer.statuses, ElementsAre(Timeout)) << "the reply has stopped";

    // The rest completes the frame, and the request that has timed out still receives its answer.
    peer.write(bytes.substr(sent));
    pollWhatThePeerWrote();
    EXPECT_EQ(request->answer.size(), 200u << 10);
}

TEST_F(Socket, NoKeepAliveTakesThePlaceOfAnOwedAnswer) {
    connect();
    stage.advance(50s);
    greet();
    peer.receive();
    const uint64_t sentBefore = socket().waitUntilSent()->bytesSent;
    // By now 80 s have passed since connecting, beyond the 60 s that bring a keep-alive on an idle
    // line. None is sent while the greeting is unanswered.
    stage.advance(30s);
    EXPECT_EQ(socket().waitUntilSent()->bytesSent, sentBefore);
    EXPECT_THAT(layer.statuses, ElementsAre(Timeout));
}

TEST_F(Socket, ACutSuccessBecomesAnUnknownErrorAndACutFailureKeepsItsReason) {
    connect();
    const Ref<Greeting> cutSuccess = greet();
    // A result of 0 means success, but the string announces INT32_MAX bytes and only five follow.
    // Decoding fails, and the request ends with reason 20004.
    peer.reply(0, Wire().i32({0, INT32_MAX}).raw("short"));
    pollWhatThePeerWrote();
    EXPECT_TRUE(cutSuccess->failedWith(Reason{20004}));

    const Ref<Greeting> failure = greet();
    // The failure ends right after its reason, which is enough for the request to keep 20013.
    peer.reply(1, Wire().i32({1, 20013}));
    pollWhatThePeerWrote();
    EXPECT_TRUE(failure->failedWith(Reason{20013}));
}

TEST_F(Socket, EveryWayToLoseTheConnectionGivesOneError) {
    const std::pair<const char*, std::function<void()>> losses[] = {
        {"huge length",
         [&] {
             // The length comes first in a frame. This one is 4,294,967,280 unsigned, or -16 if
             // read as signed.
             peer.write(Wire().i32({0xFFFFFFF0, 0}).bytes());
         }},
        {"closed", [&] { peer.hangUp(); }},
        {"closed inside a frame",
         [&] {
             peer.write(Wire().i32({100, 0, 0}).bytes()), peer.hangUp();
         }},
        {"aborted", [] { YkSocket::abortSharedSocket(); }},
    };
    for (const auto& [name, lose] : losses) {
        SCOPED_TRACE(name);
        connect();
        lose();
        // Makes sure the loss has been noticed before the next request is sent. Sending on the
        // dead connection must not add a second Error.
        socket().waitUntilReceived(kUntilItEnds);
        greet();
        stage.advance(kPoll);
        EXPECT_THAT(layer.statuses, ElementsAre(Error));
    }
}

TEST_F(Socket, AConnectionThatCannotBeMadeIsAnErrorAndDisconnectingIsNot) {
    // The temporary Peer is gone at the end of this statement, so nothing listens on its port any
    // more.
    const int closedPort = Peer().port();
    for (const char* address : {"127.0.0.1", "localhost"}) {
        YkSocket::newSocket()->connect(address, closedPort, true);
        socket().waitUntilSent();
        stage.advance(kPoll);
        EXPECT_THAT(std::exchange(layer.statuses, {}), ElementsAre(Error)) << address;
        EXPECT_FALSE(layer.getConnectingLayer());
    }
    connect();
    socket().disconnect();
    stage.advance(kPoll);
    EXPECT_THAT(layer.statuses, IsEmpty());
}

TEST_F(Socket, ReplacingASocketThatIsStillConnectingCarriesItsCriticalRequestsOver) {
    // The blocker connects first and is not accepted, which keeps the next connection to this peer
    // waiting.
    Peer busy(0);
    const Ref<YkSocket> blocker = makeRef<YkSocket>();
    blocker->connect("127.0.0.1", busy.port(), false);
    blocker->waitUntilSent();

    YkSocket::newSocket()->connect("127.0.0.1", busy.port(), false);
    const Ref<Greeting> critical = makeRef<Greeting>();
    critical->setIsCritical(true);
    Yk::sharedYk()->sendProtocol(makeRef<Greeting>());
    Yk::sharedYk()->sendProtocol(critical);
    EXPECT_FALSE(layer.getConnectingLayer());

    // Together with the one made in connect() this replaces the socket twice. The critical request
    // must survive both, while the ordinary one is dropped.
    YkSocket::newSocket();
    connect();
    ASSERT_THAT(socket().getPendingCriticalProtocolArray(), ElementsAre(critical.get()));
    socket().send(critical, false);
    EXPECT_EQ(peer.receive()->payload, Request(7).str("abc").i64(-2));
}

TEST_F(Socket, ThePollEndsWhenAHandlerHasReplacedTheSocket) {
    connect();
    // Both events are queued before the poll. The handler replaces the socket on the first, so the
    // second must not be delivered.
    socket().postNetworkEvent(Timeout);
    socket().postNetworkEvent(Error);
    layer.onStatus = [](YkNetStatus) { YkSocket::newSocket(); };
    stage.advance(1s);
    EXPECT_THAT(layer.statuses, ElementsAre(Timeout));
}

TEST_F(Socket, ConnectingAbortingAndReplacingMayOverlap) {
    // Aborts whichever socket is shared at the moment, as often as it can. The destructor of
    // jthread requests the stop and joins, also when an assertion leaves the test early.
    const std::jthread aborter([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            YkSocket::abortSharedSocket();
            std::this_thread::yield();
        }
    });
    const Peer listener(1024);
    for (int round = 0; round < 200; ++round) {
        YkSocket::newSocket()->connect("127.0.0.1", listener.port(), false);
        Yk::sharedYk()->sendProtocol(makeRef<Greeting>(), false);
        // Even rounds replace the socket at once, whatever it is doing. Odd rounds wait for its
        // end and drain its events, which must hold exactly one Error however the abort fell.
        if (round % 2 == 0) continue;
        socket().waitUntilReceived(kUntilItEnds);
        int errors = 0;
        while (const auto event = socket().takeEvent()) errors += event->type == Error;
        ASSERT_EQ(errors, 1);
    }
}

} // namespace
