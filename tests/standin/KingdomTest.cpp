/*
 * Plays out marches, rallies, lair runs, the wonder and alliance life against the server, then
 * checks that server and client agree. A test puts the server into a known state, signs in, sends
 * numbered requests and moves the clock with advance() so that marches arrive and pushes come in.
 * Order matters: many requests are refused until an earlier one has gone through or time has
 * passed, and some are sent twice to show that the second is refused. Results are read back
 * through server paths, the map reply and the client's Player.
 */
#include "Visitor.h"

#include "data/player/Player.h"
#include "data/troops/TroopData.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

namespace {

constexpr const char* kMarchReply = "TSO";
constexpr const char* kMailPage = "ii[il(B)slii]";
// Only the part that the details of different mails share. The tail depends on the mail's usage
// and is appended as a std::string, because two character pointers cannot be joined with +.
constexpr const char* kMailDetail = "iil(B)sslii";
constexpr const char* kSlots = "ii[isli]";
// Also written out as 201 in paths such as "troops/201/amount", so the two have to change
// together.
constexpr int kWarriors = 201;

// Three ints on the wire: warriors(100) is 1, 201, 100. It closes a request, so the target goes in
// before it.
Wire warriors(int amount) {
    return Wire().i32({1, kWarriors, amount});
}

class StandInKingdom : public Visitor {
protected:
    void signInDeveloped() {
        m_server.develop();
        signIn();
    }

    // std::stoll throws when the answer does not start with a number, so the path has to lead to
    // one.
    int64_t ofRival(const std::string& nickname, const std::string& path) {
        return std::stoll(m_server.run("as", nickname, "get", path));
    }
    int64_t idOf(const std::string& nickname) { return ofRival(nickname, "id"); }
    /// A developed player's first order is an upgrade.
    Wire ownMarch() { return Wire().i32(0).i64(number("id")).i32(number("orders/1/id")); }
    Wire newestMail() { return Wire().i32(number("mails/0/box")).i64(number("mails/0/id")); }
    Wire map() { return m_client.ask(Request(40601).i32({301, 298})); }
    // Looks for the values as adjacent ints in the raw reply: {1, 301, 299} is one run of 12
    // bytes. The cell has to lie in the view that map() asks for, and each call asks the server
    // afresh.
    bool shows(std::initializer_list<int64_t> kindAndCell) {
        return map().bytes().find(Wire().i32(kindAndCell).bytes()) != std::string::npos;
    }

    // Pushes are taken in first, so that the client has heard of the returns before its figures
    // are compared. The amounts are compared with each other and not with a fixed number, so the
    // check also holds after losses in battle.
    void expectEverybodyHome() {
        readPushes();
        EXPECT_EQ(number("troops/201/dispatched"), 0);
        EXPECT_EQ(Player::getInstance()->getArmyCount(), 0);
        EXPECT_EQ(Player::getInstance()->getTroopData(kWarriors)->getAmount(), number("troops/201/amount"));
    }
};

} // namespace

TEST_F(StandInKingdom, ANewcomerGathersUntilTheSiteIsEmpty) {
    // Set to a round number so that the limit can be hit exactly: 101 warriors are refused below
    // and 100 may march.
    m_server.setTroop(kWarriors, 100);
    signIn();
    succeeds(Request(40601).i32({301, 298}), "W");
    EXPECT_TRUE(shows({0, 301, 298}));
    fails(Request(40605).i32({301, 299}).add(warriors(101)), 20009, "iiiii");
    succeeds(Request(40605).i32({301, 299}).add(warriors(100)), kMarchReply);
    fails(Request(40608).i32({301, 300}).i64(idOf("Mordred")), 20011);
    fails(Request(40616).i32({300, 298, 0}), 20013);
    EXPECT_TRUE(shows({1, 301, 299}));

    advance(3min);
    EXPECT_THAT(readPushes(), IsSupersetOf({51005, 51002}));
    // Whole division accepts 2900 to 2999, so the test does not depend on the exact upkeep: 3000
    // less anything from 1 to 100 passes.
    EXPECT_EQ(m_server.amount(Status::Food) / 100, 29) << "2000 and the farm's 1000, less the upkeep";
    // The text comes back with its quotes. It holds the cell that was marched to, 301,299, and the
    // 1000 gathered there.
    EXPECT_EQ(m_server.get("mails/0/content"), "\"800001,1,301,299,1000,100,100000\"");
    EXPECT_FALSE(shows({1, 301, 299}));
    expectEverybodyHome();

    succeeds(Request(40208).i64(number("mails/1/id")), "N");
    fails(Request(40208).i64(number("mails/1/id")), 20019);
    fails(Request(40616).i32({301, 300, 1}), 20008);
    succeeds(Request(40616).i32({300, 298, 1}), "IiiW");
    EXPECT_TRUE(shows({0, 300, 298}));
}

