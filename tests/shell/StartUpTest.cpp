// From the launch to the welcome popup: the language, the resource update and what can go wrong with it.

#include "data/settings/OwnFiles.h"
#include "engine/backend/Screenshot.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "protocol/quests/ProtocolQuestQuery.h"
#include "shell/Requests.h"
#include "shell/start/DownloadWaitingPopupLayer.h"
#include "support/Game.h"
#include "support/Pictures.h"
#include "support/Sandbox.h"
#include "yk/util/Utils.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The tests name requests by these numbers, both to count what reached the server and to aim a
// fault at one kind of request. A start asks for the list first, then for the files by index, and
// polls the queue in between if the server puts it in line.
constexpr int kQueryList = 30001;
constexpr int kQueryFile = 30002;
constexpr int kQueryQueue = 30003;
constexpr int kQueryQuests = 40801;
constexpr int kEnglish = 2;

constexpr const char* kFile = "news/today.txt";
// offerFile serves the same three bytes under whatever name it is given, so this one digest fits
// each file offered in these tests.
constexpr const char* kFileMd5 = "900150983cd24fb0d6963f7d28e17f72"; // of "abc"

void offerFile(StandIn& server, const std::string& name = kFile) {
    server.run("update-file", name, Wire().raw("abc"));
}

// The index is the file's place in the list, counted from 0, and not its name. The language goes
// in front of it, so a start in another language sends a different request for the same file.
Wire fileRequest(int index) {
    return Request(kQueryFile).i32({kEnglish, index});
}

/// The reply that the local list is out of date, with these elements as the new one.
Wire newList(const std::string& elements) {
    return Wire().i32({1, 20005}).str("<res_files>" + elements + "</res_files>");
}

// Cuts each command at its first semicolon, so "unzip_obb;-1" becomes "unzip_obb". A command
// without one is kept whole, because find then returns npos and substr takes everything.
std::vector<std::string> commandWords(Game& game) {
    std::vector<std::string> words;
    for (const std::string& command : game.java().commands()) words.push_back(command.substr(0, command.find(';')));
    return words;
}

TEST(StartUp, ANewcomerChoosesALanguageAndGetsThroughAQueuedAndBrokenDownloadIntoTheCity) {
    // Without a saved language the start stops at the choice and asks for no list yet, which
    // leaves time to set up the server after the launch. Tests that launch with a language must do
    // this in prepare instead.
    Game game = Game::launched({.language = std::nullopt, .tips = true});
    offerFile(game.server());
    // The queue holds the player for three polls, which the count of kQueryQueue requests below
    // confirms.
    game.server().run("update-queue", 3);
    game.server().run("truncate", kQueryFile, 0); // lets the first request, which is queued, pass the next fault by
    game.server().run("close-on", kQueryFile);
    EXPECT_FALSE(game.shows("button_close.png"));
    EXPECT_THAT(game.java().commands(), IsEmpty());

    game.tap("English");
    game.waitFor("waiting");
    game.waitFor("error_connection_abort");
    EXPECT_THAT(game.server().requests(kQueryQueue), SizeIs(3));
    game.tap("ok");
    game.waitFor("start");
    // The same index is asked for three times: once before the queue, once when the connection
    // closes on it, and once more after OK.
    EXPECT_THAT(game.server().requests(kQueryFile), ElementsAre(fileRequest(0), fileRequest(0), fileRequest(0)));
    EXPECT_EQ(Utils::md5File(kFile), kFileMd5);
    EXPECT_EQ(Profile::getInstance()->getUnzipCodeVersion(), 22);

    game.advance(500ms);
    game.enterCity();
    EXPECT_EQ(game.java().commands().front(), "unzip_obb;-1");
    EXPECT_THAT(commandWords(game), ElementsAre("unzip_obb", "consume", "player"));

    // The guide speaks twice, and the tap that ends her speech also works the button below it.
    game.advance(500ms);
    EXPECT_TRUE(game.shows("guide_welcome"));
    // The point is worked out once and tapped twice. The first tap only moves the guide on to her
    // second speech and sends nothing; the second ends the speech and also reaches the button, so
    // exactly one quest query goes out.
    const Point button = game.findAll("tag_quest.png").at(0)->getWorldBoundingBox().centre();
    game.tapAt(button);
    EXPECT_TRUE(game.shows("guide_quests"));
    EXPECT_THAT(game.server().requests(kQueryQuests), IsEmpty());
    game.tapAt(button);
    EXPECT_THAT(game.server().requests(kQueryQuests), SizeIs(1));
    EXPECT_THAT(game.complaints(), IsEmpty());
}

