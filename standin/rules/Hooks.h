#pragma once
/// How a module hears of what happens in another, and answers what only it knows.

#include "standin/core/Codes.h"

#include <functional>
#include <string>
#include <vector>

namespace standin {

class Writer;
struct Element;
struct Player;

template <class... Arguments>
class Signal {
public:
    void add(void (*listener)(Arguments...)) { m_listeners.push_back(listener); }
    void operator()(Arguments... arguments) const {
        for (const auto listener : m_listeners) listener(arguments...);
    }

private:
    std::vector<void (*)(Arguments...)> m_listeners;
};

struct Hooks {
    /// Once, when there was no saved state.
    Signal<> worldCreated;
    /// A person's new account; rivals are not announced.
    Signal<Player&> registered;
    /// Before the login record is written. Pushes made here reach nobody.
    Signal<Player&> signingIn;
    /// The "develop" command: give the player something in each of the module's lists.
    Signal<Player&> developed;
    /// After every request, alarm and command, for each signed-in player.
    Signal<Player&> changed;
    /// After the player has entered an alliance, and after leaving one for any reason.
    Signal<Player&> joinedAlliance;
    Signal<Player&> leftAlliance;
    /// See recordDeed().
    Signal<Player&, const std::string&, Amount> deed;

    // Questions to modules that may be absent; each is asked only when it is set.
    std::function<std::string(const Player&)> allianceName;
    std::function<int(const Player&)> allianceLevel;
    /// Writes an alliance as it stands in a search result or a ranking.
    std::function<void(Writer&, std::int64_t allianceId)> writeAllianceEntry;
    /// Writes a flag and, when it is set, the last line of the player's alliance or kingdom chat.
    std::function<void(Writer&, const Player&, bool alliance)> writeLastChat;
    /// How many troops allies keep in the player's city.
    std::function<Amount(const Player&)> stationedTroops;
    /// Whether a city may be put on a cell.
    std::function<bool(int row, int column)> isVacant;
    /// Puts a treasure on the map and writes its row, its column and the time until it shows.
    std::function<void(Writer&, Player&, const Element& map)> buryTreasure;
    /// An alliance gift item was used.
    std::function<void(Player&, const Element& item)> giveAllianceGift;
};

inline Hooks& hooks() {
    static Hooks s_hooks;
    return s_hooks;
}

} // namespace standin
