/*
 * Checks the rules for building, training, orders, cards, gear and campaign runs, and the shapes
 * of replies, failures and pushes. Commands to the server fix whatever would otherwise be chance
 * or take long to reach, then requests are sent and amounts are read back, often with
 * expectInStep() to hold the client against the server. The first tests each follow one story in
 * which later requests rely on earlier ones. The last ones run through tables or ranges, and there
 * too the entries share one session and its state.
 */
#include "Visitor.h"

#include "data/player/Player.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::Contains;
using testing::Not;

namespace {

class StandInRules : public Visitor {
protected:
    void signInDeveloped() {
        m_server.develop();
        signIn();
    }

    // Each call makes a new piece and returns its id, the number that requests use to name it;
    // gearId only says which sort it is.
    int64_t gear(int gearId, int quality = 1) { return std::stoll(m_server.run("gear", gearId, quality, 0)); }
    // Takes the last order in the list as the newest. The 5 skips the characters of "id":
    // including quotes and colon, and std::stoll stops at the first character after the digits.
    // There has to be at least one order.
    int64_t newestOrder() {
        const std::string orders = m_server.get("orders");
        return std::stoll(orders.substr(orders.rfind("\"id\":") + 5));
    }
};

// Leaves out the list that ends a report, so the caller has to append it: a single 0 for an empty
// one, or a count followed by three ints for each entry.
Wire reportOf(int score, int64_t exp) {
    return Request(40456).i64(1).i64(0).i32(score).i64(exp);
}

} // namespace

TEST_F(StandInRules, ANewcomerBuildsEmploysTrainsAndClaims) {
    signIn();
    // Asked too early on purpose: the same claim succeeds below, once the upgrade is done.
    fails(Request(40802).i32({1, 1}), 20013, "Q[iiil]");
    succeeds(Request(40501).i32(4), "ON");
    fails(Request(40501).i32(4), 20008);
    fails(Request(40501).i32(11), 20025);
    // The upgrade must not be reported before its time is up; the minute that follows brings the
    // push.
    EXPECT_THAT(readPushes(), Not(Contains(51002)));
    advance(1min);
    EXPECT_THAT(readPushes(), testing::IsSupersetOf({51002, 51019}));
    succeeds(Request(40802).i32({1, 1}), "[R]NQ[iiil]");

    fails(Request(40506).i32({4, 99}), 20013, "SiSiSiSi");
    fails(Request(40506).i32({1, 1}), 20014, "SiSiSiSi");
    succeeds(Request(40506).i32({4, 3}), "iiii");
    // Read after the workers are placed, so that the minute measured below runs entirely with them
    // at work.
    const int64_t food = m_server.amount(Status::Food);
    advance(1min);
    EXPECT_GT(m_server.amount(Status::Food), food + 150);
    succeeds(Request(40507).i32(1), "lSSSSS");
    fails(Request(40507).i32(1), 20014, "liSiSiSiS");

    fails(Request(40512).i32({201, 0}), 20011);
    fails(Request(40512).i32({202, 1}), 20025);
    // Amounts at both ends are refused: 0 with 20011 above, and here more than can be had, with
    // 20013 and a tail.
    fails(Request(40512).i32({201, 9999}), 20013, "iS");
    succeeds(Request(40512).i32({201, 10}), "Niiii");
    // The 20 warriors a newcomer has plus the 10 just trained. The clock is not moved in between,
    // so this training is done at once.
    EXPECT_EQ(number("troops/201/amount"), 30);
    succeeds(Request(40004), "N");
    fails(Request(40004), 20019);
    expectInStep();
}

TEST_F(StandInRules, BothSidesWorkOutTheSameProductionAndPower) {
    signInDeveloped();
    m_server.setStatus(Status::Energy, 3);
    for (const int boost : {2700, 2500}) succeeds(Request(40007).i32({boost, 1}), "I(N)[R]i");
    for (const auto time : {5min, 2min, 180min}) {
        advance(time);
        // Compared after every step and not just at the end, so that a difference shows up in the
        // step that caused it.
        expectInStep();
    }
    succeeds(Request(40011).i32(0), "i[isl]");
    const auto religions = m_client.ask(Request(40008).i32(1)).buffer();
    // Passes over the bytes in front of the first entry's name, the four of the result word among
    // them, to reach the power behind the name. The entry has to be the player's own for the
    // comparison to hold.
    religions->read(16);
    religions->readString();
    EXPECT_EQ(religions->readLongLong(), Player::getInstance()->getFinalPower());
}

