// The client is killed while it writes its files.

#include "data/player/Player.h"
#include "data/settings/AccountCache.h"
#include "engine/core/Files.h"
#include "monkey/Environment.h"
#include "support/Game.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kRegister = 40001;
constexpr const char* kDownload = "chronicle.txt";
/// Enough for a start that downloads and logs in, and for some saves after it.
constexpr int kFileOperations = 37;

int s_watch = -1;
volatile sig_atomic_t s_operationsLeft = 0;

/// The kernel signals each change in the data folder before the call that made it returns, so the kill is exact.
void dieAfterFileOperations(int count) {
    s_operationsLeft = count;
    s_watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(inotify_add_watch(s_watch, sandbox::dataFolder().c_str(),
                                IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE),
              0);
    signal(SIGIO, [](int) {
        char events[4096];
        if (read(s_watch, events, sizeof events) > 0) s_operationsLeft = s_operationsLeft - 1;
        if (s_operationsLeft == 0) raise(SIGKILL);
    });
    const f_owner_ex thisThread{F_OWNER_TID, gettid()};
    fcntl(s_watch, F_SETFL, O_ASYNC | O_NONBLOCK);
    fcntl(s_watch, F_SETOWN_EX, &thisThread);
}

std::string editionOf(int round) {
    return std::string(20'000, static_cast<char>('a' + round % 26)) + std::to_string(round);
}

/// Each start has its own, since a killed client may leave half an exchange behind. The world carries over.
struct Server : StandIn {
    explicit Server(int round) : StandIn({.stateFile = sandbox::dataFolder() + "host/world.json"}) {
        run("update-file", kDownload, Wire().raw(editionOf(round)));
    }
};

void playUntilKilled(int round, int fileOperations) {
    Server server(round);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dieAfterFileOperations(fileOperations);
        Game game = Game::inCity({.language = std::nullopt, .standIn = &server});
        for (int save = 0; save < kFileOperations; ++save) {
            Profile::getInstance()->setSoundMute(save % 2 == 0);
            Profile::getInstance()->save();
            AccountCache::getInstance()->save();
        }
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the client ended by itself";
}

void expectTheSameGuest(int round) {
    Server server(round);
    runInChildProcess([&] {
        Game game = Game::inCity({.language = std::nullopt, .standIn = &server});
        EXPECT_EQ(Player::getInstance()->getNickName(), "Survivor");
        EXPECT_THAT(server.requests(kRegister), testing::IsEmpty());
        EXPECT_EQ(Profile::getInstance()->getLanguage(), Language::Thai);
        EXPECT_TRUE(files::read(kDownload) == editionOf(round));
        EXPECT_FALSE(sandbox::logged("damaged"));
        EXPECT_THAT(game.complaints(), testing::IsEmpty());
    });
}

TEST(Kill, EachFileIsTheOldOrTheNewOneAndTheGuestComesBack) {
    sandbox::writeDataFile("host/readme", "");
    runInChildProcess([] {
        Server server(0);
        Game game = Game::inCity({.language = Language::Thai, .standIn = &server});
        server.run("set", "nickname", "\"Survivor\"");
    });

    // Steps of 7 reach every operation in turn, and a handful of them is spread over the whole start.
    for (int round = 1; round <= numberFromEnvironment("VALDRUNE_KILLS", 5) && !HasFailure(); ++round) {
        const int fileOperations = 1 + round * 7 % kFileOperations;
        SCOPED_TRACE("killed after file operation " + std::to_string(fileOperations));
        playUntilKilled(round, fileOperations);
        const auto download = files::read(kDownload);
        EXPECT_TRUE(download == editionOf(round - 1) || download == editionOf(round));
        EXPECT_THAT(files::read("res_list.xml").value_or(""), testing::EndsWith("</res_files>\n"));
        expectTheSameGuest(round);
    }
}

} // namespace