TEST(StartUp, TheNextStartKeepsTheLanguageAndFetchesOnlyWhatDiffers) {
    StandIn server;
    offerFile(server, "a.txt");
    offerFile(server, "b.txt");
    // The first start runs in a process of its own, so nothing it held in memory reaches the
    // second one. What carries over is the data folder and the server, whose record of requests
    // covers both starts.
    runInChildProcess([&] { Game::atWelcome({.language = Language::Thai, .standIn = &server}); });
    // Changes the digest of b.txt alone, so the second start has a reason to fetch that file and
    // none to fetch a.txt.
    sandbox::writeDataFile("b.txt", "damaged");

    Game game = Game::atWelcome({.language = std::nullopt, .standIn = &server});
    EXPECT_TRUE(game.shows("เริ่ม"));
    const auto inThai = [](int index) { return Request(kQueryFile).i32({10, index}); };
    // The first start fetches indices 0 and 1, the second only index 1 again. The 10 in front
    // shows that the second start took up Thai without being told.
    EXPECT_THAT(server.requests(kQueryFile), ElementsAre(inThai(0), inThai(1), inThai(1)));
    EXPECT_EQ(Utils::md5File("b.txt"), kFileMd5);
}

/// The lowest and highest rows, counted from the bottom, of what the node draws: where hiding it changes the screen.
std::pair<int, int> rowsDrawnBy(Node* node) {
    // No time may pass between the two screenshots, or anything that moves elsewhere on the screen
    // would count as drawn by the node.
    const Bitmap shown = takeScreenshot();
    node->setVisible(false);
    const Bitmap hidden = takeScreenshot();
    node->setVisible(true);
    // These start values are out of order on purpose. If hiding the node changes no pixel, the
    // result is {height, -1}, which the callers' ASSERT_LT on bottom and top catches.
    int lowest = shown.height;
    int highest = -1;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            if (pictures::pixel(shown, x, y) != pictures::pixel(hidden, x, y)) {
                lowest = std::min(lowest, y);
                highest = std::max(highest, y);
            }
    return {lowest, highest};
}

// Thai, whose marks above the letters reach highest.
TEST(StartUp, TheDownloadQueueSaysWaitingAtTwoFifthsOfTheHeightClearOfItsSpinner) {
    Game game = Game::launched({.language = Language::Thai, .prepare = [](StandIn& server) {
                                    offerFile(server);
                                    // A queue this long keeps the text and the spinner on the
                                    // screen while both are measured.
                                    server.run("update-queue", 25);
                                }});
    game.waitFor("waiting");
    Node* text = game.findAll("waiting").at(0);
    EXPECT_NEAR(text->getWorldBoundingBox().centre().y, game.at(0.5f, 0.4f).y, 0.5f);

    const auto [textBottom, textTop] = rowsDrawnBy(text);
    const auto [spinnerBottom, spinnerTop] = rowsDrawnBy(game.findAll("tag_waiting.png").at(0));
    ASSERT_LT(textBottom, textTop);
    ASSERT_LT(spinnerBottom, spinnerTop);
    // Rows count upwards from the bottom, so the text is clear of the ring above it when its
    // highest row is below the ring's lowest. Bounding boxes would not do here, since they need
    // not match the pixels that are drawn.
    EXPECT_LT(textTop, spinnerBottom) << "the spinner's ring runs into the text";
}

// The name becomes the last part of the test's name, so it must be unique among the faults and
// made of letters and digits. The cause runs in prepare, before the game has asked for anything.
struct Fault {
    const char* name;
    std::function<void(StandIn&)> cause;
};

// GoogleTest finds this by the type of its argument and uses it in failure messages; without it a
// Fault would be printed as raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

class UpdateFault : public testing::TestWithParam<Fault> {};

TEST_P(UpdateFault, IsReportedOnceAndOkTriesAgain) {
    Game game = Game::launched({.prepare = [](StandIn& server) {
        offerFile(server);
        GetParam().cause(server);
    }});
    game.waitFor("error_connection_abort");
    // Long enough for a late timeout or a retry of its own to put up a second box, which the next
    // check would count.
    game.advance(40s);
    EXPECT_THAT(game.findAll("error_connection_abort"), SizeIs(1));
    EXPECT_FALSE(game.find<DownloadWaitingPopupLayer>());

    // Ends the NoServer fault, which would otherwise last through the second attempt.
    game.server().run("refuse", 0);
    // Clears away the plain file that FileCannotBeWritten put where the folder belongs. A missing
    // path is no error for remove, but a folder with something in it would make it throw.
    std::filesystem::remove(sandbox::dataFolder() + "news");
    game.tap("ok");
    game.waitFor("start");
    EXPECT_EQ(Utils::md5File(kFile), kFileMd5);
}

