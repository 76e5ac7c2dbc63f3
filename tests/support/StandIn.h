#pragma once

#include "support/Sandbox.h"
#include "support/Wire.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The stand-in server as a child process on ports of its own, with a virtual clock and a fixed seed. It ends with this
/// object, or with the test's process. docs/standin.md lists the commands; the common ones have a method here.
class StandIn {
public:
    struct Options {
        int64_t startMillis = sandbox::kStartMillis;
        int seed = 1;
        /// Writes config.xml and server_list.xml with its ports into the data folder, where the client finds them
        /// first.
        bool pointClientHere = true;
        std::string stateFile{};
    };

    StandIn();
    explicit StandIn(const Options& options);
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    /// Ends the process, as a server that has gone away, keeping the world if there is a state file. Until
    /// `startAgain` nothing listens on its ports, which stay its own, and the time that passes is made up afterwards.
    void stop();
    /// On the same ports as before.
    void startAgain();

    int updatePort() const { return m_updatePort; }
    int gamePort(size_t serverIndex = 0) const { return m_gamePorts.at(serverIndex); }
    int payPort() const { return m_payPort; }

    /// Runs a command and returns its answer without the leading "ok". An error fails the test.
    template <class... Words>
    std::string run(const std::string& command, const Words&... words) {
        return expectOk((command + ... + (' ' + word(words))));
    }
    /// The whole answer to a line, "ok ..." or "error ...".
    std::string ask(const std::string& line);

    void advance(std::chrono::milliseconds time);
    /// Until the next timed event, as an order's end or a march's arrival; none when nothing waits, or nothing runs.
    std::optional<std::chrono::milliseconds> timeToNextAlarm();

    struct Traffic {
        int64_t bytesWritten = 0;
        bool open = false;
    };
    /// Waits until the first `bytesSent` bytes from the client's local port have been handled. A port that has not
    /// connected counts as closed.
    Traffic sync(int clientPort, int64_t bytesSent);

    /// The payloads received so far, from the id on; keep-alives are left out.
    std::vector<Wire> requests();
    std::vector<Wire> requests(int messageId);
    /// Empty when there was none.
    Wire lastRequest();

    /// The next request of that id fails with the reason and the fields that belong to it, and changes nothing.
    void failNext(int messageId, int reason) { run("fail", messageId, reason); }
    /// The next request of that id is not handled until release(). Follow a time-out with sendStamp().
    void withholdNext(int messageId) { run("withhold", messageId); }
    void release() { run("release"); }
    /// `reply` begins with the result word.
    void replyToNext(int messageId, const Wire& reply) { run("reply", messageId, reply); }
    void push(int pushId, const Wire& body) { run("push", pushId, body); }
    /// A fitting example of that push.
    void push(int pushId) { run("push", pushId); }
    void sendRaw(const Wire& bytes) { run("raw", bytes); }
    void sendStamp() { run("stamp"); }
    void closeConnection() { run("close"); }

    /// Creates an account, which becomes the current player, and returns the player's id.
    int64_t addAccount(const std::string& userName, const std::string& password);

    // These change the current player, and push the change; before any login they change the first to sign in.
    /// Something in every list. Call it before the login: afterwards it cuts the connection to force a new one.
    void develop() { run("develop"); }
    void setStatus(int code, int64_t amount) { run("status", code, amount); }
    void setItem(int itemId, int amount) { run("item", itemId, amount); }
    void setBuilding(int buildingId, int level) { run("building", buildingId, level); }
    void setResearch(int researchId, int level) { run("research", researchId, level); }
    void setTroop(int troopId, int amount, int wounded = 0) { run("troop", troopId, amount, wounded); }

    /// What the current player has of a status or an item.
    int64_t amount(int code) { return std::stoll(run("amount", code)); }
    /// A saved field of the current player as JSON, such as "hero/level" or "troops/201/amount".
    std::string get(const std::string& path) { return run("get", path); }

private:
    static std::string word(int64_t number) { return std::to_string(number); }
    static std::string word(std::chrono::milliseconds time) { return word(time.count()); }
    static std::string word(const std::string& text);
    static std::string word(const Wire& wire);

    void launch(std::vector<std::string> arguments);
    /// Takes the ports of this object's life, so that they stay its own while it is stopped.
    void holdPorts();
    /// In the order of the ready line: update, each game server, payment.
    std::vector<int> ports() const;
    std::string expectOk(const std::string& line);
    std::string readLine();

    Options m_options;
    bool m_isStopped = false;
    std::chrono::milliseconds m_missedTime{};
    int m_process = -1;
    int m_input = -1;
    int m_output = -1;
    std::string m_unread;
    int m_updatePort = 0;
    std::vector<int> m_gamePorts;
    int m_payPort = 0;
    /// Bound to the ports, and never listening.
    std::vector<int> m_heldPorts;
};
