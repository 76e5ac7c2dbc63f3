#include "RawClient.h"
#include "support/Paths.h"
#include "support/StandIn.h"

#include <gmock/gmock.h>
#include <openssl/evp.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr int kGold = 800000;

/// The first fields of a login record.
struct Identity {
    int64_t id = 0;
    std::string userName;
    std::string password;
};

// Reads the record's leading fields in wire order, and fails the calling test if the int ahead of
// them is not 0. The string between the name and the password is read only to get past it.
Identity identityIn(const Wire& reply) {
    const auto buffer = reply.buffer();
    EXPECT_EQ(buffer->readInt(), 0) << reply;
    // The reads inside the braces run from left to right, which the wire order depends on;
    // parentheses would not promise that.
    Identity identity{buffer->readLongLong(), buffer->readString(), ""};
    // Keeps what follows the first '#'. Without one, `find` returns `npos`, adding 1 wraps to 0,
    // and nothing is erased.
    identity.userName.erase(0, identity.userName.find('#') + 1);
    buffer->readString();
    identity.password = buffer->readString();
    return identity;
}

auto isPush(int id) {
    return Field(&RawClient::Push::id, id);
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string contentsOf(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// Takes its hex digits from the way a `Wire` is printed, less the spaces between them, so a change
// to that printing changes this result too.
std::string md5(const std::string& bytes) {
    unsigned char digest[16];
    EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_md5(), nullptr);
    std::string hex = testing::PrintToString(Wire().raw({reinterpret_cast<char*>(digest), sizeof digest}));
    std::erase(hex, ' ');
    return hex;
}

} // namespace

TEST(StandInFrames, OnlyTheCurrentStampIsAnswered) {
    StandIn server;
    RawClient client(server.gamePort());
    // The server expects stamp 0 first and moves on by one with each answer. The second 0 and the
    // 7 therefore get no reply, and the 1 gets the next.
    for (const int stamp : {0, 0, 7, 1}) client.sendFrame(stamp, Request(0));
    EXPECT_EQ(client.readFrame().value().stamp, 0);
    EXPECT_EQ(client.readFrame().value().stamp, 1);

    server.run("stamp", 9);
    // Setting the stamp makes the server announce it in a frame with an empty payload, which has
    // to be read before the next reply.
    const auto packet = client.readFrame();
    EXPECT_EQ(packet->stamp, 9);
    EXPECT_EQ(packet->payload, "");
    client.sendFrame(9, Request(0));
    EXPECT_EQ(client.readFrame().value().payload, Wire().i32({0, 0}).bytes());
}

TEST(StandInFrames, WhatCannotBeServedIsAnUnknownError) {
    StandIn server;
    RawClient client(server.gamePort());
    EXPECT_EQ(client.ask(Request(12345)), failure(20004));
    EXPECT_EQ(client.ask(Request(30003)), failure(20004)) << "the update server's request";
    EXPECT_EQ(client.ask(Request(40006)), failure(20004)) << "before a login";
}

TEST(StandInFrames, RubbishDropsItsSenderAlone) {
    StandIn server;
    RawClient honest(server.gamePort());
    // The first int counts the bytes after itself: 20 covers the five ints that follow, and 4
    // covers a stamp with no request. The text's first four bytes make a length of over half a
    // billion. The last two are well-framed but end too early: a login without fields, and a
    // registration whose string claims INT32_MAX bytes.
    for (const Wire& rubbish : {Wire().raw("GET / HTTP/1.1\r\n\r\n"), Wire().i32({-1, 0}), Wire().i32({4, 0}),
                                Wire().i32({8, 0, 40002}), Wire().i32({20, 0, 40001, 2, 1, INT32_MAX})}) {
        RawClient rogue(server.gamePort());
        rogue.sendBytes(rubbish.bytes());
        EXPECT_FALSE(rogue.readFrame()) << rubbish;
    }
    // This connection was opened before the others were dropped, so its answer shows that they
    // took nothing down with them.
    EXPECT_EQ(honest.ask(Request(0)), success());
}

