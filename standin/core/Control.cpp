/*
 * Splits a line into words, finds the command registered under its name and runs it, for a player
 * if the handler takes one. Action reads the parameters from the Words and calls the handler only
 * if all were good. A state-changing command without its player waits in s_putOff until runPutOff
 * supplies one.
 */
#include "standin/core/Control.h"

#include "standin/core/Server.h"
#include "standin/core/Text.h"
#include "standin/rules/Players.h"

#include <map>
#include <utility>

namespace standin {
namespace {

struct Entry {
    std::string usage;
    Action<Command> handler;
    bool changesState;
};

std::map<std::string, Entry> s_commands;
// The pointers stay valid while commands are added, because a map does not move its entries. The
// Words are copies that have already been read past the command's name.
std::vector<std::pair<const Entry*, Words>> s_putOff;
PlayerId s_current = kNone;

// The key is the usage up to its first blank: "item ID AMOUNT" is stored under "item". A second
// registration of a name replaces the first.
void add(const std::string& usage, Action<Command> handler, bool changesState) {
    s_commands[usage.substr(0, usage.find(' '))] = {usage, std::move(handler), changesState};
}

void run(const Entry& entry, Command& command) {
    entry.handler.run(command);
    if (command.in.bad()) command.fail("usage: " + entry.usage);
}

// A word that reads as a number is tried only as an id, never as a nickname.
Player* playerNamed(const std::string& word) {
    const std::optional<PlayerId> id = toNumber(word);
    return id ? findPlayer(*id) : findPlayerByNickname(word);
}

std::string listCommands() {
    std::string answer = "ok";
    for (const auto& [name, entry] : s_commands) answer += ' ' + entry.usage + ';';
    return answer;
}

} // namespace

// The line `say "a b" c` gives three words: say, a b and c. A pair of quotes with nothing inside
// gives an empty word, since the opening quote already starts one.
Words::Words(std::string_view line) {
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const bool blank = line[i] == ' ' && !quoted;
        if (!blank && !inWord) m_words.emplace_back();
        inWord = !blank;
        if (line[i] == '"')
            quoted = !quoted;
        else if (!blank)
            m_words.back() += line[quoted && line[i] == '\\' && i + 1 < line.size() ? ++i : i];
    }
}

// Reading past the end yields an empty word and a lasting bad mark, so several reads can run in a
// row and be checked once afterwards.
std::string Words::next() {
    if (!atEnd()) return m_words[m_next++];
    setBad();
    return {};
}

void read(Words& in, std::int64_t& value) {
    const std::optional<std::int64_t> number = toNumber(in.next());
    if (!number) in.setBad();
    value = number.value_or(0);
}

void read(Words& in, int& value) {
    std::int64_t wide = 0;
    read(in, wide);
    // A number such as 3000000000 fits the wide type but not an int, and is refused instead of
    // wrapping round.
    if (!std::in_range<int>(wide)) in.setBad();
    value = static_cast<int>(wide);
}

void read(Words& in, std::string& value) {
    value = in.next();
}

void read(Words& in, Hex& value) {
    const std::optional<std::string> bytes = fromHex(in.next());
    if (!bytes) in.setBad();
    value.bytes = bytes.value_or("");
}

// The player's own connection ends the search at once; otherwise the last usable one wins, which
// is the newest as long as the list runs from oldest to newest.
Connection* Command::connection() {
    Connection* newest = nullptr;
    for (Connection& candidate : server::connections()) {
        if (!candidate.open || candidate.service == Service::Payment) continue;
        if (playerId != kNone && candidate.playerId == playerId) return &candidate;
        newest = &candidate;
    }
    if (!newest) fail("nobody is connected");
    return newest;
}

void command(const std::string& usage, Action<Command> handler) {
    add(usage, std::move(handler), true);
}

void query(const std::string& usage, Action<Command> handler) {
    add(usage, std::move(handler), false);
}

std::optional<std::string> control::execute(const std::string& line) {
    Command command{Words(line), s_current};
    std::string name = command.in.next();
    // The prefixes have a fixed order, as in "quietly as 12 item 100 5". "next" drops the current
    // player, so that a command that needs one waits for the next login.
    const bool quietly = name == "quietly";
    if (quietly) name = command.in.next();
    if (name == "next" || name == "as") {
        const Player* named = name == "as" ? playerNamed(command.in.next()) : nullptr;
        if (name == "as" && !named) return "error no such player";
        command.playerId = named ? named->id : kNone;
        name = command.in.next();
    }

    if (name == "help") return listCommands();
    const auto found = s_commands.find(name);
    if (found == s_commands.end()) return "error unknown command; try help";
    const Entry& entry = found->second;

    if (entry.handler.needsPlayer) command.player = findPlayer(command.playerId);
    if (entry.handler.needsPlayer && !command.player) {
        if (!entry.changesState) return "error nobody has signed in";
        s_putOff.emplace_back(&entry, command.in);
        return "ok later";
    }
    run(entry, command);
    // Leaves before the pushes are cleared and the state committed, because the same line will be
    // run again from its start.
    if (command.pending) return std::nullopt;
    if (quietly)
        for (Connection& connection : server::connections()) connection.pushes.clear();
    if (entry.changesState) server::commit();
    return command.answer;
}

void control::select(const Player& player) {
    s_current = player.id;
}

void control::runPutOff(Player& player) {
    // The list is emptied before the loop, so a command put off meanwhile waits for another login
    // and does not disturb the iteration.
    for (const auto& [entry, words] : std::exchange(s_putOff, {})) {
        Command command{words, player.id, &player};
        run(*entry, command);
        // Whoever sent the command was already told "ok later", so a failure can only be logged.
        // Unlike execute, this does not commit.
        if (command.answer.starts_with("error")) logLine(entry->usage + ": " + command.answer);
    }
}

} // namespace standin
