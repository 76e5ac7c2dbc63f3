/*
 * Runs shell commands as forked children whose output goes to numbered files in the sandbox's data
 * folder. Waits for text or for an exit go through eventually, which polls until a deadline, so a
 * hung child holds a test up for about a minute and not for good. The destructor asks the child to
 * quit and then reaps it through exitStatus, which forgets the process once it has ended. The
 * virtual display is such a child too, and its constructor sets DISPLAY so that programs started
 * later inherit it.
 */
#include "desktop/Programs.h"

#include "engine/core/Files.h"
#include "support/Paths.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 1000;

} // namespace

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

Program::Program(const std::string& command) {
    static int count = 0;
    m_outputFile = sandbox::dataFolder() + "output-" + std::to_string(++count);
    // The exec replaces the shell with the command, so m_process is the command itself and SIGTERM
    // reaches it directly. A redirection later in the command overrides this one.
    const std::string line = "exec >'" + m_outputFile + "' 2>&1 " + command;
    m_process = fork();
    if (m_process != 0) return;
    // A crash of the test runs no destructors, so the kernel is told to kill the child with its
    // parent; the setting outlives the execl.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
    _exit(127);
}

Program::~Program() {
    askToQuit();
    exitStatus();
}

std::string Program::output() const {
    return files::read(m_outputFile, files::IfMissing::StaySilent).value_or("");
}

bool Program::prints(const std::string& text) const {
    return eventually([&] { return output().find(text) != std::string::npos; });
}

std::optional<int> Program::exitStatus() {
    int status = 0;
    if (m_process <= 0 || !eventually([&] { return waitpid(m_process, &status, WNOHANG) != 0; })) return std::nullopt;
    // A reaped pid may be given to another process, so it is forgotten: askToQuit then signals
    // nobody, and a second call returns none.
    m_process = -1;
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

void Program::askToQuit() const {
    if (m_process > 0) kill(m_process, SIGTERM);
}

Program runScripts(const std::string& line, const std::vector<std::string>& programs,
                   const std::vector<std::pair<std::string, std::string>>& scripts) {
    namespace fs = std::filesystem;
    const std::string folder = sandbox::dataFolder() + "bin";
    const std::string checkout = sandbox::dataFolder() + "checkout";
    fs::remove_all(folder);
    fs::remove_all(checkout);
    fs::create_directories(folder);
    fs::create_directories(checkout);
    fs::copy(paths::sourceFolder() + "scripts", checkout + "/scripts");
    for (const std::string& program : programs) fs::create_symlink("/usr/bin/" + program, folder + '/' + program);
    for (const auto& [name, body] : scripts) {
        EXPECT_TRUE(files::replace(folder + '/' + name, "#!/usr/bin/bash\n" + body + '\n'));
        fs::permissions(folder + '/' + name, fs::perms::owner_all);
    }
    // The line lands between single quotes, so it must not contain one itself.
    return Program("env -i HOME=/nonexistent PATH='" + folder + "' /usr/bin/bash -c 'cd \"" + checkout
                   + "\" && set -euo pipefail && source scripts/common.sh && " + line + "'");
}

VirtualDisplay::VirtualDisplay()
    : m_server("Xvfb -displayfd 1 -noreset -nocursor -nolisten tcp -screen 0 " + std::to_string(kScreenWidth) + "x"
               + std::to_string(kScreenHeight) + "x24 -fbdir '" + sandbox::dataFolder() + "' 2>/dev/null") {
    // The newline follows the display number that -displayfd 1 prints once the server is ready, so
    // the number read next is whole.
    EXPECT_TRUE(m_server.prints("\n")) << "Xvfb did not start";
    setenv("DISPLAY", (":" + std::to_string(std::atoi(m_server.output().c_str()))).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

std::string VirtualDisplay::xdotool(const std::string& arguments) const {
    Program xdotool("xdotool " + arguments);
    EXPECT_EQ(xdotool.exitStatus(), 0) << "xdotool " << arguments << ": " << xdotool.output();
    return xdotool.output();
}

std::vector<std::uint32_t> VirtualDisplay::pixels(int x, int y, int width, int height) const {
    // The server keeps its screen in this file; the pixels are the file's end.
    std::ifstream file(sandbox::dataFolder() + "Xvfb_screen0", std::ios::binary);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        // Offsets count back from the end: x 0, y 0 lies 1000 * 1600 * 4 = 6400000 bytes before
        // it, whatever header comes first.
        file.seekg(((y + row - kScreenHeight) * kScreenWidth + x) * 4, std::ios::end);
        file.read(reinterpret_cast<char*>(&pixels[static_cast<std::size_t>(row) * width]), width * 4);
    }
    for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
}