TEST(StandInFrames, WildFieldsInAnyRequestLeaveItServing) {
    StandIn server;
    server.addAccount("ann", "secret");
    server.develop();
    auto client = std::make_unique<RawClient>(server.gamePort());
    // Signing in comes first because requests before a login are refused with 20004, which would
    // keep the wild fields from being looked at.
    client->ask(login("ann", "secret"));
    for (const int64_t value : {0, 1, -1, 101, INT32_MAX, INT32_MIN}) {
        for (int id = 40003; id <= 40807; ++id) {
            // Keeps the first 23 ids of each fifty: 40022 is tried, 40023 to 40049 are skipped,
            // and 40050 is tried again.
            if (id % 50 > 22) continue;
            Wire request = Request(id);
            for (int field = 0; field < 16; ++field) request.i32(value);
            // An empty `Wire` means that no reply came. Losing the connection is allowed here, so
            // a new one signs in and the sweep goes on.
            if (client->ask(request) != Wire()) continue;
            client = std::make_unique<RawClient>(server.gamePort());
            // A refused login is 8 bytes long, so anything longer is a login record and the server
            // still works. The trace names the request sent just before.
            ASSERT_GT(client->ask(login("ann", "secret")).bytes().size(), 8u) << "after " << request;
        }
    }
}

TEST(StandInControl, SyncWaitsForTheBytesAndCountsWhatWasWritten) {
    StandIn server;
    server.run("split", 3);
    RawClient client(server.gamePort());
    EXPECT_TRUE(server.sync(client.localPort(), 0).open);

    client.sendFrame(0, registration());
    // Waits until the server has taken in the whole request, so the count returned already
    // includes the reply, although the client has read none of it yet.
    const StandIn::Traffic traffic = server.sync(client.localPort(), client.bytesSent());
    client.readFrame();
    EXPECT_EQ(traffic.bytesWritten, client.bytesRead());
    EXPECT_EQ(server.lastRequest(), registration());

    server.closeConnection();
    // One byte more than was sent can never arrive, so this returns because the connection is
    // closed and not because the count was reached.
    EXPECT_FALSE(server.sync(client.localPort(), client.bytesSent() + 1).open);
    EXPECT_FALSE(client.readFrame());
}

// Faults set for the same request are used up one per request, in the order seen below. The three
// `ask` calls take stamps 0 to 2, which is why the frames sent by hand start at 3.
TEST(StandInControl, EachFaultActsOnce) {
    StandIn server;
    RawClient client(server.updatePort());
    server.failNext(30003, 20010);
    server.run("truncate", 30003, 4);
    server.replyToNext(30003, success().i32(8));
    server.withholdNext(30003);
    EXPECT_EQ(client.ask(Request(30003)), failure(20010));
    // The usual reply is 12 bytes, two ints and a count. Cutting 4 from its end leaves exactly
    // `success()`.
    EXPECT_EQ(client.ask(Request(30003)), success());
    EXPECT_EQ(client.ask(Request(30003)), success().i32(8));

    client.sendFrame(3, Request(30003));
    // Equal counts show that the withheld reply has not been written at all, rather than being
    // still on its way.
    EXPECT_EQ(server.sync(client.localPort(), client.bytesSent()).bytesWritten, client.bytesRead());
    server.release();
    EXPECT_EQ(client.readFrame().value().stamp, 3);

    server.run("pad", 30003, 4);
    server.run("swallow", 30003);
    client.sendFrame(4, Request(30003));
    const std::string padded = client.readFrame().value().payload;
    EXPECT_EQ(padded.size(), 16u) << "kind, result, count and padding";
    EXPECT_TRUE(padded.ends_with(std::string(4, '\0')));
    client.sendFrame(5, Request(30003)); // handled, and not answered: the stamp stays
    client.sendFrame(5, Request(30003));
    EXPECT_EQ(client.readFrame().value().stamp, 5);

    server.run("close-on", 30003);
    client.sendFrame(6, Request(30003));
    EXPECT_FALSE(client.readFrame());
}

