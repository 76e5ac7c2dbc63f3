#pragma once
/// Frames, stamps and the dispatch of requests to the modules. Knows nothing of sockets.

#include "standin/core/Action.h"
#include "standin/core/Codes.h"
#include "standin/core/Wire.h"

#include <list>
#include <optional>
#include <string>

namespace standin {

enum class Service { Update, Game, Payment };

struct Connection {
    Service service = Service::Game;
    int serverId = kNone;
    int clientPort = 0;
    bool open = true; ///< Once false, the socket writes what is left in the outbox and closes.

    int stamp = 0;
    PlayerId playerId = kNone;
    std::string queuedLogin; ///< The fields of a login that was told to wait.
    std::string withheld;    ///< A request that a test keeps from being answered.
    bool isStalled = false;  ///< The withheld request is answered as soon as another arrives.
    /// How many more bytes get through before a test cuts the line.
    std::optional<std::size_t> bytesUntilCut;
    /// Bytes that a trickle holds back, and the part of a byte that the clock has already earned, in thousandths.
    std::string trickling;
    Amount trickleCredit = 0;

    std::string inbox;
    std::string pushes; ///< Frames that wait until the reply that caused them is out.
    std::string outbox;
    Amount bytesHandled = 0;
    Amount bytesWritten = 0;

    void send(std::string_view bytes);
    void push(Push id, const Writer& body);
    /// Writes at once, past any trickle.
    void write(std::string_view bytes);
};

/// One request being answered. What the handler writes to `out` follows the result word.
struct Call {
    Connection& connection;
    Player* player; ///< Null before a login.
    std::string_view fields;
    Reader in{fields};
    Writer out{};
    std::optional<Reason> failure{};

    /// For `return call.fail(...)`, before anything has changed. What was written to `out` is dropped.
    void fail(Reason reason) { failure = reason; }
    bool failedWith(Reason reason) const { return failure == reason; }
};

/// Registers the handler of a request. After a failure, real or forced by a test, `tail` is called with the same
/// fields (it may take fewer) and writes what follows the reason. A handler that takes a Player needs a login.
void handle(int id, Action<Call> handler, Action<Call> tail = {});

/// Sends a push to the player, if signed in, after the reply that is being written.
void push(const Player& player, Push id, const Writer& body = {});
Connection* connectionOf(const Player& player);

/// What a test wants to happen to the next request of an id.
struct Fault {
    enum class Kind { Fail, Withhold, Stall, Close, Truncate, Pad, Swallow, Reply } kind;
    int requestId;       ///< kNone: whichever request comes next.
    int number = 0;      ///< The reason, or how many bytes to cut off or add.
    std::string bytes{}; ///< The reply, from its result word on.
};

namespace server {

/// Every connection in order of arrival. Closed ones stay only while a test may ask about them.
std::list<Connection>& connections();
void receive(Connection& connection, std::string_view bytes);
/// Answers a request (id and fields) under the connection's current stamp.
void answer(Connection& connection, const std::string& request);
/// A frame without payload, which tells the client the connection's stamp.
void sendStamp(Connection& connection);

/// `handler` answers each line that arrives at the payment port.
void onPayment(std::string (*handler)(const std::string& line));

void addFault(Fault fault);
void clearFaults();
/// From now on, requests wait in their connection's inbox until `handleRequests`.
void enterLockstep();
void handleRequests(Connection& connection);
void keepRequests();
const std::vector<std::string>& requests();

/// From now on the connections of the update and game servers write at most that many bytes a second of the clock; 0
/// writes what waits at once and ends it.
void trickle(Amount bytesPerSecond);
/// Lets the trickle write what that much time has earned.
void passTime(Millis time);
/// While set, a game server closes each connection as soon as it has answered a login or registration with success.
void closeAfterSignIn(bool close);

/// Ends a request, an alarm or a command: lets the modules react, saves the state and releases the pushes.
void commit();

} // namespace server
} // namespace standin
