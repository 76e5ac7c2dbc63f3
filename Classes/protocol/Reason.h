#pragma once

#include <cstdint>

/// Why a request failed. The server uses few codes for many things, so the exact meaning depends on the message.
enum class Reason : int32_t {
    None = 0,              ///< No failure, or a download that the client itself could not use.
    Unknown = 20004,       ///< Also a reply that was cut short. The main layer reports it; no screen sees it.
    ListOutdated = 20005,  ///< The resource list; the new one follows.
    NotForLeader = 20006,  ///< A rally slot cannot be unlocked for the rally's leader.
    LairGone = 20007,      ///< The lair no longer exists.
    Full = 20008,          ///< A queue is full, a name or place is taken, or it has been asked for already.
    NotFound = 20009,      ///< An account, code, player, alliance, order, event or troop.
    WrongState = 20010,    ///< A wrong password, a cool-down, or something that does not apply just now.
    Limit = 20011,         ///< A list, level or server is at its maximum; a download must wait.
    NotEnough = 20013,     ///< Resources, items or points. The current values usually follow.
    NotAllowed = 20014,    ///< Out of range or used up for today; a client that is too old.
    AlreadyDone = 20019,   ///< Claimed before, or about something that has changed meanwhile.
    Busy = 20023,          ///< The login is queued; the gear is being worn.
    NoRight = 20025,       ///< A blocked account, a missing prerequisite or a missing rank in the alliance.
    GiftCodeInUse = 20028, ///< Someone is redeeming the code at this moment.
};