const Fault kFaults[] = {
    {"NoServer", [](StandIn& server) { server.run("refuse", 1); }},
    {"SilentAboutTheList", [](StandIn& server) { server.withholdNext(kQueryList); }},
    {"SilentAboutAFile", [](StandIn& server) { server.withholdNext(kQueryFile); }},
    {"ListCutShort", [](StandIn& server) { server.run("truncate", kQueryList, 5); }},
    {"FileCutShort", [](StandIn& server) { server.run("truncate", kQueryFile, 1); }},
    {"FileRefused", [](StandIn& server) { server.failNext(kQueryFile, 20009); }},
    {"FileCannotBeWritten", [](StandIn&) { sandbox::writeDataFile("news", "a file in the folder's place"); }},
    {"LineDroppedInTheQueue",
     [](StandIn& server) {
         // Without a queue the client would send no queue request, and the fault in the next line
         // would never be triggered.
         server.run("update-queue", 2);
         server.run("close-on", kQueryQueue);
     }},
};

INSTANTIATE_TEST_SUITE_P(StartUp, UpdateFault, testing::ValuesIn(kFaults),
                         [](const auto& info) { return info.param.name; });

TEST(StartUp, AFileThatTheListLosesDuringTheDownloadIsLeftBehindWhenOkAsksForTheListAnew) {
    Game game = Game::launched({.prepare = [](StandIn& server) {
        offerFile(server, "a");
        offerFile(server, "b");
        server.withholdNext(kQueryFile);
    }});
    // The first file's reply is held back, so at this point the client has a list that names both
    // files. Dropping "b" any earlier would simply give it a list without that file.
    game.stepUntil([&] { return !game.server().requests(kQueryFile).empty(); });
    game.server().run("update-drop", "b");
    game.server().release();
    game.waitFor("error_connection_abort");
    game.tap("ok");
    game.waitFor("start");
    EXPECT_THAT(game.server().requests(kQueryList), SizeIs(2));
    // Index 0 is not asked for again after OK, because "a" arrived when its reply was released.
    // Index 1 appears once, from the first attempt, since the second list no longer has it.
    EXPECT_THAT(game.server().requests(kQueryFile), ElementsAre(fileRequest(0), fileRequest(1)));
    EXPECT_EQ(Utils::md5File("a"), kFileMd5);
    EXPECT_FALSE(files::resolve("b"));
}

TEST(StartUp, AServerThatRefusesAListedFileShowsTheSameBoxAfterEachOkAndNothingMeanwhile) {
    Game game = Game::launched({.prepare = [](StandIn& server) {
        offerFile(server);
        for (int refusal = 0; refusal < 3; ++refusal) server.failNext(kQueryFile, 20009);
    }});
    for (size_t refusals = 1; refusals <= 3; ++refusals) {
        game.waitFor("error_connection_abort");
        // Time alone must neither add a box nor send a request; the counts below grow by one only
        // with each OK. Three refusals are lined up, so the third OK is the one that gets through.
        game.advance(40s);
        EXPECT_THAT(game.findAll("error_connection_abort"), SizeIs(1));
        EXPECT_THAT(game.server().requests(kQueryList), SizeIs(refusals));
        EXPECT_THAT(game.server().requests(kQueryFile), SizeIs(refusals));
        game.tap("ok");
    }
    game.waitFor("start");
    EXPECT_EQ(Utils::md5File(kFile), kFileMd5);
}

TEST(StartUp, AServerThatEndsDuringTheUpdateOrAtTheWelcomeIsFoundAgainWhenItIsBackOnItsPort) {
    StandIn server({.stateFile = sandbox::dataFolder() + "host/world.json"});
    // The server is stopped in prepare, so the first attempt finds nobody and leaves no request
    // behind. That is why a single list request is expected after the restart.
    Game game = Game::launched({.prepare = [](StandIn& standIn) { standIn.stop(); }, .standIn = &server});
    game.waitFor("error_connection_abort");
    server.startAgain();
    game.tap("ok");
    game.waitFor("start");
    EXPECT_THAT(server.requests(kQueryList), SizeIs(1));

    server.stop();
    game.tap("start");
    game.waitFor("error_connection_abort");
    server.startAgain();
    game.tap("ok");
    game.enterCity();
    sendRequest<ProtocolQuestQuery>();
    game.settle();
    EXPECT_THAT(server.requests(kQueryQuests), SizeIs(1)) << "the city works";
}

TEST(StartUp, AFileThatStopsComingIsReportedAndOkTriesAgain) {
    Game game = Game::launched({.prepare = [](StandIn& server) {
        offerFile(server);
        server.withholdNext(kQueryFile);
    }});
    game.stepUntil([&] { return !game.server().requests(kQueryFile).empty(); });
    // The first word announces (1 << 20) + 4 = 1048580, but only three bytes of content follow. It
    // has to be sent before the real reply is released, so that the client is already in the
    // middle of a message that never completes.
    game.server().sendRaw(Wire().i32({(1 << 20) + 4, 0}).raw("abc"));
    game.server().release();
    game.waitFor("error_connection_abort");
    game.tap("ok");
    game.waitFor("start");
    EXPECT_EQ(Utils::md5File(kFile), kFileMd5);
}