TEST_F(StandInRules, OrdersAreSpedUpHelpedAndCancelled) {
    signInDeveloped();
    succeeds(Request(40501).i32(4), "ON");
    // Kept because newestOrder() would name another order as soon as one is added.
    const int64_t upgrade = newestOrder();
    fails(Request(40504).i32({upgrade, -1}), 20014, "O");
    // The item that speeds up a march in the kingdom tests is refused for an upgrade; 1102 works
    // on it below.
    fails(Request(40504).i32({upgrade, 1200}), 20010);
    // Asking for help depends on membership, so the same request is tried without an alliance and
    // then as a member.
    m_server.run("alliance none");
    fails(Request(40508).i32(upgrade), 20025);
    m_server.run("alliance member");
    succeeds(Request(40508).i32(upgrade), "");
    advance(20s);
    EXPECT_THAT(readPushes(), Contains(51004));
    for (const int own : {0, 1}) succeeds(Request(40510).i32(own), "[H]");
    succeeds(Request(40509).i64(-1).i32(-1), "SSR");
    EXPECT_EQ(m_server.amount(Status::AllianceLoyalty), 1020);
    succeeds(Request(40504).i32({upgrade, 1102}), "IPSO");
    // Finished by the item alone, without moving the clock.
    EXPECT_EQ(number("buildings/4"), 7);

    // Cancelling has to give back the whole price. No time may pass between this reading and the
    // comparison, or production would change the amount.
    const int64_t ore = m_server.amount(Status::Ore);
    succeeds(Request(40512).i32({501, 5}), "NO");
    fails(Request(40512).i32({501, 5}), 20008);
    succeeds(Request(40503).i32(newestOrder()), "");
    EXPECT_EQ(m_server.amount(Status::Ore), ore);

    // Far more than are wounded: the request is not refused but heals as many as there are,
    // leaving 0.
    succeeds(Request(40514).i32({1, 201, 999}), "NlT");
    EXPECT_EQ(number("troops/201/wounded"), 0);
    fails(Request(40514).i32({1, 301, 1}), 20010, "lT");
    expectInStep();
}

TEST_F(StandInRules, BlackjackPaysOnlyAWinAndOnlyOnce) {
    signInDeveloped();
    // Puts the coming cards in a fixed order so that the hand has a known result. A request that
    // draws one card more or less shifts all that follow, so the list and the requests below
    // belong together.
    m_server.run("cards", 10, 10, 6, 13, 5, 8);
    fails(Request(40051).i32(1), 20025);
    succeeds(Request(40051).i32(0), "ICi");
    const int64_t hand = number("casino/hand/id");
    succeeds(Request(40052).i64(hand).i32(2), "ii");
    fails(Request(40052).i64(hand).i32(2), 20019, "(C)(N)");
    fails(Request(40052).i64(hand).i32(3), 20011);
    succeeds(Request(40055).i64(hand).i32(2), "Iii");
    succeeds(Request(40053).i64(hand), "i[ii]N");
    // The hand has already been settled, so asking again is refused and pays nothing more.
    fails(Request(40053).i64(hand), 20019, "(C)(N)");

    m_server.run("cards", 10, 10, 6, 9);
    succeeds(Request(40054), "(C)I");
    EXPECT_EQ(number("casino/winStreak"), 1);
    // The id is read again because 40054 has dealt a new hand; the one in the variable above is
    // finished.
    succeeds(Request(40053).i64(number("casino/hand/id")), "i[ii]");
    EXPECT_EQ(m_server.amount(100), 480);

    succeeds(Request(40056), "[R]N[R]");
    fails(Request(40056), 20013);
    succeeds(Request(40057).i32(0), "NS");
    fails(Request(40057).i32(1), 20019);
    expectInStep();
}

TEST_F(StandInRules, GearIsForgedImprovedAndBroken) {
    signInDeveloped();
    succeeds(Request(40351).i32(10), "iiSGS");
    const int64_t sword = gear(10, 5);
    succeeds(Request(40355).i32({sword, 1}), "ii");
    succeeds(Request(40354).i32(sword), "SG");
    succeeds(Request(40359).i32({sword, 0, 5001}), "IG");
    fails(Request(40359).i32({sword, 0, 5001}), 20019, "IG");
    succeeds(Request(40360).i32({sword, 0}), "IG");
    // Refused for the sword in its present state, whereas the plain piece made for the same
    // request at the end is broken up.
    fails(Request(40352).i32(sword), 20023);
    fails(Request(40362).i32(sword), 20014);
    for (const int outcome : {0, 1}) {
        // Sets the result of the next attempt, which would otherwise be left to chance. Both
        // results are successful replies: the result word 0 is followed by the outcome, so the
        // expected ints are 0, 0 and then 0, 1.
        m_server.run("enhance", outcome);
        // Calls gear(11) anew in each pass, so that every attempt has a piece of its own to offer.
        EXPECT_EQ(m_client.ask(Request(40361).i32({sword, gear(11)})), success().i32(outcome));
    }
    succeeds(Request(40362).i32(sword), "S");
    succeeds(Request(40352).i32(gear(12)), "N[R]");

    succeeds(Request(40551).i32(5001), "II");
    succeeds(Request(40552), "Siil[iiiili]");
    succeeds(Request(40553).i32(5), "SIi([iiiili])");
    fails(Request(40553).i32(5), 20019, "SIiiiiili");
    succeeds(Request(40554), "SSiil[iiiili]");
    expectInStep();
}

