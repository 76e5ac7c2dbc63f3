#include "support/Game.h"

#include "data/player/Player.h"
#include "data/settings/AccountCache.h"
#include "data/text/StringResCache.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "protocol/account/ProtocolLogin.h"
#include "shell/GameShell.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "yk/network/YkSocket.h"
#include "yk/ui/YkMainLayer.h"
#include "yk/ui/YkPopupLayer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/wait.h>
#include <unistd.h>

namespace {

/// The main layer looks at its socket this often.
constexpr Driver::Duration kPoll = 300ms;
/// Long enough for an answer of the Java side to be handled, and for a popup that it opens to start moving.
constexpr Driver::Duration kEcho = 40ms;

void saveFirstSettings(const Game::Options& options) {
    Profile* profile = Profile::getInstance();
    profile->load();
    if (options.language) profile->setLanguage(*options.language);
    if (!options.tips) profile->setNextNewsShowTime(INT64_MAX);
    profile->save();
}

bool isInCity() {
    const YkMainLayer* scene = YkMainLayer::currentMainLayer();
    return scene && scene->getTag() == ScreenTag::City && !Director::shared().isSwitchingScenes();
}

} // namespace

Game::Game(Start start, const Options& options)
    : Driver(options.window), m_ownServer(options.standIn ? nullptr : std::make_unique<StandIn>()),
      m_server(options.standIn ? options.standIn : m_ownServer.get()),
      m_java(std::make_unique<ScriptedJava>(
          // The stand-in answers every order at once, whatever the load, or closes: only one that hangs takes this
          // long.
          PlatformOptions{.loginType = options.loginType, .payPort = m_server->payPort(), .payPatience = 60s})),
      m_showsTips(options.tips) {
    if (options.developed) server().develop();
    if (options.prepare) options.prepare(server());
    saveFirstSettings(options);
    m_app = std::make_unique<GameShell>();
    if (!m_app->onLaunched()) fail("the app does not launch");
    runFrame(0s);
    settle();
    if (start == Start::City) {
        enterCity();
    } else if (start == Start::Welcome) {
        hurryUntil([&] { return canTap(startButton()); }, "the welcome popup");
        advance(500ms); // its buttons slide in
    }
}

Game::~Game() {
    Director::shared().end();
    Director::shared().runFrame(0);
    m_app.reset();
    m_java.reset();
    Object::endFrame();
    if (!testing::Test::HasFailure()) {
        EXPECT_EQ(Node::liveCount(), 0) << "nodes have outlived the app";
    }
}

// The way in

/// In long frames, since the start-up's work goes by frames and its waits by time.
void Game::hurryUntil(const std::function<bool()>& condition, const char* goal) {
    constexpr int kMostFrames = 2000;
    for (int frame = 0; !condition(); ++frame) {
        if (frame == kMostFrames) fail(std::string("the game does not get to ") + goal);
        // Time stands nearly still while the scene has work to do and the network has none.
        const bool isWaiting = Director::shared().isSwitchingScenes() || YkSocket::sharedSocket()->hasEvents();
        runFrame(isWaiting ? kPoll / 2 : kPoll / 10);
        // A returning player is told what is new before "start" can be reached.
        if (!m_showsTips && frame % 10 == 0 && canTap("i_known")) tap("i_known");
    }
}

Target Game::startButton() const {
    return shows("qq_login") ? "qq_login" : "start";
}

void Game::enterCity() {
    const Ref<Player> before = Player::getInstance();
    hurryUntil([&] { return canTap(startButton()); }, "the welcome popup");
    const Point start = locate(startButton());
    press(start);
    lift(start);
    hurryUntil([&] { return Player::getInstance() != before; }, "a login");

    // Of the city's greetings, the daily reward alone cannot be marked as seen. It waits out of sight instead.
    const Ref<Player> player = Player::getInstance();
    const int dailyReward = player->getDailyRewardAvailable();
    if (!m_showsTips) {
        AccountCache::getInstance()->getCurrentAccount()->addFeatureTipGroupsShown(ProtocolLogin::allTipGroupIds());
        player->setDailyRewardAvailable(0);
    }
    hurryUntil(isInCity, "the city");
    player->setDailyRewardAvailable(dailyReward);
    refreshScene();
    settle();
}

// Time

void Game::runFrame(Duration time) {
    exchangeBytes(); // what the stand-in sent at a command arrives before the clocks move
    passTime(time);
    m_sinceTraffic += time;
    Director::shared().runFrame(std::chrono::duration<float>(time).count());
}

