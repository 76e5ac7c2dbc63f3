#pragma once
/// The whole world: what the state file holds. The game servers have separate accounts and share everything else.

#include "standin/state/Player.h"

namespace standin {

struct Alarm {
    Millis at = 0;
    std::string name;
    std::int64_t subject = 0;
    std::int64_t detail = 0;
    SAVED_FIELDS(at, name, subject, detail)
};

struct State {
    Millis time = 0;
    std::vector<Alarm> alarms; ///< Earliest first.
    int lastId = 1000;
    std::map<PlayerId, Player> players;
    std::vector<std::string> receipts;
    std::map<AllianceId, Alliance> alliances;
    std::map<std::string, std::vector<ChatLine>> chat; ///< By room, oldest first.
    std::uint32_t mapSeed = 0;
    std::map<int, Site> sites; ///< Where the map differs from what its seed makes.
    Wonder wonder;
    SAVED_FIELDS(time, alarms, lastId, players, receipts, alliances, chat, mapSeed, sites, wonder)
};

inline State& state() {
    static State s_state;
    return s_state;
}

/// One series for players, orders, gear and all else, so that an id of the wrong kind never matches.
inline int newId() {
    return ++state().lastId;
}

} // namespace standin
