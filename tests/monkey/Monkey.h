#pragma once

#include "engine/render/DrawList.h"
#include "monkey/Aim.h"
#include "monkey/Audit.h"
#include "support/Game.h"

class Journal;
class Player;

enum class Network { Calm, Faulty };

/// A careless player. It fails the test on a complaint or a secret in the log, and on a screen that stays blocked.
class Monkey : public Game {
public:
    Monkey(Start start, const Options& options, Network network, unsigned seed, Journal& journal);

    /// Until the journal has so many events, or the monkey has quit the app.
    void play(int eventCount);
    /// Ends the faults, finds the way back to the city, and checks that the game is whole. False if the app ended
    /// first.
    bool recover();

private:
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    static const Habit kHabits[];

    // Events

    void tapControl();
    void tapTwice();
    void tapAnywhere();
    void useTwoFingers();
    void leaveAFingerDown();
    void holdControl();
    void dragSomething();
    void turnWheel();
    void typeSomething();
    void pressBack();
    void goToBackground();
    void linger();
    void hearNews();

    Aim::Spot aimAt(Aim::Kind kind = Aim::Kind::Anything);
    Point anywhere();
    void record(const char* verb, const Aim::Spot& spot);
    void steer(const std::string& command);
    void pause();
    void rest();
    bool isHeldUp() const;

    // Checks

    void checkLog();
    void checkProgress();
    bool goHome();
    void logInAgain();
    void watchLogin();
    void checkModel(const char* when);
    void checkGrowth();

    Network m_network;
    Dice m_dice;
    Aim m_aim{m_dice};
    Journal& m_journal;
    Secrets m_secrets;
    DrawList m_picture;
    int64_t m_lastFreeMillis = 0;
    /// The player last seen, and a time at or before the arrival of its login record.
    Ref<Player> m_player;
    int64_t m_signedInMillis = 0;
    int64_t m_lastLookMillis = 0;
    std::optional<int> m_firstObjectCount;
};