void Game::stayAway(Duration away) {
    exchangeBytes();
    app().onBackground();
    passTime(away);
    app().onForeground();
}

/// Both clocks move on together, from one of the stand-in's timed events to the next, so that what the stand-in sends
/// at one arrives when it is sent, and not at the end of a long frame or an absence.
void Game::passTime(Duration time) {
    Duration left = time;
    do {
        const auto alarm = left > 0us ? server().timeToNextAlarm() : std::nullopt;
        const Duration step = alarm ? std::min(left, std::max<Duration>(*alarm, 1ms)) : left;
        const int64_t before = wallMillis();
        advanceVirtualClock(step);
        server().advance(std::chrono::milliseconds(wallMillis() - before));
        exchangeBytes();
        left -= step;
    } while (left > 0us);
}

/// Waits until the platform's jobs have ended, the stand-in has handled all that the client sent, and the client has
/// queued all that came back.
void Game::exchangeBytes() {
    java().waitForBackgroundJobs(); // they talk to the stand-in too, and may have sent the game on its way
    YkSocket& socket = *YkSocket::sharedSocket();
    const int64_t commands = std::ssize(java().commands());
    std::array<int64_t, 4> traffic{0, 0, 0, commands};
    if (const auto sent = socket.waitUntilSent()) {
        const auto bytesSent = static_cast<int64_t>(sent->bytesSent);
        const StandIn::Traffic answer = server().sync(sent->localPort, bytesSent);
        socket.waitUntilReceived(answer.open ? static_cast<uint64_t>(answer.bytesWritten) : UINT64_MAX);
        if (answer.open) traffic = {sent->localPort, bytesSent, answer.bytesWritten, commands};
    }
    if (std::exchange(m_traffic, traffic) != traffic) m_sinceTraffic = 0s;
}

/// The same, unless the client has sent nothing since the last exchange.
void Game::deliverRequests() {
    const auto sent = YkSocket::sharedSocket()->waitUntilSent();
    if (!sent || sent->localPort != m_traffic[0] || std::cmp_not_equal(sent->bytesSent, m_traffic[1])) exchangeBytes();
}

bool Game::isBusy() const {
    const YkMainLayer* mainLayer = YkMainLayer::currentMainLayer();
    return m_sinceTraffic < kEcho || YkSocket::sharedSocket()->hasEvents() || Director::shared().isSwitchingScenes()
           || !mainLayer || mainLayer->isBlocking()
           || std::ranges::any_of(popups(), [](const Node* popup) { return popup->getActionCount() > 0; });
}

void Game::settle() {
    constexpr int kMostFrames = 20 * 60;
    for (int frame = 0; frame < kMostFrames && !Director::shared().hasEnded(); ++frame) {
        step();
        exchangeBytes();
        if (!isBusy()) return;
    }
}

// Popups

void Game::closePopup() {
    for (const char* button :
         {"button_close.png", "button_fold.png", "cancel", "abandon", "back", "ok", "continue", "bg_empty.png"})
        if (canTap(button)) return tap(button);
    fail("no popup can be closed");
}

void Game::closeAllPopups() {
    constexpr int kMostPopups = 20;
    for (int closed = 0; !popups().empty(); ++closed) {
        if (closed == kMostPopups) fail("the popups do not stay closed");
        closePopup();
    }
}

std::vector<YkPopupLayer*> Game::popups() const {
    std::vector<YkPopupLayer*> popups;
    if (const YkMainLayer* mainLayer = YkMainLayer::currentMainLayer())
        for (Node* child : mainLayer->getChildren())
            if (auto* popup = dynamic_cast<YkPopupLayer*>(child)) popups.push_back(popup);
    return popups;
}

// Texts

std::vector<std::string> Game::complaints() const {
    std::vector<std::string> lines = sandbox::logLines();
    std::erase(lines, "Account failed to init"); // a first start has no saved accounts
    std::erase_if(lines, [](const std::string& line) {
        return !line.starts_with("missing ") && !line.starts_with("bad ") && !line.starts_with("Assert failed")
               && !line.ends_with(" not found") && !line.ends_with(" failed to init");
    });
    return lines;
}

std::string Game::textOf(const std::string& name) const {
    const std::string text = StringResCache::getText(name);
    return text.empty() ? name : text;
}

void runInChildProcess(const std::function<void()>& body) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            body();
        } catch (const testing::AssertionException&) { // already reported
        }
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure());
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "the child process failed";
}