TEST_F(StandInRules, ARunPaysNoMoreThanItsFloorsHeld) {
    signIn();
    // Run 102 is closed until 101 has been won; the same request with 20 warriors goes through
    // further down.
    fails(Request(40455).i32({102, 1, 201, 20}), 20025);
    // One more than the newcomer's 20 warriors.
    fails(Request(40455).i32({101, 1, 201, 21}), 20009, "iiiii");
    fails(Request(40457).i32(101), 20025);
    succeeds(Request(40455).i32({101, 1, 201, 20}), "SF");
    // Claims a million in experience and two entries, 3, 10, 99 and 1, Gold, 99. The server pays
    // only what the floors held: craft 10 ends at 3 and the hero at level 2, whatever the report
    // says.
    const Wire greedy = reportOf(100, 1'000'000).i32({2, 3, 10, 99, 1, Status::Gold, 99});
    succeeds(greedy, "lNili");
    fails(greedy, 20019, "[ii][ii]ili");
    EXPECT_EQ(number("crafts/10"), 3);
    EXPECT_EQ(number("hero/level"), 2);
    EXPECT_EQ(m_server.amount(Status::Gold), 300);

    succeeds(Request(40457).i32(101), "IiSlN[R]ili");
    fails(Request(40458).i32(1), 20013);
    succeeds(Request(40455).i32({102, 1, 201, 20}), "SF");
    succeeds(reportOf(90, 0).i32(0), "lNili");
    // Refused after the first run alone and granted after the second.
    succeeds(Request(40458).i32(1), "[R]Ni");
    expectInStep();
}

TEST_F(StandInRules, EveryLevelFitsTheBoard) {
    m_server.run("develop", 10);
    m_server.run("stars", 306, 1);
    // Enough to start the twenty runs below without waiting for energy.
    m_server.setStatus(Status::Energy, 1000);
    signIn();
    for (const int campaign : {100, 200, 300})
        for (int level = 1; level <= 6; ++level) succeeds(Request(40455).i32({campaign + level, 1, 201, 50}), "SF");
    for (const char* floors : {"showcase", "deadly"}) {
        // Replaces the floors of the next run with a named set, so that layouts a level may not
        // produce by itself are fitted to the board as well.
        m_server.run("floors", floors);
        succeeds(Request(40455).i32({101, 1, 201, 50}), "SF");
    }
}

TEST_F(StandInRules, TheOtherRepliesHaveTheirShapes) {
    signInDeveloped();
    const int64_t osric = std::stoll(m_server.run("as Osric get id"));
    const int64_t brenna = std::stoll(m_server.run("as Brenna get id"));
    m_server.run("owe", 20);
    fails(Request(40702).i64(brenna), 20013);
    // Sent from top to bottom in one session, so the order is part of the test: 40251 appears
    // twice with the same text, and only the first reply carries the "N". Moving an entry can
    // change the shape of a later one.
    const std::pair<Wire, const char*> replies[] = {{Request(40003).i32({3300, 1}), "SPN"},
                                                    {Request(40003).i32({100, 1}), "SPN"},
                                                    {Request(40005).i32(101), "[IP]"},
                                                    {Request(40006), "[I]"},
                                                    {Request(40007).i32({3900, 12}), "I(N)[R]i"},
                                                    {Request(40007).i32({4100, 2}), "I(N)[R]i"},
                                                    {Request(40007).i32({1401, 1}), "I(N)[R]i"},
                                                    {Request(40008).i32(2), "i[ii]"},
                                                    {Request(40009).i64(number("id")).str("Ann"), "iS"},
                                                    {Request(40009).i64(brenna).str("Jailbird"), "iS"},
                                                    {Request(40010).i32(3), "iS"},
                                                    {Request(40013), "iS"},
                                                    {Request(40012).i32(0), "ii"},
                                                    {Request(40014), "S[isl]"},
                                                    {Request(40016), "iSS"},
                                                    {Request(40251).str("ann@example.org").str("secret"), "[R]N"},
                                                    {Request(40252).str("secret"), "s"},
                                                    {Request(40251).str("ann@example.org").str("secret"), "[R]"},
                                                    {Request(40253).str("WELCOME"), "[R]N"},
                                                    {Request(40255).str("0101"), ""},
                                                    {Request(40254), "s"},
                                                    {Request(40256).str("fb7"), "[R]N"},
                                                    {Request(40257).i32({1, 5}), "i"},
                                                    {Request(40258), "[R](N)i"},
                                                    {Request(40358).i32({3, 10}), "S[iiii]"},
                                                    {Request(40451), "[iii]"},
                                                    {Request(40452).i32(1), "Si"
                                                                            "iiiiiiiiiiiiiiiiii"},
                                                    {Request(40454).i32(101), ""},
                                                    {Request(40505), "lSiSiSiSi"},
                                                    {Request(40511).i32(1), "ON"},
                                                    {Request(40515), "i"},
                                                    {Request(40703), "[J]"},
                                                    {Request(40702).i64(osric), "[R]N"},
                                                    {Request(40701).i64(brenna), "[R]N"},
                                                    {Request(40751), "iiii"},
                                                    {Request(40801), "[iiil]"},
                                                    {Request(40803), "E"},
                                                    {Request(40804).i32(1), "[R]NiiE"},
                                                    {Request(40805).i32(3), "l[i][l][R][R][R]"},
                                                    {Request(40806).i32(3), "[lB[R]]"},
                                                    {Request(40807), "l[Bl]"}};
    for (const auto& [request, shape] : replies) succeeds(request, shape);
    // Already claimed by the same entry in the table, so the second claim is refused.
    fails(Request(40804).i32(1), 20013, "iiE");
    expectInStep();
}

