/*
 * Reads costs and rewards out of table definitions and applies them to a player. add() and spend()
 * change the amounts silently, while Notices goes through the same add() and also collects what
 * the client has to be told. The collected group is then either written into a reply with write()
 * or sent by itself with push(). Neither empties it, so using both would tell the client twice.
 */
#include "standin/rules/Goods.h"

#include "standin/core/Clock.h"
#include "standin/core/Server.h"
#include "standin/rules/Hooks.h"
#include "standin/rules/Players.h"
#include "standin/rules/Records.h"
#include "standin/state/State.h"

#include <algorithm>
#include <utility>

namespace standin {
namespace {

int codeOf(const Element& element) {
    return element.text("type") == "item" ? element.integer("item_id") : status::fromName(element.text("status"));
}

} // namespace

Costs costsOf(const Element& definition, Amount times) {
    Costs costs;
    for (const Element* cost : definition.all("cost")) costs.push_back({codeOf(*cost), cost->number("amount") * times});
    return costs;
}

Rewards rewardsOf(const Element& definition, std::string_view childName) {
    Rewards rewards;
    for (const Element* reward : definition.all(childName)) {
        // For gear, the reward's amount field carries the quality, and Notices::give() reads it
        // back as such. The other kinds carry a real amount there.
        const std::string& type = reward->text("type");
        if (type == "gear")
            rewards.push_back({Reward::Kind::Gear, reward->integer("gear_id"), reward->number("quality"),
                               reward->integer("rune_id")});
        else if (type == "gear_craft")
            rewards.push_back({Reward::Kind::Craft, reward->integer("gear_craft_id"), reward->number("amount")});
        else
            rewards.push_back(rewardOf(codeOf(*reward), reward->number("amount")));
    }
    return rewards;
}

Reward rewardOf(int code, Amount amount) {
    return {status::isItem(code) ? Reward::Kind::Item : Reward::Kind::Resource, code, amount};
}

Amount amountOf(const Player& player, int code) {
    // These values live outside the player's amounts, so reading them through the map would miss
    // them. Without an alliance module the level is 0.
    switch (code) {
    case status::Exp: return player.hero.exp;
    case status::PlayerLevel: return player.hero.level;
    case status::AllianceId: return player.allianceId;
    case status::AllianceLevel: return hooks().allianceLevel ? hooks().allianceLevel(player) : 0;
    default: return valueOf(player.amounts, code);
    }
}

bool canPay(const Player& player, const Costs& costs) {
    return std::ranges::all_of(costs, [&](const Cost& cost) { return has(player, cost.code, cost.amount); });
}

// Taking 50 from 30 leaves 0. The alliance id is changed by a difference too: going from 7 to 12
// means a delta of 5. A zero delta returns early and creates no entry, which mention() builds on.
void add(Player& player, int code, Amount delta) {
    if (delta == 0) return;
    if (code == status::Exp)
        addHeroExp(player, delta);
    else if (code == status::AllianceId)
        player.allianceId += delta;
    else
        player.amounts[code] = std::max<Amount>(0, player.amounts[code] + delta);
}

bool spend(Player& player, int code, Amount amount) {
    if (!has(player, code, amount)) return false;
    add(player, code, -amount);
    return true;
}

void setAndPush(Player& player, int code, Amount amount) {
    if (const Amount delta = amount - amountOf(player, code)) Notices(player).add(code, delta).push();
}

void setBadge(Player& player, int code, Amount count) {
    // The new count is compared with the last count, not with the amount. If both were 2 and the
    // amount was then set to 9, counting 2 again leaves the 9, while counting 3 pushes a delta of
    // -6.
    if (std::exchange(player.badges[code], count) != count) setAndPush(player, code, count);
}

int gearSlot(const Element& gear) {
    static constexpr std::string_view kTypes[] = {"weapon", "armor", "helmet", "boot", "necklace", "ring"};
    // The slot is the position in the list, from 0 for a weapon to 5 for a ring. An unlisted type
    // gives 6, which is no slot.
    return static_cast<int>(std::ranges::find(kTypes, gear.text("type")) - kTypes);
}

Gear& addGear(Player& player, int gearId, int quality, int rune) {
    Gear& gear = player.gears.emplace_back();
    gear.id = newId();
    gear.gearId = gearId;
    gear.quality = quality;
    gear.rune = rune;
    return gear;
}

// Each notice has to start here, or the count written before the group would not match its
// contents.
Writer& Notices::begin(Kind kind) {
    ++m_count;
    return m_notices.i32(kind);
}

Notices& Notices::add(int code, Amount delta) {
    // The change comes first because the notice also reports the player's state after it.
    // Experience adds nothing to the group, so a group made of experience alone stays empty.
    standin::add(m_player, code, delta);
    if (code == status::Exp)
        pushHeroProgress(m_player);
    else if (status::isItem(code))
        writeItem(begin(Kind::Item).i32(delta), m_player, code);
    else
        writeStatus(begin(Kind::Resource).i64(delta), m_player, code);
    return *this;
}

Notices& Notices::mentionResources() {
    return mention(status::Food).mention(status::Silver).mention(status::Ore).mention(status::Militia);
}

Notices& Notices::pay(const Costs& costs) {
    // Nothing is checked here and add() stops at 0, so whether the player can afford the costs has
    // to be settled beforehand, for instance with canPay().
    for (const Cost& cost : costs) add(cost.code, -cost.amount);
    return *this;
}

Notices& Notices::give(const Reward& reward) {
    if (reward.kind == Reward::Kind::Gear) {
        writeGear(begin(Kind::Gear), addGear(m_player, reward.id, static_cast<int>(reward.amount), reward.rune));
    } else if (reward.kind == Reward::Kind::Craft) {
        const int amount = m_player.crafts[reward.id] += static_cast<int>(reward.amount);
        begin(Kind::Craft).i32(reward.amount).i32(reward.id).i32(reward.id).i32(amount);
    } else {
        add(reward.id, reward.amount);
    }
    return *this;
}

Notices& Notices::give(const Rewards& rewards) {
    for (const Reward& reward : rewards) give(reward);
    return *this;
}

Notices& Notices::startEffect(const std::string& name, int param, Millis duration) {
    TimedEffect& timed = m_player.effects[name];
    // With 60 seconds left, another 30 of the same strength end 90 seconds from now, and 30 of a
    // different strength end after 30. An effect that has run out counts from now, not from its
    // old end.
    timed = {param, std::max(now(), timed.param == param ? timed.end : 0) + duration};
    writeEffect(begin(Kind::Effect), name, timed);
    return *this;
}

void Notices::push() const {
    if (m_count == 0) return;
    Writer body;
    write(body);
    standin::push(m_player, Push::Notices, body);
}

void grant(Writer& out, Player& player, const Rewards& rewards) {
    writeRewards(out, rewards);
    Notices(player).give(rewards).write(out);
}

} // namespace standin
