// What every scene does about its connection, replies, pushes and the back key.

#include "data/city/BuildingId.h"
#include "data/player/Player.h"
#include "data/player/ServerShutdown.h"
#include "data/player/Status.h"
#include "data/settings/AccountCache.h"
#include "data/text/StringResCache.h"
#include "data/troops/Troop.h"
#include "data/troops/TroopData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "protocol/binding/ProtocolBindEmail.h"
#include "protocol/binding/ProtocolClaimShareReward.h"
#include "protocol/binding/ProtocolRestorePurchase.h"
#include "protocol/binding/ProtocolUnbindEmail.h"
#include "protocol/building/ProtocolBuildingLevelUp.h"
#include "protocol/contacts/ProtocolAddContact.h"
#include "protocol/quests/ProtocolQuestQuery.h"
#include "shell/GameShell.h"
#include "shell/JavaBridge.h"
#include "shell/Requests.h"
#include "shell/RetryBackoff.h"
#include "shell/Screens.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/popups/RewardPopupLayer.h"
#include "support/FunctionBar.h"
#include "support/Game.h"
#include "support/Sandbox.h"
#include "support/messages/SampleBlocks.h"
#include "yk/Yk.h"
#include "yk/network/YkSocket.h"
#include "yk/util/Utils.h"

#include <gmock/gmock.h>

#include <functional>

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

// These ids pick requests out of the server's record. The login's id is also written out in fault
// strings such as "fail 40002 20010", so a change here has to be made there too.
constexpr int kLogin = 40002;
constexpr int kClaimShareReward = 40257;
constexpr int kQuestQuery = 40801;

bool hasEnded() {
    return Director::shared().hasEnded();
}

/// Longer than a line must stay up after its login to count as one that has served: its loss is then tried again at
/// once, where one lost sooner counts as a failure.
constexpr Driver::Duration kAWhile = 15s;

/// Loses a line that has served the player a while.
void cutConnection(Game& game) {
    // The time passes before the loss, since the age of the line decides how its loss is treated.
    // The settling afterwards already carries the next login, so a test has to arrange that
    // login's fault before it calls this. The call also uses up 15 s of the game's time.
    game.advance(kAWhile);
    game.server().closeConnection();
    game.settle();
}

// The socket gives its bound as a plain count of milliseconds. Multiplying by 1ms makes it a
// duration, and the tests follow when the socket's value changes.
constexpr Driver::Duration kStall = YkSocket::kStallMillis * 1ms;

/// A frame header that announces a mebibyte, and three bytes of it.
Wire strandedFrame() {
    // The length comes to 1,048,580, and three bytes follow. Whatever the server sends next, even
    // a complete reply, is taken for more of this frame, so the client hears no answer while the
    // line is still open.
    return Wire().i32({(1 << 20) + 4, 0}).raw("abc");
}

/// Asks something, so that a lost line is found out and signed in again, and checks under which name.
void expectSignedInAs(Game& game, const std::string& name) {
    sendRequest<ProtocolQuestQuery>();
    game.settle();
    // The session, the player's record and the saved account have to agree. A binding that changed
    // one name and not the other would pass a check of either alone.
    EXPECT_TRUE(YkSocket::sharedSocket()->isSignedIn());
    EXPECT_EQ(Player::getInstance()->getUserName(), name);
    EXPECT_EQ(AccountCache::getInstance()->getCurrentAccount()->getUsername(), name);
}

