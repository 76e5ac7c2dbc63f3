// The real program.

#include "desktop/Programs.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "support/Paths.h"
#include "support/Sandbox.h"
#include "support/StandIn.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

using testing::HasSubstr;

namespace {

// XDG_DATA_HOME is where desktop programs by convention keep a user's data. Setting it to the
// sandbox covers the calls below that give no --data-dir.
std::string valdrune(const std::string& arguments) {
    return "env XDG_DATA_HOME='" + sandbox::dataFolder() + "' '" + paths::program("valdrune") + "' " + arguments;
}

TEST(Desktop, WhatCannotWorkGetsOneClearLineAndAFailure) {
    // The programs started below inherit this environment. With no display to be found, even a
    // call without arguments has to fail.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    // A Wayland client without WAYLAND_DISPLAY still tries the socket wayland-0 in this folder, so
    // it is pointed at one that has none.
    setenv("XDG_RUNTIME_DIR", sandbox::dataFolder().c_str(), 1);
    // 0x640 has the right form but no width, and 70000 is above the highest port, 65535. /dev/null
    // is no folder, so nothing can be created below it, and /proc takes no new files even from
    // root. As no window can open here, each complaint but the last also shows that its check
    // comes before the window.
    const std::pair<std::string, std::string> cases[] = {
        {"--fullscreen", "--fullscreen"},
        {"--size 1136", "--size wants WxH"},
        {"--size 0x640", "--size wants WxH"},
        {"--content /no/such/folder", "no content folder \"/no/such/folder\""},
        {"--content /usr", "has no config.xml"},
        {"--pay-port 70000", "--pay-port"},
        {"--data-dir /dev/null/data", "cannot write to the data folder"},
        {"--data-dir /proc", "cannot write to the data folder"},
        {"", "cannot open a window"},
    };
    for (const auto& [arguments, complaint] : cases) {
        Program game(valdrune(arguments));
        EXPECT_GT(game.exitStatus(), 0) << arguments;
        EXPECT_THAT(game.output(), HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(game.output(), '\n'), 1) << game.output();
    }
    // Both still run without a display, so they must answer before a window is tried.
    for (const auto& [option, answer] : {std::pair{"--help", "--data-dir DIR"}, {"--version", "Valdrune "}}) {
        Program game(valdrune(option));
        EXPECT_EQ(game.exitStatus(), 0);
        EXPECT_THAT(game.output(), HasSubstr(answer));
    }
}

TEST(Desktop, WithoutSoundItSaysSoInOneLine) {
    // The server and the display are declared before the game, so they are there when it starts
    // and are destroyed after it.
    const StandIn server;
    const VirtualDisplay display;
    // The sound library finds no configuration and so no card, as on a machine without one.
    Program game("env SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=/no/such/file "
                 + valdrune("--size 800x450 --data-dir '" + sandbox::dataFolder() + "'"));
    ASSERT_TRUE(eventually([&] { return game.prints("without sound"); })) << game.output();
    // The message may come before the window does. With --sync, xdotool waits for a visible
    // window, so the game is asked to quit only once it has one.
    display.xdotool("search --sync --onlyvisible --name Valdrune");
    game.askToQuit();
    EXPECT_EQ(game.exitStatus(), 0);
    EXPECT_EQ(game.output(), "No sound device could be opened, so the game runs without sound.\n");
}

TEST(Desktop, PlayStartsTheGameAgainWhenItEndsForANewLanguage) {
    // A game that ends with the statuses listed, one a start, and notes the arguments of each start.
    const std::string folder = sandbox::dataFolder();
    // Each start takes the first line of statuses as its exit status and deletes it, so the next
    // start gets the next one. It also adds a line with its arguments to runs.
    ASSERT_TRUE(files::replace(folder + "game.sh", "echo \"$*\" >>runs\n"
                                                   "status=$(head -n 1 statuses)\n"
                                                   "sed -i 1d statuses\n"
                                                   "exit \"$status\"\n"));
    ASSERT_TRUE(files::replace(folder + "play.sh", "cd \"$(dirname \"$0\")\"\nsource '" + paths::sourceFolder()
                                                       + "scripts/common.sh'\n"
                                                       + "run_game sh game.sh --data-dir /the/same\n"));
    // Status 3 leads to another start, while 0, 1 and 7 end the loop and become the status of the
    // whole. "3 7" therefore means two starts and a final 7.
    const std::pair<const char*, int> cases[] = {{"0", 0}, {"3 3 0", 0}, {"3 7", 7}, {"1", 1}};
    for (const auto& [statuses, finalStatus] : cases) {
        std::string lines = statuses;
        // "3 3 0" becomes three lines with two line breaks between them: three starts, of which
        // two are repeats. The counts below rest on this.
        std::ranges::replace(lines, ' ', '\n');
        ASSERT_TRUE(files::replace(folder + "statuses", lines + '\n'));
        // The game script appends to this file, so lines from the case before would be counted as
        // starts.
        std::filesystem::remove(folder + "runs");
        Program play("bash '" + folder + "play.sh'");
        EXPECT_EQ(play.exitStatus(), finalStatus) << statuses;
        const std::string runs = files::read(folder + "runs").value_or("");
        EXPECT_EQ(std::ranges::count(runs, '\n'), std::ranges::count(lines, '\n') + 1) << statuses;
        EXPECT_EQ(runs.find_first_not_of("--data-dir /the/same\n"), std::string::npos) << runs;
        // One line is printed for each repeat: two for "3 3 0" and none for "0".
        EXPECT_EQ(std::ranges::count(play.output(), '\n'), std::ranges::count(lines, '\n')) << play.output();
    }
}

/// The real program in a real window, against a stand-in. The window is at twice the picture's size, with bars of 50
/// above and below.
class DesktopWindow : public testing::Test {
protected:
    // Leaves the window at the display's upper-left corner with the choice of language open, so
    // that places in the window and on the display are the same and each test starts from there.
    void SetUp() override {
        const std::string window =
            std::to_string(std::atol(m_display.xdotool("search --sync --onlyvisible --name Valdrune").c_str()));
        const auto isLit = [&](int x, int y) { return m_display.pixels(x, y, 1, 1)[0] != 0; };
        ASSERT_TRUE(eventually([&] { return isLit(800, 400); })) << m_game.output();
        // The picture keeps its shape of 800 by 450, so in 1600 by 1000 it grows to 1600 by 900,
        // which leaves (1000 - 900) / 2 = 50 for each bar.
        m_display.xdotool("windowmove " + window + " 0 0 windowsize " + window + " 1600 1000 windowfocus " + window);
        // The panel of languages, on black, is 0.7 of the picture high.
        ASSERT_TRUE(eventually([&] { return isLit(800, 195) && isLit(800, 805) && !isLit(800, 180); }));
    }

