// The commands to the Java side, and the desktop's answers to them.

#include "data/items/Item.h"
#include "data/items/Shop.h"
#include "data/player/Player.h"
#include "data/player/Status.h"
#include "data/settings/PlatformParam.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "hosts/desktop/platform/BackgroundJobs.h"
#include "hosts/desktop/platform/Payments.h"
#include "shell/GameShell.h"
#include "shell/JavaBridge.h"
#include "shell/KpWebView.h"
#include "support/Game.h"
#include "yk/network/YkSocket.h"
#include "yk/util/Utils.h"

#include <gmock/gmock.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using testing::_; // NOLINT(bugprone-reserved-identifier)
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// An upper limit for waits that are expected to end early, by an answer or a refused connection.
// The test of a silent port passes its own limits of 100 ms and an hour.
constexpr std::chrono::milliseconds kPatience = 60s;

/// A port on loopback that takes connections and never answers. Closes with the object.
class SilentPort {
public:
    // The zeroed address leaves the port at 0, which asks the system for a free one, and
    // getsockname reads back which it was. The socket must not block, because takeConnections
    // accepts until nothing is left. ADD_FAILURE is used since a fatal assertion cannot return
    // from a constructor.
    SilentPort() : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (bind(m_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(m_socket, 8) != 0
            || getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            ADD_FAILURE() << "no port to listen on";
        m_port = ntohs(address.sin_port);
    }
    ~SilentPort() { close(m_socket); }
    // The object owns its descriptor, and a copy would close the same number a second time.
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    int port() const { return m_port; }
    /// The connections that have come since the last call.
    int takeConnections() {
        int count = 0;
        // When no connection is pending, accept returns -1 at once and the loop ends. On a
        // blocking socket it would hang here. The system completes connections up to the backlog
        // by itself, so a client can connect before this is called.
        for (int connection = 0; (connection = accept(m_socket, nullptr, nullptr)) >= 0; ++count) close(connection);
        return count;
    }

private:
    int m_socket;
    int m_port = 0;
};

const ShopItem& firstPack() {
    return *Shop::getInstance()->getShopGroup(ShopGroupType::Gold)->getItemArray().at(1);
}

// Splits at each ASCII semicolon, so one that slipped through inside a name would show up as an
// extra field and move those after it.
std::vector<std::string> lastFields(Game& game) {
    return Utils::splitString(game.java().lastCommand(), ";");
}

// Fields are parted by semicolons, so one inside a text is sent as the full-width form: "A;B" goes
// out as "A；B" and every later field keeps its place.
TEST(Commands, ASemicolonInANameShiftsNoField) {
    Game game = Game::inCity();
    Player::getInstance()->setNickName("A;B");
    const std::string id = std::to_string(Player::getInstance()->getID());
    const std::string server = "Greenvale";

    GameShell::shareGameWithFacebook("I beat x;http://evil", "image", "link");
    EXPECT_EQ(game.java().lastCommand(), "facebook;I beat x；http://evil;image;link");

    to_java::pay(firstPack());
    const std::string order = formatText("127.0.0.1_%d_%s_%d_%s_1", game.server().gamePort(), id,
                                         firstPack().getItem()->getId(), Player::getInstance()->getUserName());
    // Eleven fields in a fixed order. The two wildcards accept whatever stands there but still
    // count as fields.
    EXPECT_THAT(lastFields(game),
                ElementsAre("pay", std::to_string(firstPack().getPrice()), firstPack().getItem()->getText(), order, _,
                            _, "A；B", server, "300", "0", "1"));
    const ShopItem& chips = *Shop::getInstance()->getShopGroup(ShopGroupType::CasinoChip)->getItemArray().at(0);
    // With an amount of 1 the next check would prove little, so the test insists on a larger one
    // first.
    ASSERT_GT(chips.getAmount(), 1);
    to_java::pay(chips);
    EXPECT_EQ(lastFields(game).at(2), chips.getItem()->getText()) << "a pack's amount is not part of the name";

    Profile::getInstance()->setOuterId("outer");
    // Type 0 sends the player's own id and ends with the server's name. Type 2 sends the outer id
    // instead, and type 15 has 1 in that place; neither adds the server's name. The outer id is
    // set before the loop, so it would show if type 0 or 15 used it.
    for (const auto& [loginType, command] :
         {std::pair{0, "player;" + id + ";A；B;1;1;" + server}, {2, "player;outer;A；B;1"}, {15, "player;1;A；B;1"}}) {
        Profile::getInstance()->setLoginType(loginType);
        GameShell::notifyPlayer();
        EXPECT_EQ(game.java().lastCommand(), command);
    }
}

TEST(Commands, WithoutAPlatformEntryItsLinksAreEmpty) {
    Game game = Game::inCity();
    // Without the entry, consume ends in an empty field, and the invitation's link is reduced to
    // its query, starting at the question mark.
    PlatformParamCache::getInstance()->unload();
    to_java::consume();
    EXPECT_EQ(game.java().lastCommand(), "consume;");
    GameShell::inviteFriend();
    EXPECT_THAT(lastFields(game), ElementsAre("invite", testing::StartsWith("?server_id=1&user_id="), ""));
    game.settle();
    EXPECT_THAT(game.server().requests(40257), IsEmpty()) << "an invitation earns no share reward";
}

TEST(DesktopPlatform, NothingSucceedsUntilThePlayerConfirms) {
    Game game = Game::inCity();
    game.java().showDialogs();
    GameShell::showAd();
    EXPECT_TRUE(game.shows("simulation"));
    // Automatic aborting of the socket is off while the ad's dialog is open, and has to be on
    // again once the dialog is answered, even by a refusal.
    EXPECT_FALSE(YkSocket::isAutoAbort());
    game.back();
    EXPECT_TRUE(game.shows("ad_is_not_available"));
    EXPECT_TRUE(YkSocket::isAutoAbort());
    EXPECT_THAT(game.popups(), IsEmpty()) << "the back key was the dialog's alone";

    for (const char* answer : {"simulation_refuse", "simulation_confirm"}) {
        // On the second pass this shows that the refusal earned nothing. The reward for the
        // confirmation is checked after the loop, where exactly one request may exist.
        EXPECT_THAT(game.server().requests(40257), IsEmpty());
        GameShell::shareGameWithFacebook("Victory", "image", "link");
        game.tap(answer);
    }
    EXPECT_THAT(game.server().requests(40257), ElementsAre(Request(40257).i32({1, 0})));
}

TEST(DesktopPlatform, OnlyWebPagesReachTheBrowserAndNoSecretTheLog) {
    Game game = Game::inCity({.loginType = 12});
    for (const char* url : {"file:///etc/passwd", "--help", "", "https://example.org/a;b?secret=1"})
        GameShell::openUrl(url);
    GameShell::requestBindFacebookId();
    game.settle();
    EXPECT_THAT(game.java().openedUrls(), ElementsAre("https://example.org/a;b?secret=1"));

    auto view = makeRef<KpWebView>();
    view->showWebView("https://example.org/news?secret=2", 100.9f, 100.9f, 600.9f, 300.9f);
    // The label shows the address without its query, where the secret stands, and the frame drops
    // fractions: 100.9 becomes 100 and 600.9 becomes 600.
    EXPECT_EQ(game.findAll("https://example.org/news").at(0)->getParent()->getBoundingBox(), Rect(100, 100, 600, 300));
    view->updateURL("https://example.org/mail?secret=3");
    EXPECT_EQ(game.java().webViewUrl(), "https://example.org/mail?secret=3");
    view->removeWebView();
    view.reset();
    EXPECT_FALSE(game.shows("web_pages_not_shown"));

    // Checked last, so that the log covers all the steps above. The text "secret=" stands for the
    // queries of all three addresses that carried one.
    for (const std::string& secret :
         {std::string("secret="), game.java().getFacebookId(), Profile::getInstance()->getOuterAccessToken(),
          Player::getInstance()->getPassword()})
        EXPECT_FALSE(sandbox::logged(secret)) << secret;
}

/// As the purchase list makes it, without handing it over.
std::string orderForFirstPack(Game& game) {
    // The desktop's own handling has to be off before pay is called. The order is field 3,
    // counting "pay" itself as 0.
    game.java().ignore("pay");
    to_java::pay(firstPack());
    return lastFields(game).at(3);
}

// An order is recorded in the file before it is handed over, and its line stays there until an
// answer comes. A later Payments on the same file delivers it and empties the file. Delivering the
// same line again must leave the gold unchanged.
TEST(DesktopPlatform, AnOrderThatGotNoAnswerIsCreditedOnceByALaterRun) {
    Game game = Game::inCity();
    const std::string order = orderForFirstPack(game);
    const std::string file = sandbox::dataFolder() + "orders";
    constexpr int kClosedPort = 1;
    {
        Payments unanswered(kClosedPort, file, kPatience);
        const std::optional<std::string> line = unanswered.record(order);
        ASSERT_TRUE(line);
        EXPECT_FALSE(unanswered.handOver(*line));
    }
    // An order containing a tab is turned down: record returns no line for it.
    EXPECT_FALSE(Payments(game.server().payPort(), file, kPatience).record(order + "\tforged receipt"));
    const std::string leftOver = files::read(file).value();

    EXPECT_TRUE(Payments(game.server().payPort(), file, kPatience).deliverLeftOvers());
    const int64_t gold = game.server().amount(Status::Gold);
    EXPECT_GT(gold, 300);
    EXPECT_EQ(files::read(file), "");

    sandbox::writeDataFile("orders", leftOver); // as if the answer had been lost
    Payments(game.server().payPort(), file, kPatience).deliverLeftOvers();
    EXPECT_EQ(game.server().amount(Status::Gold), gold);
}

/// A port that never answers holds up neither the next start's other orders nor a quit, and loses no order.
TEST(DesktopPlatform, APortThatNeverAnswersIsTriedOnceAndAQuitStopsTheWait) {
    Game game = Game::inCity();
    const std::string order = orderForFirstPack(game);
    const std::string file = sandbox::dataFolder() + "orders";
    SilentPort silent;
    {
        auto payments = std::make_unique<Payments>(silent.port(), file, 100ms);
        payments->record(order);
        payments->record(order);
        EXPECT_FALSE(payments->deliverLeftOvers());
        // Two orders are waiting, yet one connection is made: the first silence ends the run, so
        // the wait is not repeated for each order.
        EXPECT_EQ(silent.takeConnections(), 1);

        // Without the stop at a quit, this would wait for an hour.
        payments = std::make_unique<Payments>(silent.port(), file, 1h);
        // Declared after payments and therefore destroyed before it, at the end of the block,
        // which plays the quit. The job refers to payments, so the reverse order would leave it
        // using a destroyed object.
        BackgroundJobs jobs;
        jobs.add([&](std::stop_token stop) { payments->deliverLeftOvers(stop); });
        // Queued behind a job that is still waiting, so the quit must drop it without running it.
        jobs.add([](std::stop_token) { ADD_FAILURE() << "a job that had not begun still ran at the quit"; });
    }
    EXPECT_TRUE(Payments(game.server().payPort(), file, kPatience).deliverLeftOvers());
    EXPECT_GT(game.server().amount(Status::Gold), 300);
    EXPECT_EQ(files::read(file), "");
}

} // namespace
