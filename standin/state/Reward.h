#pragma once
/// Something to be given: a resource, an item, a material or a gear.

#include "standin/core/Codes.h"
#include "standin/state/Fields.h"

#include <vector>

namespace standin {

struct Reward {
    enum class Kind { Resource = 1, Item, Craft, Gear } kind = Kind::Resource;
    int id = kNone;    ///< A status code, or the id of an item, a craft or a gear.
    Amount amount = 0; ///< For a gear, its quality.
    int rune = kNone;
    SAVED_FIELDS(kind, id, amount, rune)
};
using Rewards = std::vector<Reward>;

/// A level run that has been handed out and not yet reported: the most that its report can claim.
struct Run {
    int levelId = kNone;
    Amount exp = 0;
    Rewards drops;
    SAVED_FIELDS(levelId, exp, drops)
};

} // namespace standin
