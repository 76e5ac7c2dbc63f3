/// The control commands that steer the clock and the connections.

#include "standin/core/Clock.h"
#include "standin/core/Control.h"
#include "standin/core/Network.h"
#include "standin/core/Server.h"
#include "standin/modules/Modules.h"

#include <utility>

namespace standin {
namespace {

// Carries out control commands that move time, report on connections and disturb the traffic with
// a client. Commands that take an ID arm a fault through server::addFault for a later request,
// while release, close, cut, raw and stamp act on the connection that the command refers to. The
// calm command withdraws the armed faults and the general limits. Advancing runs the clock first
// and commits if that reports a change, then lets the server's own time pass.
void advance(Command&, Millis time) {
    if (runClockUntil(now() + time)) server::commit();
    server::passTime(time);
}

void sayTime(Command& command) {
    command.say(now());
}

void sayNextAlarm(Command& command) {
    // A wait of 0 is still an alarm, so the optional itself is tested and not its value.
    const std::optional<Millis> wait = timeToNextAlarm();
    if (wait)
        command.say(*wait);
    else
        command.say("none");
}

// Lets a client wait until its bytes have been dealt with. If it sent 120 and 100 are handled, the
// command is marked pending; at 120 the waiting requests are handled and the figures are final.
void sync(Command& command, int clientPort, Amount bytesSent) {
    // A connection to another port may have the same local port, as an order's often does: the system lets them
    // share it. None of them is the one that the client waits for.
    Connection* found = nullptr;
    // The search goes on after a match, so the last fitting connection in the list is taken.
    for (Connection& connection : server::connections())
        if (connection.clientPort == clientPort && connection.service != Service::Payment) found = &connection;
    if (!found) return command.fail("no such connection");
    // A closed connection is not waited for, whatever it has handled, or the command could stay
    // pending for good.
    command.pending = found->open && found->bytesHandled < bytesSent;
    // Requests are handled before the lines below, so that the bytes written include their
    // replies.
    if (!command.pending) server::handleRequests(*found);
    command.say(found->bytesWritten);
    command.say(found->open ? "open" : "closed");
}

void enterLockstep(Command&) {
    server::enterLockstep();
}

// Says one line for each connection, with port, bytes handled, bytes written and state, such as
// 5000:120:340:open.
void listConnections(Command& command) {
    for (const Connection& connection : server::connections())
        command.say(std::to_string(connection.clientPort) + ':' + std::to_string(connection.bytesHandled) + ':'
                    + std::to_string(connection.bytesWritten) + (connection.open ? ":open" : ":closed"));
}

void listRequests(Command& command, std::optional<int> first) {
    const std::vector<std::string>& requests = server::requests();
    // A missing or negative start becomes 0, and one past the end says nothing. With 5 requests, a
    // start of 3 gives the last two, so a caller can fetch just what is new.
    for (std::size_t index = std::max(0, first.value_or(0)); index < requests.size(); ++index)
        command.say(toHex(requests[index]));
}

// This and the commands below only arm a fault for the given request id; nothing happens to the
// traffic at this point.
void failNext(Command&, int id, int reason) {
    server::addFault({Fault::Kind::Fail, id, reason});
}
void withholdNext(Command&, int id) {
    server::addFault({Fault::Kind::Withhold, id});
}
void stallOnNext(Command&, int id) {
    server::addFault({Fault::Kind::Stall, id});
}
void closeOnNext(Command&, int id) {
    server::addFault({Fault::Kind::Close, id});
}
// A negative number of bytes is taken as 0, here and in padNext.
void truncateNext(Command&, int id, int bytes) {
    server::addFault({Fault::Kind::Truncate, id, std::max(0, bytes)});
}
void padNext(Command&, int id, int bytes) {
    server::addFault({Fault::Kind::Pad, id, std::max(0, bytes)});
}
void swallowNext(Command&, int id) {
    server::addFault({Fault::Kind::Swallow, id});
}
void replyToNext(Command&, int id, const Hex& reply) {
    // The 0 fills the place of the number that other faults use, so that the bytes land in the
    // field after it.
    server::addFault({Fault::Kind::Reply, id, 0, reply.bytes});
}

void release(Command& command) {
    Connection* connection = command.connection();
    // Without a connection there is nothing to do; the other commands on a connection end in the
    // same way.
    if (!connection) return;
    if (connection->withheld.empty()) return command.fail("nothing is withheld");
    // The withheld reply is taken out of the connection before it is answered, so a second release
    // finds nothing and fails instead of sending it twice.
    server::answer(*connection, std::exchange(connection->withheld, {}));
}

void closeConnection(Command& command) {
    // Just the flag changes here; sync and the list of connections then report it as closed.
    if (Connection* connection = command.connection()) connection->open = false;
}

void cutAfter(Command& command, int bytes) {
    if (Connection* connection = command.connection()) connection->bytesUntilCut = std::max(0, bytes);
}

// Returns each general setting to its resting value: 0 for split and trickle, false for refuse and
// flap. A new command that adds such a setting needs its reset here.
void calmDown(Command&) {
    server::clearFaults();
    network::limitWrites(0);
    network::refuseConnections(false);
    server::closeAfterSignIn(false);
    server::trickle(0);
}

void sendRaw(Command& command, const Hex& bytes) {
    if (Connection* connection = command.connection()) connection->send(bytes.bytes);
}

void sendStamp(Command& command, std::optional<int> stamp) {
    Connection* connection = command.connection();
    if (!connection) return;
    // Without an argument, the stamp that the connection already has is sent again.
    connection->stamp = stamp.value_or(connection->stamp);
    connection->isStalled = false; // the client takes it that the request has been dropped
    server::sendStamp(*connection);
}

void splitWrites(Command&, int bytes) {
    network::limitWrites(bytes);
}
void trickle(Command&, Amount bytesPerSecond) {
    server::trickle(bytesPerSecond);
}
void refuse(Command&, int on) {
    network::refuseConnections(on != 0);
}
void flap(Command&, int on) {
    server::closeAfterSignIn(on != 0);
}
void reseed(Command&, int seed) {
    // The cast accepts a negative seed too: -1 becomes 4294967295.
    seedDice(static_cast<std::uint32_t>(seed));
}

// Has nothing to read or write; registering it under 0 makes that id a known request.
void keepAlive(Call&) {}

} // namespace

void installSteering() {
    handle(0, keepAlive);

    // The words after the name follow the order of the handler's parameters, and brackets mark one
    // that is optional there.
    query("advance MILLISECONDS", advance);
    query("now", sayTime);
    query("next-alarm", sayNextAlarm);
    query("seed NUMBER", reseed);
    query("sync CLIENT_PORT BYTES", sync);
    query("lockstep", enterLockstep);
    query("connections", listConnections);
    query("requests [FIRST]", listRequests);

    query("fail ID REASON", failNext);
    query("withhold ID", withholdNext);
    query("stall ID", stallOnNext);
    query("close-on ID", closeOnNext);
    query("truncate ID BYTES", truncateNext);
    query("pad ID BYTES", padNext);
    query("swallow ID", swallowNext);
    query("reply ID HEX", replyToNext);
    query("release", release);
    query("close", closeConnection);
    query("cut BYTES", cutAfter);
    query("raw HEX", sendRaw);
    query("stamp [STAMP]", sendStamp);
    query("split BYTES", splitWrites);
    query("trickle BYTES_PER_SECOND", trickle);
    query("refuse 0|1", refuse);
    query("flap 0|1", flap);
    query("calm", calmDown);
}

} // namespace standin
