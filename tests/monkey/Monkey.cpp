// What the monkey does. Checks.cpp has what it looks out for.

#include "monkey/Monkey.h"

#include "data/player/Player.h"
#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/widgets/TextInput.h"
#include "monkey/Journal.h"
#include "monkey/Mischief.h"
#include "monkey/Watchdog.h"
#include "shell/GameShell.h"
#include "shell/start/LoadingPopupLayer.h"
#include "yk/ui/YkMainLayer.h"

namespace {

// The constructor hands it to m_secrets, so that checkLog and recover notice it in the log or in a
// file.
constexpr const char* kPassword = "Hunter-4711";
/// In real time. Only a loop without an end takes this long over one event.
constexpr unsigned kWatchdogSeconds = 120;

// Input at the limits: one more than a 32-bit int holds, more than 64 bits hold, format
// directives, markup, a path, broken UTF-8, joined and combining characters. The text with a nul
// needs its length of 8, or it would end after three letters. The journal names a text by its
// index, so a new one in the middle renumbers those after it.
const std::string kTexts[] = {
    "",
    " ",
    "0",
    "1",
    "12",
    "300",
    "-1",
    "2147483648",
    "99999999999999999999",
    "Gwen",
    "Mordred",
    "Wolves",
    "WELCOME",
    "ann@example.org",
    "%s%s%n%d%",
    "{{ok}}",
    "<a b=\"c\">&amp;'",
    "a;b,c|d:e\\",
    "../../accounts.xml",
    "line\nbreak\ttab",
    "\xff\xfe\xc3",
    std::string("nul\0byte", 8),
    "กำแพงเมืองน้ำ",
    "城堡 🏰👩‍👩‍👧",
    "\u202eleft\u202c e\u0301\u0301\u0301",
    std::string(3000, 'W'),
};

InputDispatcher& input() {
    return Director::shared().getInput();
}

} // namespace

// The weights add up to 1000, so each is a share in a thousand of the rounds that bring neither a
// fault nor typing.
const Monkey::Habit Monkey::kHabits[] = {
    {700, &Monkey::tapControl},   {40, &Monkey::tapTwice},         {30, &Monkey::tapAnywhere},
    {40, &Monkey::useTwoFingers}, {10, &Monkey::leaveAFingerDown}, {25, &Monkey::holdControl},
    {90, &Monkey::dragSomething}, {15, &Monkey::turnWheel},        {2, &Monkey::pressBack},
    {8, &Monkey::goToBackground}, {15, &Monkey::linger},           {25, &Monkey::hearNews},
};

Monkey::Monkey(Start start, const Options& options, Network network, unsigned seed, Journal& journal)
    : Game(start, options), m_network(network), m_dice(seed), m_journal(journal), m_lastLookMillis(wallMillis()) {
    watchdog::watch(journal);
    m_secrets.add(kPassword);
    if (m_dice.oneIn(2)) java().showDialogs();
}

// The count is the journal's total, not that of this call: with 400 events behind it, play(1000)
// adds 600. A round adds one event, or none when hearNews finds no player.
void Monkey::play(int eventCount) {
    constexpr int kEventsPerFault = 12;
    constexpr int kEventsPerPicture = 10;
    Director& director = Director::shared();
    // Whatever passed before this call must not count as a hold-up in checkProgress.
    m_lastFreeMillis = wallMillis();
    while (m_journal.eventCount() < eventCount && !director.hasEnded()) {
        watchdog::restart(kWatchdogSeconds);
        // On a calm network the dice are not even rolled here, so one seed plays differently on
        // the two networks.
        if (m_network == Network::Faulty && m_dice.oneIn(kEventsPerFault)) {
            steer(mischief::fault(m_dice));
        } else if (TextInput::shared().isOpen() && !m_dice.oneIn(5)) {
            typeSomething();
        } else {
            (this->*m_dice.byWeight(kHabits).act)();
        }
        pause();
        if (m_dice.oneIn(kEventsPerPicture)) {
            // Nobody reads the picture. It is there to send the drawing code through whatever
            // state the game is in.
            m_picture.reset(director.getWindowSize());
            director.draw(m_picture);
            m_picture.reset({});
        }
        // This also looks for a new login, whose time is known only as that of the look before. A
        // look in each round keeps that gap short.
        checkLog();
        checkProgress();
    }
}