    /// The place is in fractions of the picture, from its lower-left corner.
    void click(double x, double y) {
        // The display counts y downwards from the top, so 0 becomes 950, the picture's lower edge,
        // and 1 becomes 50. The place (0.5, 0.66) is clicked at 800, 356.
        m_display.xdotool(strFormat("mousemove %.0f %.0f click 1", 1600 * x, 950 - 900 * y));
    }

    /// A button that is still on its way takes several tries.
    bool clickUntil(double x, double y, const std::function<bool()>& condition) {
        // The condition is asked before each click, so nothing is clicked once it holds. The comma
        // discards the result of click() and yields false, which makes eventually() try again.
        return eventually([&] { return condition() || (click(x, y), false); });
    }

    /// Clicks until the picture around another place has changed and come to rest.
    bool clickToOpen(double x, double y, int watchedX, int watchedY) {
        // Unlike x and y, the watched place is in pixels of the display.
        const auto watched = [&] { return m_display.pixels(watchedX, watchedY, 60, 60); };
        auto last = watched();
        // The look from before the first click is copied into "before", so each try compares with
        // that and not with the try before it.
        if (!clickUntil(x, y, [&, before = last] { return watched() != before; })) return false;
        int stillLooks = 0;
        return eventually([&] {
            const auto now = watched();
            // std::exchange stores the new look and returns the one before. One difference sets
            // the count back to 0, so only 25 equal looks in a row count as rest and a short pause
            // in a movement does not.
            stillLooks = now == std::exchange(last, now) ? stillLooks + 1 : 0;
            return stillLooks == 25;
        });
    }