// The reply takes 20 bytes: length, stamp and a 12-byte payload. At 10 bytes a second, 1500 ms
// lets 15 of them out, and a rate of 0 lifts the limit and sends the other 5.
TEST(StandInControl, ATrickleWritesWhatTheClockAllows) {
    StandIn server;
    RawClient client(server.updatePort());
    const auto written = [&] { return server.sync(client.localPort(), client.bytesSent()).bytesWritten; };
    server.run("trickle", 10);
    client.sendFrame(0, Request(30003));
    EXPECT_EQ(written(), 0);
    server.advance(1500ms);
    EXPECT_EQ(written(), 15);
    server.run("trickle", 0);
    EXPECT_EQ(written(), 20);
    EXPECT_EQ(client.readFrame().value().stamp, 0);
}

TEST(StandInControl, CommandsWaitForAPlayerAndArePushedToOne) {
    StandIn server;
    // No player exists yet, so the amount is kept for the one who registers next and reaches that
    // player without a push.
    server.setStatus(kGold, 7);
    RawClient client(server.gamePort());
    client.ask(registration());
    EXPECT_EQ(server.amount(kGold), 7);
    EXPECT_THAT(client.takePushes(), IsEmpty());

    server.setStatus(kGold, 10);
    server.run("quietly status gold 20");
    // The push carries the change as an int64, 10 - 7 = 3, and then the code and the new amount.
    // The quiet change to 20 must add no second push.
    EXPECT_THAT(client.takePushes(),
                ElementsAre(Field(&RawClient::Push::body, Wire().i32({1, 0}).i64(3).i32({kGold, 10}))));
    for (const char* line :
         {"", "fly", "item 100", "item x 1", "raw abc", "set hero/level \"\\\"x\\\"\"", "as nobody get id"})
        EXPECT_THAT(server.ask(line), testing::StartsWith("error")) << line;
}