TEST_F(StandInKingdom, AnAttackCostsTheShieldAndBringsLootAndAReport) {
    signInDeveloped();
    m_server.run("effect anti_attack 1 3600000");
    // Kept in a variable because the identical request is sent twice: the first sets out, the
    // second is refused while that march is still an order.
    const Wire attackWat = Request(40607).i32({302, 300}).i64(idOf("Wat")).i32(0).add(warriors(300));
    fails(Request(40607).i32({301, 297}).i64(idOf("Aldric")).i32(0).add(warriors(1)), 20008);
    succeeds(attackWat, kMarchReply);
    fails(attackWat, 20010);
    succeeds(Request(40504).i32({number("orders/1/id"), 1200}), "IPSO");
    // Checked before the clock is moved, so the effect cannot simply have run out: handling the
    // requests above has to end it.
    EXPECT_THAT(m_server.get("effects"), testing::Not(HasSubstr("anti_attack")));
    advance(1min);
    EXPECT_EQ(number("mails/0/param"), 1);
    succeeds(Request(40202).add(newestMail()), kMailDetail + std::string("K"));
    expectEverybodyHome();

    succeeds(Request(40607).i32({301, 301}).i64(idOf("Morgana")).i32(0).add(warriors(10)), kMarchReply);
    succeeds(Request(40608).i32({302, 299}).i64(idOf("Mordred")), "SSO");
    advance(1min);
    EXPECT_EQ(number("mails/0/usage"), 11) << "a shielded city";
    succeeds(Request(40615).i32({302, 299}).i64(idOf("Mordred")).add(warriors(300)), kMarchReply);
    advance(1min);
    EXPECT_FALSE(shows({3, 302, 299}));
    expectEverybodyHome();

    advance(30min);
    EXPECT_THAT(readPushes(), Contains(51007)) << "Wat strikes back";
    succeeds(Request(40651).i32(1), "ii[A]");
    advance(10min);
    EXPECT_EQ(m_server.get("underAttack"), "false");
    expectEverybodyHome();
}

TEST_F(StandInKingdom, TroopsComeBackFromWhereverTheyStay) {
    signInDeveloped();
    m_server.run("king");
    succeeds(Request(40609).i32({300, 298}).add(warriors(10)), kMarchReply);
    succeeds(Request(40610).i64(idOf("Aldric")).i32({301, 297}).add(warriors(20)), kMarchReply);
    // This army has neither a player nor a cell as its target, with -1 in place of each. The loop
    // below accordingly addresses it by the number 4 alone, while the other two are named with
    // their cells.
    succeeds(Request(40610).i64(-1).i32({-1, -1}).add(warriors(30)), kMarchReply);
    advance(2min);
    EXPECT_TRUE(shows({3, 300, 298}));
    // 10 + 20 + 30: troops that stay somewhere else still count as dispatched after they arrive.
    EXPECT_EQ(number("troops/201/dispatched"), 60);
    succeeds(Request(40651).i32(0), "ii[A]");
    succeeds(Request(40522), kSlots);
    for (const Wire& army : {Wire().i32({1, 300, 298}), Wire().i32({2, 301, 297}), Wire().i32(4)}) {
        succeeds(Request(40652).i32(1).add(army), "iS[lsii][lsii]");
        succeeds(Request(40653).add(army), "i");
        // An army can be called back once. The repeat is refused although the troops need the
        // following two minutes to get home.
        fails(Request(40653).add(army), 20009);
    }
    advance(2min);
    expectEverybodyHome();

    // Laid out like ownMarch(), but with Aldric's id and his order, since the rally is his and the
    // player only joins it.
    const Wire rally = Wire().i32(0).i64(idOf("Aldric")).i32(ofRival("Aldric", "orders/1/id"));
    succeeds(Request(40654).add(rally), kSlots);
    fails(Request(40321).add(rally).i32({2, 1}), 20019, "isli");
    // The 3 is the place asked for; the holder is later looked up under slots/3. The same request
    // with 2 is refused just before.
    succeeds(Request(40321).add(rally).i32({3, 1}), "Iisli");
    succeeds(Request(40322).add(rally).add(warriors(50)), kMarchReply);
    advance(1min);
    EXPECT_EQ(ofRival("Aldric", "orders/1/march/slots/3/holder"), number("id"));
    EXPECT_EQ(m_server.amount(Status::ArmyCount), 1);
    advance(1h);
    EXPECT_EQ(number("mails/0/usage"), 12);
    expectEverybodyHome();
}

