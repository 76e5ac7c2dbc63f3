#pragma once

#include "data/settings/Profile.h"
#include "support/Driver.h"
#include "support/ScriptedJava.h"
#include "support/StandIn.h"

#include <array>
#include <memory>
#include <optional>

class GameShell;
class YkPopupLayer;

/// The real app against the stand-in, over a real socket. Time moves on both sides together, and only when no byte is
/// under way, so a test runs the same way every time. A process holds one at a time; see `runInChildProcess`.
class Game : public Driver {
public:
    struct Options {
        /// None leaves the choice to the player, as on a first start.
        std::optional<Language> language = Language::English;
        Size window{1136, 640};
        int loginType = 0;
        /// Whether tutorial tips, the news and the city's other greetings appear; otherwise they count as seen.
        bool tips = false;
        /// Starts with a player who has something in every list, instead of a newcomer.
        bool developed = false;
        /// Runs before the app launches. What it does to "the current player" is done to the one who signs in.
        std::function<void(StandIn&)> prepare = nullptr;
        /// A stand-in that outlives the game, in place of one of its own.
        StandIn* standIn = nullptr;
    };

    /// How far the constructor plays.
    enum class Start { Launched, Welcome, City };

    static Game launched(const Options& options) { return {Start::Launched, options}; }
    static Game atWelcome(const Options& options) { return {Start::Welcome, options}; }
    /// Signed in as a new guest, with no popup open.
    static Game inCity(const Options& options) { return {Start::City, options}; }
    static Game launched() { return launched(Options()); }
    static Game atWelcome() { return atWelcome(Options()); }
    static Game inCity() { return inCity(Options()); }
    static Game developed() { return inCity({.developed = true}); }

    Game(Start start, const Options& options);
    /// Fails the test if a node outlives the app.
    ~Game() override;

    StandIn& server() { return *m_server; }
    ScriptedJava& java() { return *m_java; }
    GameShell& app() { return *m_app; }
    Wire lastRequest() { return server().lastRequest(); }

    /// From the welcome popup to the city, as the current account or a new guest.
    void enterCity();

    /// Steps until replies and pushes are handled, and scenes, popups and blocking animations have come to rest.
    /// Call it after steering the stand-in. A toast is still on display afterwards.
    void settle() override;
    /// Taps the close button of the topmost popup, or else its "cancel", its "ok" or the whole of it.
    void closePopup();
    void closeAllPopups();
    /// The popups on stage, the topmost last.
    std::vector<YkPopupLayer*> popups() const;

    /// The app in the background for that long. What the stand-in sends meanwhile on a connection that stays open
    /// reaches the client when it is sent, as by a real clock, and not only once the time is over.
    void stayAway(Duration away);

    /// The log lines that tell of a missing file, frame or text, or of a failed assertion.
    std::vector<std::string> complaints() const;

protected:
    void runFrame(Duration time) override;
    std::string textOf(const std::string& name) const override;
    void exchangeBytes();
    void deliverRequests();
    bool isBusy() const;

private:
    void hurryUntil(const std::function<bool()>& condition, const char* goal);
    void passTime(Duration time);
    Target startButton() const;

    std::unique_ptr<StandIn> m_ownServer;
    StandIn* m_server;
    std::unique_ptr<ScriptedJava> m_java;
    std::unique_ptr<GameShell> m_app;
    bool m_showsTips;
    /// The connection's port, the bytes each way and the number of commands, as last seen.
    std::array<int64_t, 4> m_traffic{};
    Duration m_sinceTraffic{};
};

/// Runs a start of the app in a process of its own, with the same data folder, and waits for it. Its failures fail the
/// test. Call it before this process has made a `Game`.
void runInChildProcess(const std::function<void()>& body);
