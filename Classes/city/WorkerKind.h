#pragma once

#include "data/city/BuildingId.h"

#include <array>
#include <cstdint>
#include <string>

class Player;

/// One of the four jobs that workers do, and the signed-in player's figures for it.
struct WorkerKind {
    /// Farmers, miners, merchants and officers.
    static const std::array<WorkerKind, 4>& all();
    /// The building must be one that has workers.
    static const WorkerKind& of(BuildingId building);

    int getCount() const;
    int getMax() const;
    /// How many idle workers could take up this job now; never negative.
    int getAssignable() const;
    /// "Farmer:3/10", with `extra` more at work.
    std::string getCountText(int extra = 0) const;
    /// An hour's yield without bonuses, with `extra` more at work.
    int64_t getProduction(int extra = 0) const;

    BuildingId building;
    const char* icon;
    int product; ///< a status code
    int (Player::*count)() const;
    void (Player::*setCount)(int);
    int (Player::*max)();
    int64_t (Player::*production)() const;
};
