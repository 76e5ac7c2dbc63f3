// What the monkey looks out for, after each event and when it has had enough.

#include "data/player/Player.h"
#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "monkey/Journal.h"
#include "monkey/Monkey.h"
#include "shell/Screens.h"
#include "yk/network/YkSocket.h"

namespace {

/// Then the faults stop, so that only the game is to blame if it does not go on.
constexpr int64_t kLongestOutageMillis = 20'000;
/// Enough for a start-up that loads one file in each long frame.
constexpr int64_t kLongestHoldUpMillis = 240'000;

int countNodes(const Node& node) {
    int count = 1;
    for (const Node* child : node.getChildren()) count += countNodes(*child);
    return count;
}

bool isRoutine(const std::string& logLine) {
    constexpr const char* kBeginnings[] = {"Load ", "Send ", "Receive ", "time stamp"};
    return std::ranges::any_of(kBeginnings, [&](const char* beginning) { return logLine.starts_with(beginning); });
}

bool isInScene(int tag) {
    const YkMainLayer* scene = YkMainLayer::currentMainLayer();
    return scene && scene->getTag() == tag && !Director::shared().isSwitchingScenes();
}

} // namespace

void Monkey::checkLog() {
    watchLogin();
    m_secrets.collect();
    std::vector<std::string> found = complaints();
    for (const std::string& line : sandbox::logLines()) {
        if (!isRoutine(line)) m_journal.addNote("log: " + line);
        if (m_secrets.appearIn(line)) fail("the log tells a secret: " + line);
    }
    sandbox::clearLog();
    if (!found.empty()) fail("the log complains: " + found.front());
}

void Monkey::checkProgress() {
    if (!isHeldUp() || Director::shared().hasEnded()) m_lastFreeMillis = wallMillis();
    const int64_t heldUpMillis = wallMillis() - m_lastFreeMillis;
    if (heldUpMillis > kLongestOutageMillis) server().run("calm");
    if (heldUpMillis > kLongestHoldUpMillis) fail("the screen stays blocked: " + nameOfScreen());
}

bool Monkey::recover() {
    m_journal.addNote("recovering");
    exchangeBytes();
    server().run("calm");
    // A login that a fault has queued waits for the queue to move, as it would in the end on a real server.
    server().ask("login-queue 0");
    Director::shared().getInput().cancelAllTouches();
    if (!goHome()) return false;
    if (m_network == Network::Calm) checkModel("after calm play");
    logInAgain();
    if (Director::shared().hasEnded()) return false;
    checkModel("after a new login");
    if (!goHome()) return false;
    checkGrowth();
    checkLog();
    for (const std::string& path : m_secrets.tellingFiles()) fail(path + " holds a secret in clear");
    return true;
}

/// By the buttons that lead out, and where there is none, by trying what else there is.
bool Monkey::goHome() {
    constexpr int kMostTaps = 300;
    constexpr const char* kWaysOut[] = {
        "simulation_confirm", "button_close.png",       "cancel", "continue", "ok",
        "button_city.png",    "tag_restore_screen.png", "back",   "start",    "qq_login"};
    for (int taps = 0; taps < kMostTaps; ++taps) {
        rest();
        checkLog();
        checkProgress();
        if (Director::shared().hasEnded()) return false;
        if (isHeldUp()) continue;
        if (isInScene(ScreenTag::City) && popups().empty() && canTap("button_map.png")) return true;

        std::vector<const char*> ways(std::begin(kWaysOut), std::end(kWaysOut));
        std::erase_if(ways, [this](const char* way) { return !canTap(way); });
        const bool triesOther = ways.empty() || (taps > kMostTaps / 10 && m_dice.oneIn(3));
        const char* way = triesOther ? nullptr : m_dice.among(ways);
        const Aim::Spot spot = way ? Aim::Spot{locate(way), nameOfScreen() + ' ' + way} : aimAt();
        m_journal.addNote("homeward: " + spot.name);
        press(spot.point);
        lift(spot.point);
    }
    fail("no way leads back to the city from " + nameOfScreen());
}

/// With the line cut, the next request must lead to a new login by itself.
void Monkey::logInAgain() {
    constexpr int kMostTries = 20;
    constexpr auto kServed = 11s; // a line lost sooner after its login counts as a failure, and is waited out
    const Ref<Player> before = Player::getInstance();
    for (auto lived = 0s; lived < kServed; lived += 1s) runFrame(1s);
    exchangeBytes();
    server().ask("close");
    for (int tries = 0; Player::getInstance() == before; ++tries) {
        if (tries == kMostTries) fail("the game does not log in again");
        // A failed login leaves no connection until the next request. Not the events button: the unfolded list of
        // orders covers that one. Nor the map alone, which stays locked in a small city.
        const char* nudge = tries % 2 ? "button_map.png" : "button_chat.png";
        if (tries > 0 && canTap(nudge)) tap(nudge);
        rest();
        if (Director::shared().hasEnded()) return;
    }
    if (Player::getInstance()->getID() != before->getID()) fail("the game has logged in as another player");
}

/// A new login record arrived after the last look.
void Monkey::watchLogin() {
    if (Player::getInstance() != m_player) {
        m_player = Player::getInstance();
        m_signedInMillis = m_lastLookMillis;
    }
    m_lastLookMillis = wallMillis();
}

void Monkey::checkModel(const char* when) {
    watchLogin();
    const std::chrono::milliseconds countedFor(wallMillis() - m_signedInMillis);
    std::string differences;
    for (const std::string& line : differencesFrom(server(), countedFor)) differences += "\n  " + line;
    if (!differences.empty()) fail(strFormat("%s, the model is not the stand-in's:%s", when, differences.c_str()));
}

/// In the bare city, after a login has replaced the model.
void Monkey::checkGrowth() {
    constexpr int kMostNodesOffStage = 100;
    constexpr int kMostNewObjects = 1500;
    const int offStage = Node::liveCount() - countNodes(*Director::shared().getRunningScene());
    const int objects = Object::liveCount();
    m_journal.addNote(strFormat("alive: %d objects, %d nodes, %d off stage", objects, Node::liveCount(), offStage));
    if (!m_firstObjectCount) m_firstObjectCount = objects;
    if (offStage > kMostNodesOffStage) fail(strFormat("%d nodes are alive outside the scene", offStage));
    if (objects > *m_firstObjectCount + kMostNewObjects)
        fail(strFormat("the live objects have grown from %d to %d", *m_firstObjectCount, objects));
}
