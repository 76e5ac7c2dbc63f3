#pragma once
/// The control channel: one line in, one line out. docs/standin.md lists the commands.

#include "standin/core/Action.h"
#include "standin/core/Codes.h"

#include <optional>
#include <string>
#include <vector>

namespace standin {

struct Connection;

/// The words of a command. Double quotes keep blanks together; inside them a backslash escapes.
class Words {
public:
    explicit Words(std::string_view line);

    std::string next();
    bool atEnd() const { return m_next == m_words.size(); }
    void setBad() { m_bad = true; }
    bool bad() const { return m_bad; }

private:
    std::vector<std::string> m_words;
    std::size_t m_next = 0;
    bool m_bad = false;
};

/// Bytes given as hexadecimal digits.
struct Hex {
    std::string bytes;
};

void read(Words& in, int& value);
void read(Words& in, std::int64_t& value);
void read(Words& in, std::string& value);
void read(Words& in, Hex& value);
template <class T>
void read(Words& in, std::optional<T>& value) {
    if (!in.atEnd()) read(in, value.emplace());
}
template <class T>
void read(Words& in, std::vector<T>& rest) {
    while (!in.atEnd()) read(in, rest.emplace_back());
}

struct Command {
    Words in;
    PlayerId playerId = kNone; ///< Whom the command is about, if anybody.
    Player* player = nullptr;  ///< Set for a handler that takes one.
    std::string answer = "ok";
    bool pending = false; ///< Set to be run again, and answered, once more bytes have arrived.

    void say(const std::string& word) { answer += ' ' + word; }
    void say(std::int64_t number) { say(std::to_string(number)); }
    void fail(const std::string& why) { answer = "error " + why; }
    /// The player's connection, else the newest open one. Without any, the command fails and this is null.
    Connection* connection();
};

/// Registers a command; `usage` is its name and its arguments, as in "item ID AMOUNT". A handler that takes a Player
/// acts on the current one or, while there is none, on the next to sign in, before the login record is written.
void command(const std::string& usage, Action<Command> handler);
/// Registers a command that leaves the saved state alone, so that nothing is saved after it and it is never put off.
void query(const std::string& usage, Action<Command> handler);

namespace control {

/// The answer to a line, or nothing when the line must be offered again after more bytes have arrived.
std::optional<std::string> execute(const std::string& line);
/// Makes `player` the one that commands act on.
void select(const Player& player);
/// Runs the commands that waited for a login.
void runPutOff(Player& player);

} // namespace control
} // namespace standin
