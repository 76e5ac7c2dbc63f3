#pragma once
/// What a reward is, apart from how much of it there is. Lairs and levels list their drops in this form.

#include "data/player/Reward.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RewardKey {
    RewardType type;
    /// A status code, an item id or a gear craft id.
    int id;

    /// None for gear, of which every piece is its own, and for an unknown item.
    static std::optional<RewardKey> of(const Reward& reward);
    /// The ids in a comma-separated list of status names or numbers, by the type; -1 for a piece that is neither.
    static std::vector<int> parseIds(RewardType type, std::string_view list);

    /// Null for a type that has no amount.
    Ref<Reward> createReward(int64_t amount) const;
    std::string getName() const;

    bool operator==(const RewardKey&) const = default;
};
