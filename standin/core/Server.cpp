/*
 * Turns the bytes of each connection into requests, answers them and queues the bytes to send
 * back. receive collects input, receiveFrames cuts out whole frames, answer applies a test's fault
 * if one fits, and run calls the registered handler. The stamp pairs requests with replies: a
 * frame with another stamp gets no answer, and the stamp moves on with each reply that is sent.
 * Pushes wait until commit has let the modules react and saved the state. Handlers must be
 * registered before their requests arrive, and onPayment called before the first payment line.
 */
#include "standin/core/Server.h"

#include "standin/core/Clock.h"
#include "standin/core/Text.h"
#include "standin/rules/Hooks.h"
#include "standin/rules/Players.h"
#include "standin/state/StateFile.h"

#include <algorithm>
#include <map>
#include <utility>

namespace standin {
namespace {

constexpr int kKeepAlive = 0;
constexpr int kRegister = 40001;
constexpr int kLogin = 40002;
constexpr int kFirstGameRequest = 40000;
constexpr int kLongestFrame = 64 * 1024;
constexpr std::size_t kLongestLine = 1024;
enum class FrameKind { Reply, Push };
enum class Result { Success, Failure };

struct Route {
    Action<Call> handler;
    Action<Call> tail;
};

std::map<int, Route> s_routes;
std::string (*s_payment)(const std::string&) = nullptr;
std::vector<Fault> s_faults;
std::vector<std::string> s_requests;
bool s_keepRequests = false;
bool s_inLockstep = false;
Amount s_trickleRate = 0;
bool s_closeAfterSignIn = false;

// The length counts the stamp and the payload but not itself: a payload of 12 bytes is announced
// as 16.
std::string frame(int stamp, const Writer& payload) {
    return Writer().count(payload.bytes().size() + 4).i32(stamp).raw(payload.bytes()).bytes();
}

void drop(Connection& connection, const std::string& why) {
    logLine("dropped the client on port " + std::to_string(connection.clientPort) + ": " + why);
    connection.open = false;
}

// The oldest fault that fits is used up, so one fault affects one request. A fault for kNone that
// was added earlier goes before a later one for the exact id.
std::optional<Fault> takeFault(int requestId) {
    const auto found = std::ranges::find_if(
        s_faults, [&](const Fault& fault) { return fault.requestId == requestId || fault.requestId == kNone; });
    if (found == s_faults.end()) return std::nullopt;
    Fault fault = std::move(*found);
    s_faults.erase(found);
    return fault;
}

// Ids below 40000 belong to the update server and the rest to the game servers, except that both
// take the keep-alive. A request to the wrong service is treated like an unknown id.
const Route* routeFor(const Connection& connection, int id) {
    const auto found = s_routes.find(id);
    const Service service = id < kFirstGameRequest ? Service::Update : Service::Game;
    return found != s_routes.end() && (id == kKeepAlive || service == connection.service) ? &found->second : nullptr;
}

/// The reply from its result word on; nothing when the request was too short.
std::optional<std::string> run(Connection& connection, int id, std::string_view fields, std::optional<Reason> forced) {
    const Route* route = routeFor(connection, id);
    Call call{connection, findPlayer(connection.playerId), fields};
    if (!route || (!call.player && (route->handler.needsPlayer || route->tail.needsPlayer)))
        return Writer().i32(Result::Failure).i32(Reason::Unknown).bytes();

    call.failure = forced;
    if (!forced) route->handler.run(call);
    // Missing fields show up only when the handler reads them, so this comes after it. The empty
    // result makes answer drop the connection.
    if (call.in.bad()) return std::nullopt;
    if (!call.failure) return Writer().i32(Result::Success).raw(call.out.bytes()).bytes();

    // The handler may have read some fields already; the tail gets them from the start.
    call.in = Reader(fields);
    call.out = Writer().i32(Result::Failure).i32(*call.failure);
    if (route->tail.run) route->tail.run(call);
    return call.out.bytes();
}

void receiveFrames(Connection& connection) {
    while (connection.open && connection.inbox.size() >= 8) {
        Reader head(connection.inbox);
        const int length = head.i32();
        const int stamp = head.i32();
        // Checked before the rest is awaited, or a wrong length could leave the connection waiting
        // for bytes that never come. The minimum of 8 covers the stamp and the request id, which
        // answer relies on when it skips four bytes.
        if (length < 8 || length > kLongestFrame) return drop(connection, "a frame of an impossible length");
        if (std::ssize(connection.inbox) < length + 4) return;

        // With a length of 12, the frame has 16 bytes: 8 of length and stamp, then 8 of request.
        const std::string request = connection.inbox.substr(8, length - 4);
        connection.inbox.erase(0, length + 4);
        if (s_keepRequests) s_requests.push_back(request);
        while (connection.isStalled) server::answer(connection, std::string(connection.withheld));
        // A late reply would be paired with the client's next request.
        if (connection.open && stamp == connection.stamp) server::answer(connection, request);
    }
}

void receivePayments(Connection& connection) {
    while (const std::optional<std::string> line = takeLine(connection.inbox)) {
        const std::string answer = s_payment(*line);
        // The state is saved before the answer is queued for the payer.
        server::commit();
        connection.send(answer + '\n');
    }
    // The loop has taken the finished lines, so what remains is the beginning of one.
    if (connection.inbox.size() > kLongestLine) drop(connection, "a line without an end");
}

} // namespace

void Connection::send(std::string_view bytes) {
    if (!open) return;
    if (s_trickleRate > 0 && service != Service::Payment) {
        trickling += bytes;
        return;
    }
    write(bytes);
}

void Connection::write(std::string_view bytes) {
    if (!open) return;
    if (bytesUntilCut) {
        // With 10 bytes left and 25 to write, 10 go out and the connection closes. It also closes
        // when exactly 10 are written.
        bytes = bytes.substr(0, *bytesUntilCut);
        *bytesUntilCut -= bytes.size();
        open = *bytesUntilCut > 0;
    }
    outbox += bytes;
    bytesWritten += std::ssize(bytes);
}

void Connection::push(Push id, const Writer& body) {
    pushes += frame(stamp, Writer().i32(FrameKind::Push).i32(id).raw(body.bytes()));
}

void handle(int id, Action<Call> handler, Action<Call> tail) {
    s_routes[id] = {std::move(handler), std::move(tail)};
}

Connection* connectionOf(const Player& player) {
    for (Connection& connection : server::connections())
        if (connection.open && connection.playerId == player.id) return &connection;
    return nullptr;
}

void push(const Player& player, Push id, const Writer& body) {
    if (Connection* connection = connectionOf(player)) connection->push(id, body);
}

std::list<Connection>& server::connections() {
    static std::list<Connection> s_connections;
    return s_connections;
}

void server::receive(Connection& connection, std::string_view bytes) {
    connection.inbox += bytes;
    connection.bytesHandled += std::ssize(bytes);
    if (connection.service == Service::Payment)
        receivePayments(connection);
    else if (!s_inLockstep)
        receiveFrames(connection);
}

void server::trickle(Amount bytesPerSecond) {
    s_trickleRate = std::max<Amount>(0, bytesPerSecond);
    if (s_trickleRate > 0) return;
    for (Connection& connection : connections()) {
        connection.write(std::exchange(connection.trickling, {}));
        connection.trickleCredit = 0;
    }
}

void server::passTime(Millis time) {
    if (s_trickleRate == 0 || time <= 0) return;
    for (Connection& connection : connections()) {
        // Idle time earns nothing, or a quiet connection could later send a burst.
        if (connection.trickling.empty()) continue;
        // At 300 bytes a second, 5 ms earn 1500 thousandths: one byte is written and 500 stay as
        // credit. The next 5 ms make it 2000, which is two bytes.
        connection.trickleCredit += s_trickleRate * time;
        const auto earned = static_cast<std::size_t>(connection.trickleCredit / 1000);
        connection.trickleCredit %= 1000;
        connection.write(std::string_view(connection.trickling).substr(0, earned));
        connection.trickling.erase(0, earned);
        if (connection.trickling.empty()) connection.trickleCredit = 0;
    }
}

void server::enterLockstep() {
    s_inLockstep = true;
}

void server::handleRequests(Connection& connection) {
    receiveFrames(connection);
}

void server::answer(Connection& connection, const std::string& request) {
    using enum Fault::Kind;
    const int id = Reader(request).i32();
    const std::optional<Fault> fault = takeFault(id);
    const auto is = [&](Fault::Kind kind) { return fault && fault->kind == kind; };

    // The caller must not pass connection.withheld itself, because this assignment would change
    // the request while it is in use; receiveFrames passes a copy.
    connection.withheld = is(Withhold) || is(Stall) ? request : "";
    connection.isStalled = is(Stall);
    if (is(Close)) connection.open = false;
    if (is(Withhold) || is(Stall) || is(Close)) return;

    const auto forced = is(Fail) ? std::optional(static_cast<Reason>(fault->number)) : std::nullopt;
    auto reply = is(Reply) ? fault->bytes : run(connection, id, std::string_view(request).substr(4), forced);
    if (!reply) return drop(connection, "request " + std::to_string(id) + " is too short");
    // Cutting 3 from a reply of 8 bytes leaves 5; a number beyond the size leaves an empty reply.
    if (is(Truncate)) reply->resize(std::max<Amount>(0, std::ssize(*reply) - fault->number));

    if (is(Pad)) reply->append(static_cast<std::size_t>(fault->number), '\0');
    // A swallowed reply leaves the stamp as it was, so a repeat under the same stamp is handled
    // again, although the first may already have taken effect.
    if (!is(Swallow)) connection.send(frame(connection.stamp++, Writer().i32(FrameKind::Reply).raw(*reply)));
    commit();
    if (s_closeAfterSignIn && (id == kLogin || id == kRegister) && connection.playerId != kNone) {
        logLine("closed the client on port " + std::to_string(connection.clientPort) + " after its sign-in");
        // Comes after the reply and the commit, because send ignores a closed connection.
        connection.open = false;
    }
}

void server::closeAfterSignIn(bool close) {
    s_closeAfterSignIn = close;
}

void server::sendStamp(Connection& connection) {
    connection.send(frame(connection.stamp, {}));
}

void server::onPayment(std::string (*handler)(const std::string&)) {
    s_payment = handler;
}

void server::addFault(Fault fault) {
    s_faults.push_back(std::move(fault));
}

void server::clearFaults() {
    s_faults.clear();
    // A cut that is still counting down is called off too, while a withheld request stays
    // withheld.
    for (Connection& connection : connections()) connection.bytesUntilCut.reset();
}

void server::keepRequests() {
    s_keepRequests = true;
}

const std::vector<std::string>& server::requests() {
    return s_requests;
}

void server::commit() {
    // The order matters: pushes that the clock or the hooks cause are released by the last step of
    // this same call, and the state is saved before they go.
    runClockUntil(now());
    for (const Connection& connection : connections())
        if (Player* player = connection.open ? findPlayer(connection.playerId) : nullptr) hooks().changed(*player);
    saveState();
    for (Connection& connection : connections()) connection.send(std::exchange(connection.pushes, {}));
}

} // namespace standin