TEST_F(StandInKingdom, ALairIsRunOnceForEachMarch) {
    signInDeveloped();
    fails(Request(40611).i32({300, 298}).add(warriors(10)), 20010);
    succeeds(Request(40611).i32({302, 298}).add(warriors(10)), kMarchReply);
    // Refused while the army is still on its way. After ten seconds push 51008 has come and the
    // same request goes through.
    fails(Request(40612).add(ownMarch()), 20010);
    advance(10s);
    EXPECT_THAT(readPushes(), Contains(51008));
    succeeds(Request(40612).add(ownMarch()), "iFS");
    // The same report is sent twice to show that a run is settled once; the second is refused with
    // 20019.
    const Wire report = Request(40613).i64(1).i64(1).i32(100).i64(0).i32(0);
    succeeds(report, "SliNili");
    fails(report, 20019, "[ii][ii]ili");
    advance(10s);

    m_server.run("lair");
    succeeds(Request(40617).add(ownMarch()), "SIliN[R]ili");
    fails(Request(40617).add(ownMarch()), 20010);
    advance(10s);
    m_server.push(51008);
    advance(3h);
    expectEverybodyHome();
}

TEST_F(StandInKingdom, TheWonderIsTakenHeldAndTaxed) {
    signInDeveloped();
    m_server.run("wonder Mordred");
    fails(Request(40518), 20025);
    succeeds(Request(40614).i32(0).add(warriors(400)), kMarchReply);
    advance(2min);
    EXPECT_THAT(readPushes(), IsSupersetOf({51009, 51010}));
    fails(Request(40519), 20013);
    // The request refused right after the capture is granted once the wonder has been held for
    // this half hour, and then only once.
    advance(30min);
    succeeds(Request(40519), "");
    fails(Request(40519), 20019);
    succeeds(Request(40520).i64(idOf("Wat")).i32(4), "");
    fails(Request(40520).i64(idOf("Pip")).i32(4), 20008);
    fails(Request(40521).i32(0), 20010);
    succeeds(Request(40516), "X");
    succeeds(Request(40517), "[(B)i]");
    succeeds(Request(40518), "[A]");

    // The request that sets the client's alliance id to -1 in the alliance test. Here it also
    // costs Wat the title given above and sends the 400 warriors home.
    succeeds(Request(40312), "");
    EXPECT_EQ(ofRival("Wat", "wonderTitle"), -1);
    advance(2min);
    expectEverybodyHome();
}