// Touches

Point Monkey::anywhere() {
    // Drawn in a statement of its own, because C++ leaves the order of arguments open, and a seed
    // must give the same point with any compiler.
    const float x = m_dice.fraction();
    return at(x, m_dice.fraction());
}

Aim::Spot Monkey::aimAt(Aim::Kind kind) {
    // There may be nothing of the kind on the screen. Then any point will do, so callers get a
    // spot in every case.
    if (const auto spot = m_aim.choose(kind)) return *spot;
    return {anywhere(), nameOfScreen()};
}

void Monkey::record(const char* verb, const Aim::Spot& spot) {
    // Callers record before they touch, so that after a crash the last event names the touch that
    // led to it.
    m_journal.addEvent(strFormat("%s %.0f,%.0f: %s", verb, spot.point.x, spot.point.y, spot.name.c_str()));
}

void Monkey::tapControl() {
    const Aim::Spot spot = aimAt();
    record("tap", spot);
    press(spot.point);
    if (m_dice.oneIn(8)) runFrame(100ms);
    lift(spot.point);
}

void Monkey::tapTwice() {
    // Chosen once, so the second tap may land on something that the first has opened.
    const Aim::Spot spot = aimAt();
    record("double tap", spot);
    for (int tap = 0; tap < 2; ++tap) {
        press(spot.point);
        lift(spot.point);
        step(m_dice.below(3));
    }
}

void Monkey::tapAnywhere() {
    const Point point = anywhere();
    record("stray tap", {point, nameOfScreen()});
    press(point);
    lift(point);
}

/// The second finger lifts in the same frame, or on whatever the first has brought about.
void Monkey::useTwoFingers() {
    const Aim::Spot first = aimAt();
    const Aim::Spot second = aimAt();
    record("first finger", first);
    // A note, since the gesture is one event. The fingerprint therefore knows only the first
    // finger.
    m_journal.addNote("second finger: " + second.name);
    press(first.point, 0);
    press(second.point, 1);
    lift(first.point, 0);
    if (m_dice.oneIn(2)) pause();
    lift(second.point, 1);
}

/// It stays until this comes up again.
void Monkey::leaveAFingerDown() {
    constexpr int kFinger = 2;
    const Aim::Spot spot = aimAt();
    record("resting finger", spot);
    // The finger may still be down from an earlier call, so it moves here and lifts before it can
    // press anew. Its number is kept apart from 0 and 1, which the other gestures use.
    move(spot.point, kFinger);
    lift(spot.point, kFinger);
    if (m_dice.oneIn(2)) press(spot.point, kFinger);
}

void Monkey::holdControl() {
    const Aim::Spot spot = aimAt();
    record("long press", spot);
    press(spot.point);
    // 1.6 seconds in all.
    for (int frame = 0; frame < 4; ++frame) runFrame(400ms);
    lift(spot.point);
}

void Monkey::dragSomething() {
    constexpr int kMoves = 3;
    const Aim::Spot spot = aimAt(m_dice.oneIn(5) ? Aim::Kind::Anything : Aim::Kind::Draggable);
    const Point to = anywhere();
    record("drag", spot);
    press(spot.point);
    for (int i = 1; i <= kMoves; ++i) {
        // At one third, two thirds and the whole of the way, so the last move ends where the
        // finger lifts. Without the cast, integer division would leave the first two at the start.
        move(spot.point + (to - spot.point) * (static_cast<float>(i) / kMoves));
        runFrame(50ms);
    }
    // The lift still follows, so the game also meets one for a touch already cancelled.
    if (m_dice.oneIn(10)) input().touchCancelled(0);
    lift(to);
}