/// A login reply followed by 6 MB that it does not need, at a steady 80 KB/s: it takes about 75 s.
void trickleTheNextLogin(Game& game) {
    // The pad applies to the login reply, while the pace stays in force for what follows until it
    // is set to 0. Callers do that once they are signed in, or later steps would crawl as well.
    game.server().run("pad", kLogin, 6'000'000);
    game.server().run("trickle", 80'000);
}

/// Lets time pass a second at a time until the condition holds, and tells how long that took since `since`.
std::chrono::milliseconds timeUntil(Game& game, int64_t since, const std::function<bool()>& condition) {
    // The condition is checked before each step, so the result is exact to about a second. After
    // 180 steps the loop gives up. The time returned is then no less than three minutes, which
    // fails the callers' check for less than 3min without a separate flag.
    for (int second = 0; !condition() && second < 180; ++second) game.advance(1s);
    return std::chrono::milliseconds(wallMillis() - since);
}

/// As if the connection had been lost before it could be written.
void strandShareClaim(int shareCount) {
    // The claim goes straight into the socket's array of pending claims and nothing is sent. It
    // stays there until the client takes it up after a login.
    YkSocket::sharedSocket()->getPendingCriticalProtocolArray().push_back(
        makeRef<ProtocolClaimShareReward>(shareCount));
}

TEST(Reconnection, TheBackgroundCutsTheConnectionUnlessTheJavaSideForbidsIt) {
    Game game = Game::inCity();
    // The music is checked straight after onBackground, with no frame in between, so it has to
    // stop within that call and not at some later step.
    const auto visitBackground = [&] {
        game.app().onBackground();
        EXPECT_FALSE(Audio::shared().isMusicPlaying());
        game.advance(1s);
        game.app().onForeground();
        game.settle();
    };
    from_java::disableAutoAbort();
    visitBackground();
    // A new city is entered by registering and not by logging in. The record of logins starts out
    // empty, and each login counted in these tests is a later one.
    EXPECT_THAT(game.server().requests(kLogin), IsEmpty());
    EXPECT_TRUE(Audio::shared().isMusicPlaying());

    from_java::enableAutoAbort();
    Profile::getInstance()->setMusicMute(true);
    // The reference keeps the old record alive. Without it a new record could be given the same
    // address, and the comparison below would take it for the old one; its id could not be read
    // either.
    const Ref<Player> before = Player::getInstance();
    visitBackground();
    EXPECT_THAT(game.server().requests(kLogin), SizeIs(1));
    EXPECT_NE(Player::getInstance(), before);
    EXPECT_EQ(Player::getInstance()->getID(), before->getID());
    EXPECT_FALSE(Audio::shared().isMusicPlaying());
    EXPECT_THAT(game.popups(), IsEmpty());
}

TEST(Reconnection, FoodThatChangesWhileTheAppIsAwayCountsOnFromTheChange) {
    Game game = Game::inCity();
    from_java::disableAutoAbort(); // as a purchase does, whose page takes the screen
    game.server().run("attack", 60s);
    // The attack falls one minute into the two hours. If the food were counted on from the return,
    // the change of the other 119 minutes would be missing, while the check allows a difference of
    // 10.
    game.stayAway(2h);
    game.settle();
    EXPECT_NEAR(Player::getInstance()->getFood(), game.server().amount(Status::Food), 10);
}

TEST(Reconnection, WhatChangesARateWhileTheAppIsAwayForHoursCountsFromWhenItArrived) {
    Game game = Game::developed();
    // The orders of the developed city are finished first, so that the single pending order
    // asserted below is the farm's.
    game.server().run("finish-orders");
    Player& player = *Player::getInstance();
    // Early in the absence the farm's next level makes and holds more, and a rival's attack costs troops that ate.
    sendRequest<ProtocolBuildingLevelUp>(player.getBuildingData(BuildingId::Farm));
    game.settle();
    ASSERT_THAT(player.getPendingOrderArray(), SizeIs(1));
    // The upkeep is kept as a number before the attack. A lower figure after the return shows that
    // the loss of troops reached the client during the absence.
    const int64_t upkeep = player.getTotalTroopUpkeep();
    game.server().run("attack", 20min);
    game.server().setStatus(Status::Food, 1000); // far below what the farm holds, so that every hour shows
    from_java::disableAutoAbort();               // as a purchase does, whose page takes the screen

    game.stayAway(6h);
    game.settle();
    Player& back = *Player::getInstance();
    // A new login would bring a new Player with the server's amounts already in it, and the checks
    // below would pass without any counting by the client. The same address shows that the pushes
    // alone kept this record up to date.
    ASSERT_EQ(&back, &player) << "the line stayed open";
    EXPECT_THAT(back.getPendingOrderArray(), IsEmpty());
    EXPECT_LT(back.getTotalTroopUpkeep(), upkeep);
    for (const int code : {Status::Food, Status::Silver, Status::Ore, Status::Militia})
        EXPECT_EQ(back.getStatus(code), game.server().amount(code)) << code;
}

TEST(Reconnection, OnlyTheStartSceneLeavesLostConnectionsClaimsAndOtherLoginsAlone) {
    Game game = Game::atWelcome();
    // The layer is looked up at each call, because entering the city replaces it and a pointer
    // kept from the welcome would be stale. The parentheses in std::vector(3, true) make three
    // copies of true, one for each flag.
    const auto flags = [&] {
        const auto* layer = game.find<ValdruneMainLayer>();
        return std::vector{layer->getDisableAutoReconnect(), layer->getDisableSendCriticalProtocol(),
                           layer->getDisableConcurrentLoginNotify()};
    };
    EXPECT_EQ(flags(), std::vector(3, true));
    game.enterCity();
    EXPECT_EQ(flags(), std::vector(3, false));
}

TEST(Reconnection, ARefusedLoginIsExplainedAndTheNextRequestTriesAgain) {
    Game game = Game::inCity();
    for (const auto& [fault, text] : {std::pair{"fail 40002 20010", "wrong_password"},
                                      {"fail 40002 20025", "account_blocked"},
                                      {"fail 40002 20009", "account_not_exist"}}) {
        const Ref<Player> before = Player::getInstance();
        // The fault is set before the line is cut, since cutConnection already lets the login run.
        // It serves one login, so the request further down finds a server that accepts again.
        EXPECT_EQ(game.server().ask(fault), "ok");
        cutConnection(game);
        EXPECT_TRUE(game.shows(text));
        game.tap("ok");
        // A refusal leaves the socket closed and the old record in place, so the player keeps a
        // city to look at. The client makes no further try by itself; the request below is what
        // opens the line again.
        EXPECT_FALSE(YkSocket::sharedSocket()->getConnected());
        EXPECT_EQ(Player::getInstance(), before);
        EXPECT_TRUE(game.canTap("button_map.png")) << "the city keeps its controls";

        sendRequest<ProtocolQuestQuery>();
        game.settle();
        EXPECT_TRUE(YkSocket::sharedSocket()->isSignedIn()) << text;
    }
}

TEST(Reconnection, AReloginThatGoesWrongIsTriedAgainAfterTheWaitWithoutARequest) {
    Game game = Game::inCity();
    for (const char* fault : {"fail 40002 20004", "truncate 40002 1"}) {
        SCOPED_TRACE(fault);
        EXPECT_EQ(game.server().ask(fault), "ok");
        const size_t logins = game.server().requests(kLogin).size();
        cutConnection(game);
        EXPECT_FALSE(game.shows("error_unknown")) << "the box that counts down to the next try tells of it";
        // The first wait is 300 ms give or take a fifth, so at most 360 ms, and one second covers
        // it. No request is sent here: the second login has to come from the client's own timer.
        game.advance(1s);
        game.settle();
        EXPECT_TRUE(YkSocket::sharedSocket()->isSignedIn());
        EXPECT_THAT(game.server().requests(kLogin), SizeIs(logins + 2)) << "the one that went wrong, and the next";
        EXPECT_THAT(game.popups(), IsEmpty()) << "nothing is left to answer once the line is back";
    }
}

TEST(Reconnection, AnAddressBoundUnderACutReplyIsTakenUpAtOnceWhenTheFormerNameIsRefused) {
    Game game = Game::inCity();
    game.server().ask("truncate 40251 1000"); // nothing of the reply arrives, yet the server binds
    sendRequest<ProtocolBindEmail>("ada@example.org", "open-sesame");
    game.settle();
    EXPECT_TRUE(game.shows("answer_lost"));
    EXPECT_FALSE(game.shows("error_unknown") || game.shows("account_not_exist"));
    // The client signs in again to learn what the server did; nothing else is asked meanwhile.
    EXPECT_THAT(game.server().requests(kLogin), SizeIs(2)) << "the former name, then the address";
    EXPECT_TRUE(YkSocket::sharedSocket()->isSignedIn());
    EXPECT_EQ(Player::getInstance()->getUserName(), "ada@example.org");
    EXPECT_EQ(AccountCache::getInstance()->getCurrentAccount()->getUsername(), "ada@example.org");
}

TEST(Reconnection, AnAddressBoundWithoutAnAnswerIsTriedWhenTheFormerNameIsRefused) {
    Game game = Game::inCity();
    const auto bind = [](const std::string& address) { sendRequest<ProtocolBindEmail>(address, "open-sesame"); };
    // The cases run in one game and build on each other. The name refused in the second case is
    // the address bound in the first, and the third starts from the second's, so their order and
    // the different addresses matter.
    const struct {
        std::string address;
        std::function<void(const std::string&)> bindUnseen;
    } cases[] = {
        {"ada@example.org",
         [&](const std::string& address) { // the request times out; the server binds later, as the line goes
             game.server().withholdNext(40251);
             bind(address);
             // A request gives up after 16 s, so at 17 s the client has stopped waiting. The cut
             // is set before the release, so that the server binds while its late answer is lost
             // with the line.
             game.advance(17s);
             game.server().ask("cut 0");
             game.server().release();
         }},
        {"bea@example.org",
         [&](const std::string& address) { // the server binds, and the line goes before the answer
             game.server().ask("cut 0");
             bind(address);
         }},
        {"cat@example.org",
         [&](const std::string& address) { // the answer is cut to nothing; tried again, the address is taken
             game.server().ask("truncate 40251 1000");
             bind(address);
             game.settle();
             // The first answer told the client nothing, so it tries the same address again and
             // hears that it is taken. That refusal must not make it forget that the address may
             // be its own.
             bind(address);
         }},
    };
    for (const auto& [address, bindUnseen] : cases) {
        SCOPED_TRACE(address);
        bindUnseen(address);
        game.settle();
        // Some cases end with the line already signed in again and others with it lost. Cutting
        // one that is still signed in makes each case prove that a new login finds the right name.
        if (YkSocket::sharedSocket()->isSignedIn()) cutConnection(game);
        EXPECT_FALSE(game.shows("account_not_exist"));
        EXPECT_TRUE(YkSocket::sharedSocket()->isSignedIn()) << "without a request to find the line gone";
        EXPECT_EQ(Player::getInstance()->getUserName(), address);
    }
}

TEST(Reconnection, ABareResultSettlesNoBindingOrUnbinding) {
    Game game = Game::inCity();
    const auto savedName = [] { return AccountCache::getInstance()->getCurrentAccount()->getUsername(); };
    const struct {
        int id;
        std::function<void()> send;
    } cases[] = {
        {40251, [] { sendRequest<ProtocolBindEmail>("ada@example.org", "open-sesame"); }},
        {40252, [] { sendRequest<ProtocolUnbindEmail>("open-sesame"); }},
    };
    for (const auto& [id, send] : cases) {
        SCOPED_TRACE(id);
        const std::string name = savedName();
        // A whole success has two numbers, as {0, 0} in the next test. A single 0 says success but
        // ends before the second, so the client must neither take up the address nor drop it.
        game.server().replyToNext(id, Wire().i32(0)); // as a keep-alive is answered; the server changed nothing
        send();
        game.settle();
        EXPECT_EQ(savedName(), name);
        EXPECT_TRUE(game.shows("answer_lost"));

        // The bare result cannot be read as an answer, so the client signs in again by itself.
        EXPECT_TRUE(YkSocket::sharedSocket()->isSignedIn());
        expectSignedInAs(game, name);
        // The order of the table depends on this: the first case leaves the account unbound, and
        // this real binding gives the second one an address to take off.
        sendRequest<ProtocolBindEmail>("ada@example.org", "open-sesame"); // bound, for the unbinding
        game.settle();
    }
}

TEST(Reconnection, TheFormerNameStaysTheWayBackUntilALoginUnderTheAddressIsAccepted) {
    Game game = Game::inCity();
    const std::string guestName = Player::getInstance()->getUserName();
    game.server().replyToNext(40251, Wire().i32({0, 0})); // a whole success, though the server bound nothing
    sendRequest<ProtocolBindEmail>("ada@example.org", "open-sesame");
    game.settle();
    EXPECT_EQ(AccountCache::getInstance()->getCurrentAccount()->getUsername(), "ada@example.org");

    // The saved name is now an address that the server does not know, so the login under it is
    // refused. The client then goes back to the name it kept from before the binding, and the
    // player sees nothing of the refusal.
    cutConnection(game);
    EXPECT_FALSE(game.shows("account_not_exist"));
    expectSignedInAs(game, guestName);
}

TEST(Reconnection, NoKeepAliveAnswersAnOwedBindingAndTheNextLoginSettlesIt) {
    Game game = Game::inCity();
    const std::string guestName = Player::getInstance()->getUserName();
    const auto bind = [] { sendRequest<ProtocolBindEmail>("ada@example.org", "open-sesame"); };
    const auto unbind = [] { sendRequest<ProtocolUnbindEmail>("open-sesame"); };
    // Each case starts from the name that the one before it left. The withheld binding leaves the
    // guest's name, the swallowed one has set the address, and the withheld unbinding leaves that
    // address in place.
    const struct {
        const char* fault; // withheld: the server has not acted; swallowed: it has, and says nothing
        std::function<void()> send;
        std::string nameAfterwards;
    } cases[] = {
        {"withhold 40251", bind, guestName},
        {"swallow 40251", bind, "ada@example.org"},
        {"withhold 40252", unbind, "ada@example.org"},
    };
    for (const auto& [fault, send, nameAfterwards] : cases) {
        SCOPED_TRACE(fault);
        game.advance(50s); // the keep-alive falls due while the answer is owed
        EXPECT_EQ(game.server().ask(fault), "ok");
        send();
        // Waiting out the whole stall bound and a second more gets the silent line given up. The
        // new login then tells which name the server holds.
        game.advance(YkSocket::kStallMillis * 1ms + 1s);
        game.settle();
        EXPECT_FALSE(game.shows("error_unknown")) << "no other reply was taken for the answer";
        expectSignedInAs(game, nameAfterwards);
    }
}

TEST(Reconnection, AnAddressTakenOffWithoutAnAnswerIsExplainedAndLeadsToTheStart) {
    Game game = Game::inCity();
    sendRequest<ProtocolBindEmail>("ada@example.org", "open-sesame");
    game.settle();
    game.server().ask("cut 0"); // the server takes the address off, and the line goes before the new name
    sendRequest<ProtocolUnbindEmail>("open-sesame");
    game.settle();
    EXPECT_TRUE(game.shows("email_unbound_name_lost"));
    // The server has given the account a new name that was in the lost answer, so the client
    // cannot know it. It tries the address once, is refused, and has to stop there instead of
    // trying the former guest name.
    ASSERT_THAT(game.server().requests(kLogin), SizeIs(1)) << "no other name is tried on a guess";
    EXPECT_THAT(game.server().requests(kLogin).back().bytes(), testing::HasSubstr("ada@example.org"));

    game.tap("ok");
    game.stepUntil([&] { return game.shows("start"); });
    EXPECT_EQ(AccountCache::getInstance()->getCurrentAccount()->getUsername(), "ada@example.org");
}

TEST(Reconnection, APlatformAccountThatTheServerHasLostIsRegisteredAgain) {
    Game game = Game::inCity({.loginType = 3});
    game.server().failNext(kLogin, 20009);
    cutConnection(game);
    // One registration comes from entering the city and the second from the refused login. The
    // player has no password to correct on this kind of account, so no popup may appear.
    EXPECT_THAT(game.server().requests(40001), SizeIs(2));
    EXPECT_THAT(game.popups(), IsEmpty());
}

TEST(Reconnection, ASilentLoginIsTriedAgainButASilentRequestIsOnlyGivenUp) {
    Game game = Game::inCity();
    game.server().withholdNext(kQuestQuery);
    sendRequest<ProtocolQuestQuery>();
    // A request gives up after 16 s. At 14 s the spinner is still there, and at 20 s in all it has
    // gone without a popup and without a new login, because one silent request does not mean that
    // the line is lost.
    game.advance(14s);
    EXPECT_TRUE(game.shows("tag_waiting.png"));
    game.advance(6s);
    EXPECT_THAT(game.popups(), IsEmpty());
    EXPECT_THAT(game.server().requests(kLogin), IsEmpty());

    game.server().withholdNext(kLogin);
    cutConnection(game);
    // The login that got no answer has to run into its time-out first, and the wait before the
    // next try comes on top. The 22 s cover both, which makes two logins.
    game.advance(22s);
    EXPECT_THAT(game.server().requests(kLogin), SizeIs(2));
    EXPECT_THAT(game.popups(), IsEmpty());
}

TEST(Reconnection, AServerThatStopsInsideAFrameIsLeftWithinTheBoundAndSignedInAgain) {
    Game game = Game::inCity();
    const auto stallAndWait = [&](Driver::Duration idle, bool isAsking) {
        const Ref<Player> before = Player::getInstance();
        game.server().sendRaw(strandedFrame());
        // The client holds the start of the frame before the request goes, so its answer cannot come first.
        game.step();
        if (isAsking) sendRequest<ProtocolQuestQuery>();
        // The two advances close in on the bound from both sides. One second before it the old
        // record must still be there, and one second after it a new login must have replaced it,
        // so a bound that is too short fails as surely as one that is too long.
        game.advance(idle + kStall - 1s);
        EXPECT_EQ(Player::getInstance(), before);
        game.advance(2s);
        game.settle();
        EXPECT_NE(Player::getInstance(), before);
        EXPECT_THAT(game.popups(), IsEmpty());
    };
    // The request swallowed by the frame gives up on its own after 16 s; the line is given up later.
    stallAndWait(0s, true);
    EXPECT_THAT(game.server().requests(kLogin), SizeIs(1));

    // Nothing is asked, until the keep-alive.
    stallAndWait(60s, false);
    EXPECT_THAT(game.server().requests(kLogin), SizeIs(2));

    sendRequest<ProtocolQuestQuery>();
    game.settle();
    // The server did receive the first query, although its answer vanished into the unfinished
    // frame. Together with the one just sent that makes two.
    EXPECT_THAT(game.server().requests(kQuestQuery), SizeIs(2));
    EXPECT_FALSE(game.shows("tag_waiting.png"));
}

TEST(Reconnection, ASlowLoginReplyThatKeepsComingIsWaitedForInTheCityAndAtTheWelcome) {
    Game game = Game::inCity();
    // The old record is captured by value, so the returned condition keeps it alive as long as it
    // is used. Both halves are needed: a new record shows that a login was read, and the flag
    // shows that the line is still good.
    const auto signedInAnew = [](const Ref<Player>& before) {
        return [before] { return Player::getInstance() != before && YkSocket::sharedSocket()->isSignedIn(); };
    };

    Ref<Player> before = Player::getInstance();
    trickleTheNextLogin(game);
    // The clock starts before cutConnection, so the result includes its 15 s. With about 75 s for
    // the padded reply that makes some 90 s, well inside the three minutes. Bytes keep arriving
    // all that time, so the bound on silence must not end the login.
    int64_t since = wallMillis();
    cutConnection(game);
    const auto inTheCity = timeUntil(game, since, signedInAnew(before));
    EXPECT_LT(inTheCity, 3min);
    EXPECT_THAT(game.server().requests(kLogin), SizeIs(1)) << "the first login went through";
    game.server().run("trickle", 0);

    ValdruneMainLayer::returnToStartupLayer();
    game.waitFor("i_known"); // what is new, for a returning player
    game.tap("i_known");
    game.waitFor("start");
    // The record is taken again, since the one from before the first login was replaced long ago
    // and the condition would hold at once.
    before = Player::getInstance();
    trickleTheNextLogin(game);
    since = wallMillis();
    game.tap("start");
    const auto atTheWelcome = timeUntil(game, since, signedInAnew(before));
    EXPECT_LT(atTheWelcome, 3min);
    EXPECT_FALSE(game.shows("error_connection_abort"));
    EXPECT_THAT(game.server().requests(kLogin), SizeIs(2));
    game.server().run("trickle", 0);
    game.settle();
    EXPECT_TRUE(game.canTap("button_map.png"));
    RecordProperty("milliseconds_to_sign_in",
                   std::to_string(inTheCity.count()) + " " + std::to_string(atTheWelcome.count()));
}

TEST(Reconnection, AtTheWelcomeASilentOrStoppedServerIsReportedAndStartTriesAgain) {
    Game game = Game::atWelcome();
    for (const bool isInsideAFrame : {false, true}) {
        SCOPED_TRACE(isInsideAFrame ? "stopped inside a frame" : "silent from the start");
        game.server().withholdNext(-1);
        game.tap("start");
        if (isInsideAFrame) {
            // The broken frame goes out ahead of the reply that was held back. Once released, that
            // reply lands inside the frame and the client waits for the rest of it, as it does in
            // the city.
            game.server().sendRaw(strandedFrame());
            game.server().release();
        }
        game.advance(kStall + 1s);
        game.settle();
        EXPECT_TRUE(game.shows("error_connection_abort"));
        game.tap("ok");
    }
    // No fault is set for this last try, so reaching the city shows that neither failure left the
    // start button or the socket stuck.
    game.enterCity();
}

/// Each try of the game to connect, from the log: one that found the port closed, or one that got in.
size_t connectionAttempts() {
    // The count covers the whole log, so callers take the number beforehand and look at the
    // difference. The two texts have to match the socket's log lines to the letter.
    return std::ranges::count_if(sandbox::logLines(), [](const std::string& line) {
        return line == "select error" || line == "Connection success";
    });
}

bool saysTheServerIsAway(const Game& game) {
    // The words are looked for as a part, because the box also carries the countdown to the next
    // try.
    return game.showsPart(tr("error_connection_abort"));
}

TEST(Reconnection, TheWaitDoublesUpToHalfAMinuteWithAFifthEitherWayAndStartsOver) {
    RetryBackoff backoff;
    // With 0.5 the wait is the middle of its range. It doubles from 300 to 19200, and the next
    // doubling would give 38400, which the limit of 30000 cuts off.
    for (const int64_t wait : {300, 600, 1200, 2400, 4800, 9600, 19200, 30000, 30000})
        EXPECT_EQ(backoff.fail(0.5f), wait);
    backoff.reset();
    // After the reset the first wait starts from 300 again, and the lowest draw takes a fifth off:
    // 240. The second starts from 600, and a draw just under 1 adds almost a fifth: 719.76, cut to
    // 719.
    EXPECT_EQ(backoff.fail(0), 240);
    EXPECT_EQ(backoff.fail(0.999f), 719);
}

TEST(Reconnection, AServerThatIsGoneIsReportedTriedEverLessOftenAndFoundAgainOnItsPort) {
    // The test owns this server, because it has to stop and start it on the same port. It is
    // declared before the game and is therefore destroyed after it, so the game has no dangling
    // server while it shuts down.
    StandIn server({.stateFile = sandbox::dataFolder() + "host/world.json"});
    Game game = Game::inCity({.standIn = &server});
    const size_t before = connectionAttempts();
    server.stop();
    game.advance(1s);
    EXPECT_TRUE(saysTheServerIsAway(game));
    EXPECT_TRUE(game.showsPart(tr("reconnect_in", 1)));

    game.advance(59s);
    // With middling waits the tries come at once and then about 0.3, 0.9, 2.1, 4.5, 9.3, 18.9 and
    // 38.1 s after the loss, eight within the minute. The bounds leave room for the random fifth.
    const size_t attempts = connectionAttempts() - before;
    EXPECT_GE(attempts, 6u);
    EXPECT_LE(attempts, 10u);
    EXPECT_TRUE(saysTheServerIsAway(game));

    // "ok" tries at once, and the server is back by then.
    server.startAgain();
    game.tap("ok");
    game.settle();
    EXPECT_FALSE(saysTheServerIsAway(game));
    EXPECT_THAT(game.popups(), IsEmpty());
    EXPECT_TRUE(YkSocket::sharedSocket()->isSignedIn());

    // Lost again after it has served, the line is tried at once, and the wait starts over from its shortest.
    game.advance(kAWhile);
    server.stop();
    game.advance(1s);
    server.startAgain();
    // Starting over, the tries fall about 0.3, 0.9 and 2.1 s after the loss, the last at 2.52 s at
    // the latest. Three seconds in all are enough for it, whereas a wait left over from the long
    // absence could be ten times that.
    game.advance(2s);
    game.settle();
    EXPECT_THAT(game.popups(), IsEmpty());
    EXPECT_TRUE(YkSocket::sharedSocket()->isSignedIn());
    sendRequest<ProtocolQuestQuery>();
    game.settle();
    EXPECT_THAT(server.requests(kQuestQuery), SizeIs(1)) << "the city works";
}

TEST(Reconnection, AServerThatClosesEachConnectionOrIsSilentIsReportedAndTriedEverLessOften) {
    Game game = Game::inCity();
    const size_t before = connectionAttempts();
    EXPECT_EQ(game.server().ask("refuse 1"), "ok");
    cutConnection(game);
    game.advance(60s);
    // This server lets each connection in before it closes it, so these tries are logged as
    // successes. Getting in must not by itself start the wait over, or the tries would follow each
    // other without end.
    EXPECT_LE(connectionAttempts() - before, 10u);
    EXPECT_TRUE(saysTheServerIsAway(game));
    EXPECT_EQ(game.server().ask("calm"), "ok");
    game.tap("ok");
    game.settle();
    EXPECT_THAT(game.popups(), IsEmpty());
    EXPECT_TRUE(YkSocket::sharedSocket()->isSignedIn());

    // A login without an answer ends in the same words within the time a connection may take.
    game.server().withholdNext(kLogin);
    cutConnection(game);
    game.advance(15s);
    EXPECT_TRUE(game.shows("tag_waiting.png"));
    // The spinner is still up after 15 s, and the report has to come within the next 2 s. The wait
    // is back at its shortest here, so the single second below is enough for the next try.
    game.stepUntil([&] { return saysTheServerIsAway(game); }, 2s);
    game.advance(1s);
    game.settle(); // the next try, after the shortest wait, gets its answer
    EXPECT_THAT(game.popups(), IsEmpty());
    EXPECT_TRUE(YkSocket::sharedSocket()->isSignedIn());
}

TEST(Reconnection, AServerThatClosesEachLineAfterItsLoginIsSignedInOnAtMostTenTimesAMinute) {
    Game game = Game::inCity();
    EXPECT_EQ(game.server().ask("flap 1"), "ok");
    const size_t before = game.server().requests(kLogin).size();
    cutConnection(game);
    game.advance(60s);
    // Each of these logins is accepted and the line lost right after it. If an accepted login
    // started the wait over, the client would sign in about three times a second; only a line that
    // has lasted may do that.
    const size_t logins = game.server().requests(kLogin).size() - before;
    EXPECT_GE(logins, 6u);
    EXPECT_LE(logins, 10u);
    EXPECT_TRUE(saysTheServerIsAway(game));
    RecordProperty("logins_in_60_s", std::to_string(logins));

    // Once the server keeps its lines, the next try signs in, and the loss of a line that has served is taken up at
    // once.
    EXPECT_EQ(game.server().ask("calm"), "ok");
    game.tap("ok");
    game.settle();
    EXPECT_TRUE(YkSocket::sharedSocket()->isSignedIn());
    cutConnection(game);
    EXPECT_THAT(game.popups(), IsEmpty());
    EXPECT_TRUE(YkSocket::sharedSocket()->isSignedIn());
}

/// The lines of the log that count a failure of the server's.
size_t failuresCounted() {
    // The count covers the whole log, and the tests compare it with fixed numbers such as 7, so
    // the log has to be empty when such a test starts.
    return std::ranges::count_if(
        sandbox::logLines(), [](const std::string& line) { return line.starts_with("the server cannot be reached"); });
}

/// The seconds until the next try, as the box counts them down; 0 without the box.
int secondsOnTheBox(const Game& game) {
    // The box is not asked for its number: each possible text is built and looked for in turn. 60
    // lies well above the longest wait, so 0 means that no countdown is shown.
    for (int seconds = 1; seconds <= 60; ++seconds)
        if (game.showsPart(tr("reconnect_in", seconds))) return seconds;
    return 0;
}

TEST(Reconnection, ALoginWithoutAnAnswerCountsOnceAndTheBoxCountsDownToTheNextTry) {
    Game game = Game::inCity();
    // Connections closed at once bring the wait near its longest.
    EXPECT_EQ(game.server().ask("refuse 1"), "ok");
    cutConnection(game);
    // The seventh failure in a row brings a wait of about 19.2 s, at most some 23 s, so the loop
    // below finds the next login well within its 40 steps.
    game.stepUntil([] { return failuresCounted() >= 7; }, 60s);
    EXPECT_EQ(game.server().ask("calm"), "ok");
    // This is set during the long wait, before the next try goes out, so that it is that try's
    // login which gets no answer.
    game.server().withholdNext(kLogin);
    const size_t logins = game.server().requests(kLogin).size();
    for (int second = 0; game.server().requests(kLogin).size() == logins && second < 40; ++second) game.advance(1s);
    ASSERT_EQ(game.server().requests(kLogin).size(), logins + 1);

    // The login gets no answer, and its try ends with the connecting layer's time-out.
    game.stepUntil([] { return failuresCounted() == 8; }, 20s);
    const int seconds = secondsOnTheBox(game);
    // The eighth failure asks for 30 s give or take a fifth, so at least 24 s. A figure under 20
    // would mean that the silent login was not counted on top of the seven before it.
    ASSERT_GE(seconds, 20);
    // One second short of the countdown nothing may have been sent. The 1.5 s further down pass
    // its end by half a second, and the login has to have come by then.
    game.advance((seconds - 1) * 1s);
    EXPECT_THAT(game.server().requests(kLogin), SizeIs(logins + 1)) << "no try before the box says";
    EXPECT_EQ(failuresCounted(), 8u) << "one failure for the one try";
    game.advance(1500ms);
    game.settle();
    EXPECT_THAT(game.server().requests(kLogin), SizeIs(logins + 2));
    EXPECT_TRUE(YkSocket::sharedSocket()->isSignedIn());
}

TEST(Reconnection, ALineThatTheAppLetGoDuringALoginIsTakenUpAgainAtOnce) {
    Game game = Game::inCity();
    game.server().withholdNext(kLogin);
    from_java::abortSocket();
    game.settle(); // the login after the first visit to the background is under way
    // The second abort hits a login that is waiting for its withheld answer. The app closed that
    // line itself, so it must not count as a failure, which would bring up the box and a wait.
    from_java::abortSocket();
    game.settle();
    EXPECT_FALSE(saysTheServerIsAway(game)) << "the server refused nothing";
    EXPECT_THAT(game.popups(), IsEmpty());
    EXPECT_TRUE(YkSocket::sharedSocket()->isSignedIn());
}

TEST(Reconnection, AFullServerIsTriedAgainAfterTheWait) {
    Game game = Game::inCity();
    game.server().failNext(kLogin, 20011);
    cutConnection(game);
    game.advance(1s);
    game.settle();
    EXPECT_THAT(game.server().requests(kLogin), SizeIs(2));
    EXPECT_THAT(game.popups(), IsEmpty());
    EXPECT_TRUE(YkSocket::sharedSocket()->isSignedIn());
}

TEST(Reconnection, ASceneThatComesInDuringTheWaitTakesUpTheNextTry) {
    Game game = Game::inCity();
    // Each call queues a refusal for one login, so the first four are turned away and the fifth is
    // accepted.
    for (int refusal = 0; refusal < 4; ++refusal) game.server().failNext(kLogin, 20011);
    cutConnection(game);
    game.stepUntil([] { return failuresCounted() == 4; }, 10s);
    ASSERT_TRUE(saysTheServerIsAway(game));
    sendRequest<ProtocolQuestQuery>(); // a request during the wait does not cut it short
    game.advance(100ms);
    // A change of scene that was under way when the line went, such as the one that the map's answer begins.
    Yk::sharedYk()->replaceMainLayer(screens::createCity(false));
    // The fourth wait is about 2.4 s, at most 2.88 s, so five seconds cover it. The timer must
    // outlive the scene that saw the failure, or nobody would make the fifth try.
    game.advance(5s);
    game.settle();
    // Four refused logins and one accepted. A sixth would mean that the request or the new scene
    // had made a try of its own beside the one already due.
    EXPECT_THAT(game.server().requests(kLogin), SizeIs(5));
    EXPECT_TRUE(YkSocket::sharedSocket()->isSignedIn());
}

TEST(Reconnection, ARefusalForGoodAfterAWaitLeavesNoBoxThatSaysAnotherTryIsToCome) {
    Game game = Game::inCity();
    game.server().failNext(kLogin, 20011);
    cutConnection(game);
    ASSERT_TRUE(game.showsPart(tr("error_connection_abort")));
    // The second refusal is put in place while the box still counts down, so it meets the try that
    // the box has promised.
    game.server().failNext(kLogin, 20010);
    game.advance(1s);
    game.settle();
    EXPECT_TRUE(game.shows("wrong_password"));
    EXPECT_FALSE(game.showsPart(tr("error_connection_abort"))) << "no try comes until the player asks for something";
    game.tap("ok");
    EXPECT_THAT(game.popups(), IsEmpty());
}

TEST(Reconnection, CarriedOverClaimsWaitForAnAcceptedLoginAndGoOutOneForEachReply) {
    Game game = Game::inCity();
    strandShareClaim(1);
    strandShareClaim(2);
    game.server().failNext(kLogin, 20025);
    cutConnection(game);
    // The claims are held back until a login is accepted. Sent after a refusal, they would be lost
    // or go out for an account that the server has turned away.
    EXPECT_THAT(game.server().requests(kClaimShareReward), IsEmpty());

    game.tap("ok");
    sendRequest<ProtocolQuestQuery>();
    game.settle();
    // The matcher checks order as well as content: the claim stranded first goes first, and
    // neither is sent twice.
    EXPECT_THAT(game.server().requests(kClaimShareReward),
                testing::ElementsAre(Request(kClaimShareReward).i32({1, 0}), Request(kClaimShareReward).i32({2, 0})));
}

TEST(Reconnection, ACarriedOverClaimDoesNotOutliveALogout) {
    Game game = Game::inCity();
    strandShareClaim(1);
    ValdruneMainLayer::returnToStartupLayer();
    game.enterCity();
    // Entering the city and this further login are both moments at which a claim left over would
    // go out, perhaps to another player's account. Neither may send one.
    cutConnection(game);
    EXPECT_THAT(game.server().requests(kClaimShareReward), IsEmpty());
}

TEST(CommonReplies, AnUnknownFailureReachesNoScreenAndAFullContactListIsExplained) {
    Game game = Game::inCity();
    game.server().failNext(kQuestQuery, 20004);
    sendRequest<ProtocolQuestQuery>();
    game.settle();
    EXPECT_TRUE(game.shows("error_unknown"));
    // One popup and no more: the screen that asked must not add a message of its own to the common
    // one.
    EXPECT_THAT(game.popups(), SizeIs(1));
    game.tap("ok");

    for (const auto& [isFriend, words] : {std::pair{true, "friends"}, {false, "block"}}) {
        game.server().failNext(40151, 20011);
        // An empty Player will do as the contact, since the server is set to refuse whatever is
        // sent. The same refusal has to be worded by the list that was meant.
        sendRequest<ProtocolAddContact>(makeRef<Player>(), isFriend);
        game.settle();
        EXPECT_TRUE(game.showsPart(words));
        game.tap("ok");
    }
}

TEST(CommonReplies, ARestoreWithNothingOwedSaysSoAndOneWithAPurchaseCreditsIt) {
    Game game = Game::inCity();
    sendRequest<ProtocolRestorePurchase>();
    game.settle();
    EXPECT_TRUE(game.shows("no_purchase_need_to_restore"));
    EXPECT_THAT(game.popups(), IsEmpty());

    constexpr int kGoldPack = 20;
    game.server().run("owe", kGoldPack);
    // The gold is read before the request, because the reply credits the pack to the client's
    // record directly.
    const int gold = Player::getInstance()->getGold();
    sendRequest<ProtocolRestorePurchase>();
    game.settle();
    EXPECT_TRUE(game.find<RewardPopupLayer>());
    EXPECT_GT(Player::getInstance()->getGold(), gold);
}

TEST(CommonPushes, EachIsAnnouncedInItsOwnWords) {
    Game game = Game::developed();
    const std::pair<int, std::string> announcements[] = {
        {51003, "Mordred asks the alliance for help"},
        {51004, "was sped up by Mordred"},
        {51007, "Mordred is marching against you"},
        {51008, tr("troop_is_wait_for_attacking_lair")},
        {51009, "You have been given the title"},
        {51010, "Mordred has been crowned"},
        {51011, tr("prisoner_escaped_for_self_title")},
        {51012, tr("prisoner_escaped_title")},
        {51013, tr("hero_captured_title")},
        {51014, tr("hero_released_title")},
        {51015, tr("hero_executed_title")},
        {51016, tr("mail_rename_title")},
        {51022, "have run into Mordred"},
        {51023, tr("self_event_1_start")},
    };
    for (const auto& [id, words] : announcements) {
        game.server().push(id);
        game.settle();
        EXPECT_TRUE(game.showsPart(words)) << id;
    }
    // This push is told by a sound and not by words, so it stands outside the table.
    game.server().push(51002);
    game.settle();
    EXPECT_THAT(game.playedSounds(), Contains("order_complete.mp3"));
    EXPECT_THAT(game.complaints(), IsEmpty());
}

TEST(CommonPushes, OnlyAttacksAndComingScoutsAreWarnedOfAndUnknownIdsSayNothing) {
    Game game = Game::inCity();
    const auto warn = [&](bool isCancel, int purpose) {
        // The name is different for each call, as Rival12c or Rival4m. A notice still on the
        // screen from an earlier call can therefore not be taken for the new one.
        const std::string name = "Rival" + std::to_string(purpose) + (isCancel ? "c" : "m");
        game.server().push(51007, Wire().i32(isCancel).str(name).i32({purpose, Status::ArmyCount, 0, 0}));
        game.settle();
        return game.showsPart(name);
    };
    EXPECT_TRUE(warn(true, 12) && game.showsPart("called off"));
    EXPECT_TRUE(warn(false, 4) && game.showsPart("scouts"));
    EXPECT_FALSE(warn(true, 4));
    EXPECT_FALSE(warn(false, 5));

    // The earlier notices get time to leave the screen, so that the check below looks at what the
    // two unknown ids bring up.
    game.advance(20s);
    game.server().push(51009, Wire().i32({-7, 1}));
    game.server().push(51023, Wire().i32({-7, 0}));
    game.settle();
    EXPECT_FALSE(game.showsPart("title") || game.showsPart("event"));
}

TEST(CommonPushes, APushCutInsideALaterRecordIsFollowedByTheServersRecord) {
    Game game = Game::developed();
    // The snapshot holds plain numbers and no pointers, since each cut push leads to a login that
    // replaces the Player and its troops.
    const auto model = [] {
        const Player& player = *Player::getInstance();
        std::vector<int64_t> values{player.getTotalTroop(), player.getGold(), player.getAttackLairArmyCount()};
        for (const TroopData* troop : player.getTroopDataArray()) values.push_back(troop->getAmount());
        return values;
    };
    const auto& troops = Player::getInstance()->getTroopDataArray();
    ASSERT_GE(troops.size(), 2u);
    // The ids are copied out now. The array belongs to the present record, and the reference to it
    // must not be used once the first login below has replaced that record.
    const int first = troops[0]->getTroop()->getId();
    const int second = troops[1]->getTroop()->getId();

    // Each push is sent cut where the bar is, and then whole, which must change the model. The stand-in changes
    // nothing for either, so what the client holds after a cut one is what it held at the start.
    const auto serverModel = model();
    const struct {
        int id;
        Wire head;
        Wire tail;
    } pushes[] = {
        {51006, Wire().i32({2, first, 1, 0, 0, second}), Wire().i32({2, 0, 0})},
        {51001, Wire().i32({2, 0}).i64(5).i32({Status::Gold, 12345, 1, 3, 10001}), Wire().i32(4)},
        {51008, Wire().i32({1, 7}), Wire().i32(0)},
        // A credit: its notices are whole, the fields behind them are not.
        {50005, Wire().i32({1, 0}).i64(5).i32({Status::Gold, 22222}), Wire().i32({10001, 1, 1, 100})},
    };
    for (const auto& push : pushes) {
        SCOPED_TRACE(push.id);
        // The line has to have served a while before it is lost. Otherwise the loss would count as
        // a failure and the box would break the check that no popup appears.
        game.advance(kAWhile);
        const size_t logins = game.server().requests(kLogin).size();
        game.server().push(push.id, push.head);
        game.settle();
        EXPECT_TRUE(sandbox::logged(strFormat("message %d is cut short or damaged", push.id)));
        EXPECT_THAT(game.server().requests(kLogin), SizeIs(logins + 1));
        // The head alone may already have changed amounts before the cut was noticed. The record
        // from the new login must wipe that out, whether or not the client had applied any of it.
        EXPECT_EQ(model(), serverModel);
        EXPECT_THAT(game.popups(), IsEmpty()) << "quietly";

        game.server().push(push.id, Wire(push.head).add(push.tail));
        game.settle();
        // The whole push changes the client and not the server, so this shows that the cut one had
        // something to change. The next round's login brings the server's amounts back before its
        // comparison.
        EXPECT_NE(model(), serverModel);
    }
}

TEST(CommonReplies, AMailListCutAfterItsCountsLeavesTheBadgeAlone) {
    Game game = Game::developed();
    const int unread = Player::getInstance()->getUnReadMailCount();
    // The reply announces three mails and ends there, after counts of 500. A client that stored
    // the counts as it read them would already have changed the badge when it met the missing
    // mails.
    game.server().replyToNext(40201, Wire().i32({0, 500, 500, /*mails*/ 3}));
    openFunction(game, "mail");
    EXPECT_TRUE(game.shows("answer_lost"));
    game.closeAllPopups();
    EXPECT_EQ(Player::getInstance()->getUnReadMailCount(), unread);
    EXPECT_FALSE(game.shows("N")) << "the badge of more than 99";
}

TEST(CommonPushes, APlayerThatALoginPushBringsShowsAtOnce) {
    Game game = Game::inCity();
    // The sample record holds 500 gold. Starting from another amount makes sure that the checks
    // below see a change.
    ASSERT_NE(Player::getInstance()->getGold(), 500);
    game.server().push(50006, Wire().i32(0).add(sample::loginRecord()).str("outer"));
    game.settle();
    EXPECT_EQ(Player::getInstance()->getGold(), 500);
    EXPECT_TRUE(game.shows("500"));
}

TEST(CommonPushes, ALoginElsewhereEndsTheAppOnceItIsRead) {
    Game game = Game::inCity();
    game.server().push(50003);
    game.settle();
    EXPECT_TRUE(game.shows("login_concurrent"));
    game.tap("ok");
    EXPECT_TRUE(hasEnded());
}

TEST(Shutdown, ASecondAnnouncementReplacesTheFirstAndZeroWithdrawsIt) {
    Game game = Game::inCity();
    // If the first announcement went on counting, the app would end after 5 s. With the second in
    // its place, 90.5 s less the 10 s below leaves 80.5 s, shown as 01:20; the half second absorbs
    // what settling takes.
    for (const int64_t millis : {5'000, 90'500}) {
        game.server().push(50004, Wire().i64(millis));
        game.settle();
    }
    game.advance(10s);
    EXPECT_THAT(game.findAll("server_will_shutdown"), SizeIs(1));
    EXPECT_TRUE(game.shows("01:20"));

    game.server().push(50004, Wire().i64(0));
    // Two minutes go past both announced times, so a countdown that was merely hidden would still
    // have ended the app by now.
    game.advance(2min);
    EXPECT_FALSE(hasEnded() || game.shows("server_will_shutdown"));

    ValdruneMainLayer::setShutdownTimeRemain(30'000);
    EXPECT_EQ(server_shutdown::getTimeRemain(), 30'000);
}

TEST(BackKey, TheGameAsksOnceUnlessThePlatformHasItsOwnDialog) {
    Game game = Game::inCity();
    game.java().ignore("request_exit");
    for (const auto& [loginType, asksItself] : {std::pair{12, false}, {3, false}, {5, true}, {9, true}, {16, true}}) {
        Profile::getInstance()->setLoginType(loginType);
        // A back press has two possible outcomes: a command to the Java side, or the game's own
        // question. A count that has not moved means that the game asked by itself, so both checks
        // compare with the same flag.
        const size_t commands = game.java().commands().size();
        game.back();
        EXPECT_EQ(game.java().commands().size() == commands, asksItself) << loginType;
        EXPECT_EQ(game.shows("Quit?"), asksItself) << loginType;
        if (asksItself) game.tap("cancel");
    }

    Profile::getInstance()->setLoginType(0);
    game.back();
    // The second press must not put another question on top of the first, hence the single popup
    // below.
    game.back();
    EXPECT_THAT(game.popups(), SizeIs(1));
    game.tap("ok");
    EXPECT_TRUE(hasEnded());
}

TEST(BackKey, TheQuitQuestionStaysAboveASpinnerThatComesAfterIt) {
    Game game = Game::inCity();
    game.back();
    game.server().withholdNext(kQuestQuery);
    sendRequest<ProtocolQuestQuery>();
    game.advance(1s);
    ASSERT_TRUE(game.shows("tag_waiting.png"));
    // This tap reaches the button only if the question lies above the spinner. Below it the player
    // could neither quit nor cancel until the request ended.
    game.tap("cancel");
    EXPECT_FALSE(game.shows("Quit?"));
    game.back();
    game.tap("ok");
    EXPECT_TRUE(hasEnded());
}

TEST(NotEnough, WhatAShopSellsIsOfferedAndTheRestOnlyNamed) {
    Game game = Game::inCity();
    for (const auto& [code, toast] : {std::pair{800600, tr("not_enough_gear_craft")},
                                      {Status::RuneEssence, tr("not_enough_rune_essence")},
                                      {Status::Honor, tr("not_enough", Player::status2Text(Status::Honor))}}) {
        ValdruneMainLayer::showNotEnoughPrompt(code);
        // These three appear as a passing notice, with no popup that offers a purchase.
        EXPECT_TRUE(game.shows(toast)) << toast;
        EXPECT_THAT(game.popups(), IsEmpty());
    }
    for (const int code : {Status::Energy, Status::Stamina}) {
        ValdruneMainLayer::showNotEnoughPrompt(code);
        game.settle();
        EXPECT_THAT(game.texts(),
                    Contains(testing::ContainsRegex("every [0-9]+:[0-9]{2} \\(minutes:seconds\\)\\. Get more")));
        game.tap("cancel");
        EXPECT_THAT(game.popups(), IsEmpty());
    }
    ValdruneMainLayer::showNotEnoughPrompt(Status::Ore);
    game.settle();
    game.tap("ok");
    // The shop has taken the place of the question. One popup alone could still be the question
    // itself, so the next check makes sure that its text is gone.
    EXPECT_THAT(game.popups(), SizeIs(1));
    EXPECT_THAT(game.texts(), Not(Contains("Not enough Ore. Get more?")));
}

} // namespace

/// Food, ore, silver and gold, as the client holds them or as the stand-in does.
std::vector<int64_t> clientAmounts() {
    Player& player = *Player::getInstance();
    return {player.getFood(), player.getOre(), player.getSilver(), player.getGold()};
}

std::vector<int64_t> serverAmounts(Game& game) {
    std::vector<int64_t> amounts;
    // The order has to match clientAmounts, because inStep compares by position and later code
    // takes index 3 for the gold.
    for (const int code : {Status::Food, Status::Ore, Status::Silver, Status::Gold})
        amounts.push_back(game.server().amount(code));
    return amounts;
}

/// The same, but for what each side's rounding of an hourly rate may make of the time since the login.
bool inStep(const std::vector<int64_t>& client, const std::vector<int64_t>& server) {
    // The two sides round by themselves, so 100 against 102 still passes while 103 does not. A
    // purchase or a training has to cost more than that for a missed change to show.
    for (size_t index = 0; index < client.size(); ++index)
        if (std::abs(client[index] - server[index]) > 2) return false;
    return true;
}

int heldTroops(int troopId) {
    // The lookup gives null for a kind that the player does not hold, which counts as none.
    const TroopData* held = Player::getInstance()->getTroopData(troopId);
    return held ? held->getAmount() : 0;
}

TEST(Reconnection, AfterACutReplyToAnActionTheScreenShowsWhatTheServerDidAndOffersItNoMore) {
    constexpr int kSwordsmen = 201;
    constexpr int kAttackBoost = 2200;
    constexpr int kEnergyPack = 3600; // five a day
    const std::string energyPack = "bg_item_" + std::to_string(kEnergyPack) + ".png";
    // The world is prepared before the client reads it. With the academy at level 0 its popup
    // offers "build", and with a single boost its use leaves none behind.
    Game game = Game::inCity({.developed = true, .prepare = [](StandIn& server) {
                                  server.setBuilding(static_cast<int>(BuildingId::Academy), 0);
                                  server.setItem(kAttackBoost, 1);
                                  server.setItem(kEnergyPack, 0); // so that the shop sells it
                              }});
    const int swordsmen = heldTroops(kSwordsmen);
    const auto buyPack = [&] { game.tap(Target("purchase_and_use").near(energyPack)); };
    // Each row is one action whose answer gets cut. The rows share one game, so what an earlier
    // one has built, trained or bought is still there for the next.
    const struct {
        int id;
        std::function<void()> open; ///< brings up the popup, and gets the action's button in view
        Target button;
        std::function<void()> expectShown; ///< after the new sign-in
        size_t repeats;                    ///< requests that a tap where the button was may still send
    } actions[] = {
        {40501, [&] { screens::showBuildingLayer(BuildingId::Academy, nullptr); }, "build",
         [&] {
             EXPECT_TRUE(Player::getInstance()->getPendingOrder(OrderType::Building, BuildingId::Academy));
             EXPECT_THAT(game.popups(), IsEmpty()) << "the popup of the level that is under way closes";
         },
         0},
        {40512,
         [&] {
             screens::showBuildingLayer(BuildingId::Barrack, nullptr);
             game.settle();
             game.tap("troop");
             game.tap("troop_201.png");
         },
         "troop_build",
         [&] {
             EXPECT_EQ(heldTroops(kSwordsmen), swordsmen + 1);
             EXPECT_TRUE(game.canTap("troop_201.png")) << "the barrack is back, as after a training";
             EXPECT_FALSE(game.shows("troop_build"));
         },
         0},
        {40003,
         [&] {
             openShop(ShopGroupType::Energy, ShopMode::Use);
             game.settle();
             // Four of the day's five are bought beforehand, so the purchase under test is the
             // last one. Afterwards the shop has to show 0 left, and a further tap has to be
             // refused.
             for (int bought = 0; bought < 4; ++bought) buyPack();
         },
         Target("purchase_and_use").near(energyPack),
         [&] {
             // What was bought today is asked again, since a new record does not hold it.
             EXPECT_TRUE(game.showsPart(tr("buy_limit", 0)));
             EXPECT_TRUE(game.shows(Utils::Num2String(game.server().amount(Status::Gold))));
         },
         1},
        {40007,
         [&] {
             openFunction(game, "inventory");
             game.tap("war");
             game.tap(Target("bg_item_2200.png").near("bg_button_5.png"));
         },
         "use",
         [&] {
             EXPECT_FALSE(game.shows("bg_item_2200.png")) << "the last one has been used";
             EXPECT_FALSE(game.shows("use"));
         },
         0},
    };
    std::string figures;
    for (const auto& [id, open, button, expectShown, repeats] : actions) {
        SCOPED_TRACE(id);
        game.advance(kAWhile); // the player has used the city a while
        open();
        game.settle();
        const auto before = serverAmounts(game);
        ASSERT_TRUE(inStep(clientAmounts(), before));
        // The count is taken after open(), since the shop's row has by then sent four requests
        // with the same id.
        const size_t asked = game.server().requests(id).size();
        // The place is kept before the tap, because the button may be gone afterwards. Tapping the
        // same spot later shows whether an impatient player could trigger the action twice.
        const Point stale = game.locate(button);
        game.server().run("truncate", id, 4); // the server carries the action out, and the end of its answer is lost
        game.tapAt(stale);
        EXPECT_THAT(game.server().requests(id), SizeIs(asked + 1));
        EXPECT_FALSE(game.shows("error_unknown")) << "nothing asks for the action again";

        const int64_t since = wallMillis();
        // The client signs in again by itself to learn what was done. Steps of 100 ms, at most 100
        // of them, give it ten seconds, and the time recorded is exact to about one step.
        for (int step = 0; !inStep(clientAmounts(), serverAmounts(game)) && step < 100; ++step) game.advance(100ms);
        figures += std::to_string(id) + ":" + std::to_string(wallMillis() - since) + " ";
        game.settle();
        EXPECT_TRUE(YkSocket::sharedSocket()->isSignedIn());
        EXPECT_TRUE(inStep(clientAmounts(), serverAmounts(game)));
        expectShown();

        const auto done = serverAmounts(game);
        game.tapAt(stale);
        // One request from the first tap, and then as many as the row allows. In the shop the
        // button stays, so a second request goes out and the server turns it down.
        EXPECT_THAT(game.server().requests(id), SizeIs(asked + 1 + repeats));
        const auto after = serverAmounts(game);
        for (size_t index = 0; index < done.size(); ++index)
            EXPECT_GE(after[index], done[index]) << "nothing is spent again";
        if (repeats > 0) {
            EXPECT_TRUE(game.shows("buy_item_too_much_today")) << "the day's last one has gone";
        }

        game.closeAllPopups();
        EXPECT_TRUE(inStep(clientAmounts(), serverAmounts(game)));
        // The bar counts once a second, so it may show what was held up to a second ago.
        const auto amounts = clientAmounts();
        for (const int64_t amount : {amounts[0], amounts[1], amounts[2]})
            EXPECT_TRUE(game.shows(Utils::Num2String(amount)) || game.shows(Utils::Num2String(amount - 5))) << amount;
        // Gold does not grow by the hour as the other three do, so its figure on the bar has to
        // match exactly.
        EXPECT_TRUE(game.shows(std::to_string(amounts[3])));
    }
    RecordProperty("milliseconds_to_the_servers_amounts", figures);
}
