/// Real programs as children of the test: the game, an X server for it, and xdotool as the player's hands.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Asks again and again, for as long as only a hung program would take. Returns whether the condition came true.
bool eventually(const std::function<bool()>& condition);

/// A shell command that is ended with this object, or with the test's process.
class Program {
public:
    explicit Program(const std::string& command);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// All that it has printed so far, errors included.
    std::string output() const;
    bool prints(const std::string& text) const;
    /// Waits for its end. None if it was killed or did not end.
    std::optional<int> exitStatus();
    /// As closing its window would.
    void askToQuit() const;

private:
    std::string m_outputFile;
    int m_process;
};

/// Runs a line of bash in a folder that holds a copy of the checkout's scripts/, after sourcing scripts/common.sh,
/// with only the given programs of /usr/bin on the PATH and the given scripts (name, body) beside them.
Program runScripts(const std::string& line, const std::vector<std::string>& programs,
                   const std::vector<std::pair<std::string, std::string>>& scripts = {});

/// An X server without a monitor. The programs started while it lives use it.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// Runs xdotool and returns what it printed; a failure fails the test.
    std::string xdotool(const std::string& arguments) const;
    /// A rectangle of the screen, row by row from its top, as 0xRRGGBB.
    std::vector<std::uint32_t> pixels(int x, int y, int width, int height) const;

private:
    Program m_server;
};