TEST(StartUp, AConnectionLostDuringTheFileCheckIsMadeAnewUnasked) {
    Game game = Game::launched({.language = std::nullopt});
    offerFile(game.server());
    std::string elements;
    // The 120 entries carry the true digest of a file that is there, so they need no download and
    // only make the check last long enough to be interrupted. The one entry ahead of them has a
    // digest that cannot match and must be fetched.
    for (int i = 0; i < 120; ++i)
        elements += strFormat(R"(<res_file file_path_name="logo.png" md5="%s"/>)", Utils::md5File("logo.png")->c_str());
    game.server().replyToNext(kQueryList, newList(R"(<res_file file_path_name="news/today.txt" md5="1"/>)" + elements));

    game.tap("English");
    game.stepUntil([&] { return game.showsPart("Checking files"); });
    // Nothing taps OK after this, so reaching "start" shows that the client connected again by
    // itself.
    game.server().closeConnection();
    game.waitFor("start");
    EXPECT_EQ(Utils::md5File(kFile), kFileMd5);
}

TEST(StartUp, UnsafeNamesAreNotFetchedButKeepTheirNumbersAndIncompleteEntriesHaveNone) {
    Game game = Game::atWelcome({.prepare = [](StandIn& server) {
        // The server needs three files, so that index 2 means "c" there as it does in the list
        // below.
        for (const char* name : {"a", "b", "c"}) offerFile(server, name);
        server.replyToNext(kQueryList, newList(R"(<res_file file_path_name="../outside" md5="1"/>
                                                  <res_file file_path_name="no_digest"/>
                                                  <res_file file_path_name="accounts.xml" md5="1"/>
                                                  <res_file file_path_name="c" md5="1"/>)"));
    }});
    // "../outside" takes number 0, the entry without a digest takes none, "accounts.xml" takes 1
    // and "c" takes 2. Skipping the refused names while counting would ask for "c" as 0 and get
    // another file.
    EXPECT_THAT(game.server().requests(kQueryFile), ElementsAre(fileRequest(2)));
    EXPECT_TRUE(sandbox::logged("../outside"));
    EXPECT_FALSE(files::resolve("accounts.xml"));
}

TEST(StartUp, NoSpellingOfAnOwnFileMayBeDownloaded) {
    // Refused are the empty name, absolute and climbing paths, and the app's own files, whatever
    // their case, with "./" in front, or used as a folder.
    for (const char* name : {"", "/etc/passwd", "a/../../b", "accounts.xml", "./accounts.key", ".//Settings.TXT",
                             "valdrune.log", "accounts.xml/x", "accounts.xml.partial/x", "host/device"})
        EXPECT_FALSE(own_files::admitsDownload(name)) << name;
    // These only resemble the refused ones: a settings file inside a folder, a name that merely
    // begins with "host", and two dots that are not a path step.
    for (const char* name : {"items.xml", "help/settings.txt", "hostile.png", "a..b"})
        EXPECT_TRUE(own_files::admitsDownload(name)) << name;
}

TEST(StartUp, TheFileBarCountsARepeatedFileOnce) {
    const std::string megabyte(1'000'000, 'x');
    Game game = Game::launched({.prepare = [&](StandIn& server) {
        server.replyToNext(kQueryList, newList(R"(<res_file file_path_name="a" md5="1" length="2000000"/>
                                                  <res_file file_path_name="b" md5="1" length="2000000"/>)"));
        for (int attempt = 0; attempt < 2; ++attempt)
            server.replyToNext(kQueryFile, Wire().i32({0, 2'000'000}).raw(megabyte));
    }});
    for (int attempt = 0; attempt < 2; ++attempt) {
        game.waitFor("error_connection_abort");
        // The two files add up to 4,000,000 bytes, of which 1,000,000 arrived, hence 25%. If the
        // second attempt added its bytes to those of the first, the bar would say 50%.
        EXPECT_TRUE(game.shows("a(25%)"));
        game.tap("ok");
    }
}

// OK leads out of the game here, not to another attempt: it opens one page and ends the director.
// The wait before it checks that the box stays until it is tapped.
TEST(StartUp, AnAppThatIsTooOldEndsOnItsDownloadPage) {
    Game game = Game::launched({.prepare = [](StandIn& server) { server.failNext(kQueryList, 20014); }});
    game.waitFor("error_versioncode_low");
    game.advance(20s);
    game.tap("ok");
    EXPECT_THAT(game.java().commands("open_url"), SizeIs(1));
    EXPECT_TRUE(Director::shared().hasEnded());
}

} // namespace