TEST_F(StandInRules, AForcedFailureHasItsTailAndChangesNothing) {
    signInDeveloped();
    const int64_t sword = number("gears/0/id");
    // The reason decides the tail as well as the request does: 40457 has "Sili" for 20013 but
    // "Iili" for 20010. Such requests are therefore listed once for each reason.
    const std::tuple<Wire, int, const char*> failures[] = {{Request(40003).i32({100, 0}), 20013, "S(N)"},
                                                           {Request(40003).i32({100, 0}), 20014, "I"},
                                                           {Request(40007).i32({3300, 1}), 20013, "I"},
                                                           {Request(40010).i32(1), 20013, "S"},
                                                           {Request(40051).i32(0), 20013, "I"},
                                                           {Request(40055).i64(1).i32(1), 20019, "(C)I"},
                                                           {Request(40351).i32(10), 20013, "iiiS[G]S"},
                                                           {Request(40351).i32(10), 20011, "iiS[G]S"},
                                                           {Request(40352).i32(sword), 20019, "SS"},
                                                           {Request(40354).i32(sword), 20013, "SG"},
                                                           {Request(40360).i32({sword, 0}), 20019, "[I]G"},
                                                           {Request(40455).i32({101, 0}), 20014, "S"},
                                                           {Request(40457).i32(101), 20013, "Sili"},
                                                           {Request(40457).i32(101), 20014, "SIili"},
                                                           {Request(40457).i32(101), 20010, "Iili"},
                                                           {Request(40501).i32(4), 20013, "iS"},
                                                           {Request(40501).i32(4), 20025, ""},
                                                           {Request(40504).i32({1, 1100}), 20013, "IS"},
                                                           {Request(40507).i32(0), 20013, "SiSiSiSiS"},
                                                           {Request(40509).i64(-1).i32(-1), 20019, "SS"},
                                                           {Request(40509).i64(-1).i32(-1), 20011, "S"},
                                                           {Request(40514).i32({1, 201, 1}), 20013, "iS"},
                                                           {Request(40551).i32(5001), 20013, "II"},
                                                           {Request(40705), 20013, "S"}};
    // Taken as text before the first failure and compared after the last. The clock stands still
    // in between, so production cannot change it and any difference comes from a refused request.
    const std::string before = m_server.get("amounts");
    for (const auto& [request, reason, shape] : failures) {
        // A request starts with its own number, so reading the first int tells the server which
        // request to refuse next.
        m_server.failNext(request.buffer()->readInt(), reason);
        fails(request, reason, shape);
    }
    EXPECT_EQ(m_server.get("amounts"), before);
}

TEST_F(StandInRules, EveryPushHasAnExample) {
    signIn();
    for (int id = 51000; id <= 51023; ++id) {
        m_server.push(id);
        // Read after every single push, so that a missing one is reported under its own number.
        EXPECT_THAT(readPushes(), Contains(id));
    }
    // Sent once more by itself to set up what 40704 and 40705 answer; once 40705 has gone through,
    // 40704 is refused.
    m_server.push(51013);
    succeeds(Request(40704), "B");
    succeeds(Request(40705), "S");
    fails(Request(40704), 20019);
}
