#pragma once
/// What a player owns, pays and receives. A "code" is a status code or an item id.

#include "standin/core/Tables.h"
#include "standin/core/Wire.h"
#include "standin/state/Player.h"

namespace standin {

struct Cost {
    int code;
    Amount amount;
};
using Costs = std::vector<Cost>;

/// The `cost` children of a definition, for `times` units.
Costs costsOf(const Element& definition, Amount times = 1);
/// The reward elements among the children of a definition.
Rewards rewardsOf(const Element& definition, std::string_view childName = "reward");
/// A resource or an item, as the code says.
Reward rewardOf(int code, Amount amount);

Amount amountOf(const Player& player, int code);
inline bool has(const Player& player, int code, Amount amount) {
    return amountOf(player, code) >= amount;
}
bool canPay(const Player& player, const Costs& costs);
/// Changes an amount, never below 0. The caller tells the client.
void add(Player& player, int code, Amount delta);
/// Pays if the player has enough. The caller tells the client.
bool spend(Player& player, int code, Amount amount);
/// Sets an amount and, when that changed it, pushes it. For badges and whatever else no reply carries.
void setAndPush(Player& player, int code, Amount amount);
/// For a badge that is counted afresh after every change: pushes a new count, and leaves what a test set until then.
void setBadge(Player& player, int code, Amount count);

/// Which of the hero's six slots a gear of the table goes into.
int gearSlot(const Element& gear);
Gear& addGear(Player& player, int gearId, int quality = 1, int rune = kNone);

/// A notice group in the making: each method changes the player and notes the change for the client.
class Notices {
public:
    explicit Notices(Player& player) : m_player(player) {}

    Notices& add(int code, Amount delta);
    /// Notes the current value without changing it.
    Notices& mention(int code) { return add(code, 0); }
    /// Notes food, silver, ore and militia, which makes the client count production from now on.
    Notices& mentionResources();
    Notices& pay(const Costs& costs);
    /// Hero experience has no notice and is pushed.
    Notices& give(const Reward& reward);
    Notices& give(const Rewards& rewards);
    /// Replaces a running effect of another strength and prolongs one of the same.
    Notices& startEffect(const std::string& name, int param, Millis duration);

    void write(Writer& out) const { out.count(m_count).raw(m_notices.bytes()); }
    void push() const;

private:
    enum class Kind { Resource, Item, Craft, Effect, Gear };
    Writer& begin(Kind kind);

    Player& m_player;
    Writer m_notices;
    std::size_t m_count = 0;
};

/// Gives the rewards and writes the reward list and the notice group that so many replies consist of.
void grant(Writer& out, Player& player, const Rewards& rewards);

} // namespace standin