TEST_F(StandInKingdom, AnAllianceIsJoinedFoundedAndRun) {
    signIn();
    succeeds(Request(40304), "i[L]");
    fails(Request(40303).i64(3), 20014);
    fails(Request(40303).i64(5), 20013);
    succeeds(Request(40303).i64(2), "i");
    advance(1min);
    // Joining takes effect on the client through pushes, so the clock has to move and the pushes
    // be read before the id is checked. Leaving, further down, needs neither.
    readPushes();
    EXPECT_EQ(Player::getInstance()->getAllianceId(), 2);
    fails(Request(40313).i64(idOf("Isolde")), 20025);
    succeeds(Request(40312), "");
    EXPECT_EQ(Player::getInstance()->getAllianceId(), -1);

    fails(Request(40301).str("Iron Pact").i32(0), 20008);
    succeeds(Request(40301).str("Dawn").i32(0), "lSYiiiM");
    succeeds(Request(40318).i64(idOf("Wat")), "");
    advance(1min);
    succeeds(Request(40315), "iii[Bsl]");
    for (const char* applicant : {"Pip", "Rowan"}) {
        succeeds(Request(40305).i64(idOf(applicant)).i32(1), "Yiii");
        succeeds(Request(40311).i64(idOf(applicant)).i32(2), "");
    }
    // Pip and Rowan both hold 2 by now, and a third is turned down; Wat can still be given 1.
    fails(Request(40311).i64(idOf("Wat")).i32(2), 20011);
    succeeds(Request(40311).i64(idOf("Wat")).i32(1), "");
    fails(Request(40308).str("Dusk"), 20025);
    expectInStep();
}

TEST_F(StandInKingdom, ADevelopedPlayerHasSomethingOnEveryPage) {
    signInDeveloped();
    EXPECT_EQ(m_server.amount(800501), 9);
    EXPECT_EQ(m_server.amount(800502), 3 + 2 + 1) << "wars, applicants and the live gift";
    succeeds(Request(40304), "iYiiiM");
    succeeds(Request(40306), "YiiiS");
    succeeds(Request(40314), "iiiZ");
    succeeds(Request(40317), "iiiV");
    succeeds(Request(40319), "[[lsii]]");
    succeeds(Request(40606).i64(idOf("Isolde")), "Bsll");
    for (const int flag : {0, 1}) {
        succeeds(Request(40153).i32(flag), "[Bsl]");
        succeeds(Request(40101).i32(flag).str("Hail"), "");
        succeeds(Request(40103).i32(flag), "ii[Bsls]");
        succeeds(Request(40201).i32(flag).i64(-1), kMailPage);
    }
    // Opens the nine mails counted above one by one, which must bring the count down to 0. The
    // expected tail follows the usage: 12 gives the common part plus "K", and a usage not listed
    // adds nothing.
    for (int index = 0; index < 9; ++index) {
        const int64_t usage = number("mails/" + std::to_string(index) + "/usage");
        succeeds(Request(40202).i32(0).i64(number("mails/" + std::to_string(index) + "/id")),
                 kMailDetail
                     + std::string(usage == 1    ? "i[R]"
                                   : usage == 12 ? "K"
                                   : usage == 13 ? "U"
                                                 : ""));
    }
    EXPECT_EQ(m_server.amount(800501), 0);

    succeeds(Request(40207).i32({0, 0}), kMailPage);
    EXPECT_EQ(number("mails/0/usage"), 1) << "an unclaimed reward outlives the rest of its box";
}

TEST_F(StandInKingdom, EveryRequestHasAHandler) {
    signIn();
    // Both ends are included, and gaps such as 40015 are left out on purpose of the pairs. A
    // number outside these ranges, such as 40455, is not tried here.
    const std::pair<int, int> ranges[] = {{40003, 40014}, {40016, 40016}, {40101, 40103},
                                          {40151, 40153}, {40201, 40208}, {40301, 40322},
                                          {40516, 40522}, {40601, 40617}, {40651, 40654}};
    for (const auto& [first, last] : ranges)
        for (int id = first; id <= last; ++id) {
            // The zero bytes give a handler something to read for whatever fields it expects. Most
            // such requests make no sense, so a refusal is fine: only 20004 or a closed
            // connection, which yields an empty reply, counts as a miss.
            const Wire reply = m_client.ask(Request(id).raw(std::string(64, '\0')));
            EXPECT_TRUE(!reply.bytes().empty() && reply != failure(20004)) << id;
        }
}