void Monkey::turnWheel() {
    const Aim::Spot spot = aimAt(Aim::Kind::Draggable);
    record("wheel", spot);
    // The difference from the middle gives a turn in any direction, up to half the window each
    // way.
    input().wheel(spot.point, anywhere() - at(0.5f, 0.5f));
}

// Keys

void Monkey::typeSomething() {
    // Counts on End being the last key. One declared after it would never be pressed.
    constexpr int kKeyCount = static_cast<int>(TextInput::Key::End) + 1;
    TextInput& entry = TextInput::shared();
    const int choice = m_dice.below(std::size(kTexts));
    // A secret entry gets the real password three times in four, so that logins can succeed, and
    // otherwise one of the texts.
    const bool typesPassword = entry.isSecret() && !m_dice.oneIn(4);
    m_journal.addEvent(typesPassword ? "type the password" : strFormat("type text %d", choice));
    // The password needs an empty entry to come out right. Other texts are added to what is there
    // one time in four.
    if (typesPassword || !m_dice.oneIn(4)) entry.setText("");
    if (m_dice.oneIn(8)) entry.compose(kTexts[choice]);
    entry.insert(typesPassword ? kPassword : kTexts[choice]);
    while (m_dice.oneIn(6)) entry.press(static_cast<TextInput::Key>(m_dice.below(kKeyCount)));
    // Otherwise the entry may stay open, and play will mostly go on typing into it.
    if (!m_dice.oneIn(4)) entry.submit();
}

void Monkey::pressBack() {
    m_journal.addEvent("back: " + nameOfScreen());
    input().backKey();
}

// Time and the world outside

void Monkey::goToBackground() {
    // From one second to 131072, about a day and a half, with short absences favoured.
    const std::chrono::seconds away(m_dice.magnitude(17));
    m_journal.addEvent(strFormat("background for %d s", static_cast<int>(away.count())));
    stayAway(away);
    // A long absence would otherwise pass for a blocked screen at the next checkProgress.
    m_lastFreeMillis = wallMillis();
}

void Monkey::linger() {
    const int seconds = m_dice.magnitude(6);
    m_journal.addEvent(strFormat("wait for %d s", seconds));
    for (int second = 0; second < seconds; ++second) runFrame(1s);
}

void Monkey::hearNews() {
    if (Player::getInstance()) steer(mischief::news(m_dice));
}

/// The stand-in may turn it down, as when nobody is connected.
void Monkey::steer(const std::string& command) {
    // Recorded before the answer is known, so a command that is turned down counts as an event
    // too.
    m_journal.addEvent("server: " + command);
    exchangeBytes();
    server().ask(command);
}

/// Mostly until the screen has come to rest, but often hardly at all, to touch it in the middle of an animation.
void Monkey::pause() {
    // A single frame of 1 to 256 ms. A screen that is held up gets the long rest instead, as there
    // is nothing to touch.
    if (m_dice.oneIn(4) && !isHeldUp()) return runFrame(std::chrono::milliseconds(m_dice.magnitude(8)));
    rest();
}

void Monkey::rest() {
    // 60 frames make 18.6 seconds, less than the outage after which checkProgress calms the
    // server, so one rest alone does not bring that about.
    const int mostFrames = m_dice.oneIn(4) ? 4 : 60;
    int frames = 0;
    do {
        runFrame(310ms);
        deliverRequests();
    } while (++frames < mostFrames && (isBusy() || isHeldUp()) && !Director::shared().hasEnded());
}

/// Whether the game takes no touches at all.
bool Monkey::isHeldUp() const {
    const YkMainLayer* scene = YkMainLayer::currentMainLayer();
    // Having no scene counts as held up, and must be tested first, as the next two tests use the
    // scene.
    if (!scene || scene->isBlocking() || scene->getConnectingLayer() || Director::shared().isSwitchingScenes())
        return true;
    const std::vector<YkPopupLayer*> open = popups();
    // Only the last popup counts. A loading popup with another one after it does not hold up the
    // game.
    return !open.empty() && dynamic_cast<LoadingPopupLayer*>(open.back());
}
