// The real program.

#include "desktop/Programs.h"
#include "support/Paths.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <algorithm>

using testing::HasSubstr;

namespace {

std::string valdrune(const std::string& arguments) {
    return "env XDG_DATA_HOME='" + sandbox::dataFolder() + "' '" + paths::program("valdrune") + "' " + arguments;
}

TEST(Desktop, WhatCannotWorkGetsOneClearLineAndAFailure) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    setenv("XDG_RUNTIME_DIR", sandbox::dataFolder().c_str(), 1);
    const std::pair<std::string, std::string> cases[] = {
        {"--fullscreen", "--fullscreen"},
        {"--size 1136", "--size wants WxH"},
        {"--size 0x640", "--size wants WxH"},
        {"--content /no/such/folder", "no content folder \"/no/such/folder\""},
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
    for (const auto& [option, answer] : {std::pair{"--help", "--data-dir DIR"}, {"--version", "Valdrune "}}) {
        Program game(valdrune(option));
        EXPECT_EQ(game.exitStatus(), 0);
        EXPECT_THAT(game.output(), HasSubstr(answer));
    }
}

TEST(Desktop, APlayerResizesTheWindowClicksTypesAndLeaves) {
    const VirtualDisplay display;
    Program game(valdrune("--size 800x450"));
    const std::string window =
        std::to_string(std::atol(display.xdotool("search --sync --onlyvisible --name Valdrune").c_str()));
    const auto isLit = [&](int x, int y) { return display.pixels(x, y, 1, 1)[0] != 0; };
    ASSERT_TRUE(eventually([&] { return isLit(800, 400); })) << game.output();

    // Twice the size, with bars of 50 above and below.
    display.xdotool("windowmove " + window + " 0 0 windowsize " + window + " 1600 1000 windowfocus " + window);
    ASSERT_TRUE(eventually([&] { return isLit(2, 51) && isLit(1597, 948) && !isLit(2, 48) && !isLit(2, 951); }));
    const auto title = [&] { return display.pixels(0, 200, 1600, 120); };
    const auto before = title();

    display.xdotool("mousemove 1100 500 click 1");
    display.xdotool("type Adda");
    display.xdotool("key Left BackSpace Return");
    EXPECT_TRUE(game.prints("Welcome, Ada\n")) << game.output();
    EXPECT_TRUE(eventually([&] { return title() != before; }));

    display.xdotool("key Escape");
    EXPECT_EQ(game.exitStatus(), 0) << game.output();
}

} // namespace