TEST(StandInUpdates, ListQueueAndFile) {
    StandIn server;
    server.run("update-file", "a/b.xml", Wire().raw("<b/>"));
    server.run("update-file", "th/c.xml", Wire().raw("<c/>"));
    server.run("update-queue", 2);
    RawClient client(server.updatePort());
    const auto check = [&](const std::string& digest) {
        return client.ask(Request(30001).i32({22, 1, 0, 2}).str(digest));
    };

    const Wire outdated = check("0");
    // Skips the two leading ints and the string's length, 4 bytes each. The comparison below then
    // proves that nothing else surrounds the list.
    const std::string list = outdated.bytes().substr(12);
    EXPECT_EQ(outdated, failure(20005).str(list));
    EXPECT_THAT(list, AllOf(HasSubstr(R"("a/b.xml" length="4" md5=")" + md5("<b/>")), Not(HasSubstr("th/"))));
    // The client's digest is that of the list as a whole, not of a file in it, so sending it back
    // means being up to date.
    EXPECT_EQ(check(md5(list)), success());

    // With two places ahead the file is refused and the 2 is reported. Each 30003 moves the queue
    // up by one, to 1 and then 0, and after that the file is served.
    EXPECT_EQ(client.ask(Request(30002).i32({2, 0})), failure(20011).i32(2));
    EXPECT_EQ(client.ask(Request(30003)), success().i32(1));
    EXPECT_EQ(client.ask(Request(30003)), success().i32(0));
    EXPECT_EQ(client.ask(Request(30002).i32({2, 0})), success().str("<b/>"));
    // Index 1 does not exist, because the file under `th/` is left out of the list and only index
    // 0 remains.
    EXPECT_EQ(client.ask(Request(30002).i32({2, 1})), failure(20009));
}

TEST(StandInAccounts, ALoginNeedsThePasswordAndTheServerAndOustsTheEarlierOne) {
    StandIn server;
    RawClient first(server.gamePort());
    const Identity guest = identityIn(first.ask(registration()));
    RawClient second(server.gamePort());
    EXPECT_EQ(second.ask(login(guest.userName, "")), failure(20010));
    EXPECT_EQ(second.ask(login("", "")), failure(20009));
    // The name and password are right, but the account belongs to the server behind the first game
    // port.
    EXPECT_EQ(RawClient(server.gamePort(1)).ask(login(guest.userName, guest.password)), failure(20009));

    first.ask(Request(40251).str("ann@example.org").str("secret"));
    // Once 40251 has set an e-mail address and a password, the password from the registration no
    // longer opens the account under that address.
    EXPECT_EQ(second.ask(login("ann@example.org", guest.password)), failure(20010));
    EXPECT_EQ(identityIn(second.ask(login("ann@example.org", "secret"))).id, guest.id);
    EXPECT_THAT(first.takePushes(), Contains(isPush(50003)));
    // The ousted connection stays open but counts as signed out, so it gets the same answer as
    // before a login.
    EXPECT_EQ(first.ask(Request(40006)), failure(20004));
}

TEST(StandInAccounts, AFacebookLoginGetsAPasswordOfItsOwn) {
    StandIn server;
    RawClient client(server.gamePort());
    const Identity guest = identityIn(client.ask(registration()));
    client.ask(Request(40256).str("fb7"));
    const Identity again =
        identityIn(client.ask(Request(40002).i32({2, 1}).str("device").i32({0, 1, 0, 1}).str("fb7")));
    // The password from the registration has to survive the one handed out by the Facebook login,
    // and both must lead to the same player.
    for (const std::string& password : {guest.password, again.password})
        EXPECT_EQ(identityIn(client.ask(login(again.userName, password))).id, guest.id);
}

/// A client that lost the reply with its newest password signs in again with the one it holds.
TEST(StandInAccounts, APasswordHandedOutStaysValidWhenTheNextGoesAstray) {
    constexpr int kByOuterId = 1;
    const Wire begin = Wire().i32({2, 1}).str("device").i32(kByOuterId);
    StandIn server;
    RawClient client(server.gamePort());
    const Wire byToken = Request(40002).add(begin).i32({0, 0, 1}).str("outer7");
    const Wire platformRegistration = Request(40001).add(begin).str("").str("").str("").str("outer7");
    // The token is unknown until the platform registration has tied it to a player.
    EXPECT_EQ(client.ask(byToken), failure(20009));
    identityIn(client.ask(platformRegistration));
    const Identity held = identityIn(client.ask(byToken));
    // Each of these replies hands out yet another password. `held` is then two behind the newest
    // and must still be accepted.
    for (const Wire& lost : {byToken, platformRegistration})
        EXPECT_NE(identityIn(client.ask(lost)).password, held.password);

    const auto again = [&](const std::string& password) {
        return client.ask(Request(40002).add(begin).i32({0, 1, 1}).str(held.userName).str(password).i32(0));
    };
    EXPECT_EQ(identityIn(again(held.password)).id, held.id);
    // Shows that the password is really checked on this path, so the success above means
    // something.
    EXPECT_EQ(again("guessed"), failure(20010));
}

TEST(StandInAccounts, AQueuedLoginEndsInAPush) {
    StandIn server;
    const int64_t id = server.addAccount("ann", "secret");
    server.failNext(40002, 20023);
    RawClient client(server.gamePort());
    // The place in the queue follows the refusal. The later commands move it from 3 to 1 and then
    // to 0, where the second push brings the login record in place of a place.
    EXPECT_EQ(client.ask(login("ann", "secret")), failure(20023).i32(3));
    server.run("login-queue", 1);
    server.run("login-queue", 0);
    const auto pushes = client.takePushes();
    ASSERT_THAT(pushes, ElementsAre(isPush(50006), isPush(50006)));
    EXPECT_EQ(pushes[0].body, failure(20013).i32(1));
    EXPECT_EQ(identityIn(pushes[1].body).id, id);
}

TEST(StandInPayments, AReceiptIsCreditedOnce) {
    StandIn server;
    RawClient client(server.gamePort());
    const std::string order =
        "127.0.0.1_47101_" + std::to_string(identityIn(client.ask(registration())).id) + "_20_a_b_1";
    // Starting from 0 makes the balance in the push equal to the gain, and doing it quietly leaves
    // the purchase as the only push.
    server.run("quietly status gold 0");
    RawClient till(server.payPort());
    const auto pay = [&](const std::string& line) {
        till.sendBytes(line + '\n');
        return till.readLine();
    };
    EXPECT_EQ(pay(order + "\tfirst"), "ok");
    // The same receipt is acknowledged again but adds neither gold nor a push. The first purchase
    // gives 2 x 300 and the second receipt 300, which makes the 900 checked at the end.
    EXPECT_EQ(pay(order + "\tfirst"), "ok already");
    EXPECT_THAT(client.takePushes(),
                ElementsAre(AllOf(isPush(50005), Field(&RawClient::Push::body, Wire().i32({1, 0}).i64(600).i32(
                                                                                   {kGold, 600, 20, 20, 1, 300})))));
    EXPECT_EQ(pay(order + "\tsecond"), "ok");
    for (const char* line : {"", "a_b", "127.0.0.1_47101_5_20_a_1"})
        EXPECT_THAT(pay(line), testing::StartsWith("error"));
    EXPECT_EQ(server.amount(kGold), 900) << "only a first purchase is doubled";
}

TEST(StandInPayments, AnOrderFromTheGamesOwnLocalPortLeavesItsSyncAlone) {
    StandIn server;
    RawClient game(server.gamePort());
    {
        // Binds the second connection to the game connection's local port. TCP permits this
        // because the two differ in the server's port, but the local port alone no longer tells
        // them apart.
        RawClient till(server.payPort(), game.localPort());
        till.sendBytes("not an order\n");
        EXPECT_THAT(till.readLine(), testing::StartsWith("error"));
    }
    // The server notices the close in its own time, so this asks up to 1000 times until a closed
    // connection is listed.
    for (int look = 0; look < 1000 && server.run("connections").find(":closed") == std::string::npos; ++look) {
    }
    // 13 is the length of the line sent, newline included. This entry shares its port number with
    // the game connection, which `sync` must still report as open.
    ASSERT_THAT(server.run("connections"), HasSubstr(std::to_string(game.localPort()) + ":13:22:closed"));
    EXPECT_TRUE(server.sync(game.localPort(), 0).open);
}

TEST(StandInState, ARestartFindsTheCityAndFinishesItsOrders) {
    StandIn::Options options{.stateFile = sandbox::dataFolder() + "world/state.json"};
    Identity guest;
    {
        StandIn server(options);
        RawClient client(server.gamePort());
        guest = identityIn(client.ask(registration()));
        client.ask(Request(40501).i32(4));
        // Read while the server is still running, so the state must reach the file without waiting
        // for a shutdown.
        EXPECT_THAT(contentsOf(options.stateFile), AllOf(HasSubstr(guest.userName), Not(HasSubstr(guest.password))));
    }
    // The second server starts an hour later, which is long enough for the order begun above to be
    // finished when the state is loaded.
    options.startMillis += std::chrono::milliseconds(1h).count();
    StandIn server(options);
    RawClient client(server.gamePort());
    EXPECT_EQ(identityIn(client.ask(login(guest.userName, guest.password))).id, guest.id);
    EXPECT_EQ(server.get("buildings/4"), "1");
    EXPECT_EQ(server.get("orders"), "[]");
}

TEST(StandInState, ADamagedFileStopsTheStartAndIsKept) {
    const std::string file = sandbox::dataFolder() + "state.json";
    sandbox::writeDataFile("state.json", R"({"players":{"7":)");
    // The empty input goes with `--exit-with-input`, so that a program which did start would end
    // instead of hanging the test.
    const std::string command = "'" + paths::program("valdrune-standin") + "' --any-port --exit-with-input --content '"
                                + paths::sourceFolder() + "content' --state '" + file + "' </dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    // The broken text must still be there unchanged, not replaced by a fresh state.
    EXPECT_EQ(contentsOf(file), R"({"players":{"7":)");
}