    static bool hasLogged(const std::string& text) {
        // The game may not have written its log yet, so a file that is absent means "not logged so
        // far".
        const auto log = files::read(sandbox::dataFolder() + "valdrune.log", files::IfMissing::StaySilent);
        return log && log->find(text) != std::string::npos;
    }

    static std::string command(const std::string& more = "") {
        return valdrune("--size 800x450 --data-dir '" + sandbox::dataFolder() + "' " + more);
    }

    // Members are built in this order and destroyed in reverse: the game starts when server and
    // display are ready, and it is gone before they are.
    StandIn m_server;
    VirtualDisplay m_display;
    Program m_game{command()};
};

TEST_F(DesktopWindow, ANewcomerClicksThroughToTheCityAndClosesTheWindow) {
    // hasLogged() searches the whole log since the start, so each step has to wait for a text that
    // no earlier step has caused.
    ASSERT_TRUE(clickUntil(0.5, 0.66, [] { return hasLogged("command unzip_obb"); })) << "the first language";
    ASSERT_TRUE(clickUntil(0.5, 0.3, [] { return hasLogged("command player"); })) << "start";
    // The button may have been clicked several times, yet just one such request may have reached
    // the server.
    EXPECT_EQ(m_server.requests(40001).size(), 1u);

    // It uses the same data folder while the first copy still runs.
    Program second(command());
    EXPECT_GT(second.exitStatus(), 0);
    EXPECT_THAT(second.output(), HasSubstr("another copy is already running"));

    m_game.askToQuit();
    EXPECT_EQ(m_game.exitStatus(), 0);
    EXPECT_EQ(m_game.output(), "") << "the log belongs in its file";
}

TEST_F(DesktopWindow, EscapeAtTheChoiceOfLanguageLeaves) {
    // SetUp() returns with the choice of language on the screen, so no click is needed first.
    m_display.xdotool("key Escape");
    EXPECT_EQ(m_game.exitStatus(), 0);
}

TEST_F(DesktopWindow, APlayerTypesAndCorrectsAnAddress) {
    ASSERT_TRUE(clickUntil(0.5, 0.66, [] { return hasLogged("command unzip_obb"); })) << "the first language";
    ASSERT_TRUE(eventually([] { return hasLogged("command consume"); }));
    ASSERT_TRUE(clickToOpen(0.5, 0.156, 770, 400)) << "the accounts";
    ASSERT_TRUE(clickToOpen(0.35, 0.135, 420, 400)) << "by e-mail";
    ASSERT_TRUE(clickToOpen(0.5, 0.77, 770, 290)) << "the first server";
    click(0.55, 0.545);
    m_display.xdotool("type adda@example.org");
    // Home and two steps right put the cursor after "ad" in "adda"; BackSpace removes that d and
    // leaves "ada".
    m_display.xdotool("key Home Right Right BackSpace Return");
    click(0.55, 0.44);
    m_display.xdotool("type secret");
    m_display.xdotool("key Return");
    ASSERT_TRUE(clickUntil(0.5, 0.31, [&] { return !m_server.requests(40002).empty(); })) << "ok";
    // Only the end of the message is compared: the corrected address and then the password,
    // encoded by Wire in the same way.
    EXPECT_TRUE(m_server.lastRequest().bytes().ends_with(Wire().str("ada@example.org").str("secret").bytes()));
}

} // namespace
