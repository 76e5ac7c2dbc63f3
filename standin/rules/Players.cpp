/*
 * Holds the rules for a player's state: production, recovery, effects, power, hero levels and the
 * making of new cities. State is brought up to date lazily: the lookups pass each player they
 * return through settled(), which works out what has happened since the last time. Production and
 * limits are drawn from effect(), which adds up the bonuses of all sources at each call. New
 * players get a starter stock, and rivals are then grown to a given level and do not change with
 * time.
 */
#include "standin/rules/Players.h"

#include "standin/core/Clock.h"
#include "standin/rules/Goods.h"
#include "standin/rules/Hooks.h"
#include "standin/rules/Trades.h"
#include "standin/rules/Troops.h"
#include "standin/state/State.h"

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

// A null source counts as no effect, so callers can pass the result of a lookup straight in.
Amount sumEffects(const Element* source, std::string_view name) {
    Amount sum = 0;
    if (!source) return sum;
    for (const Element& child : source->children)
        if (child.name == "effect" && child.text("type") == name) sum += child.number("param");
    return sum;
}

// Only the entry of the current level counts, not those below it: level 3 reads the entry at index
// 2. A table's level entries therefore hold totals, not increases.
Amount sumLevels(const Element& table, const std::string& kind, const std::map<int, int>& levels,
                 std::string_view name) {
    Amount sum = 0;
    for (const auto& [id, level] : levels)
        if (const Element* subject = table.find(kind, id))
            sum += sumEffects(subject->at(kind + "_level", level - 1), name);
    return sum;
}

// Each band pays its own rate for the levels inside it. With thresholds 5 and 10 and rates 2 and
// 3, level 7 gives 5 * 2 + 2 * 3 = 16. Thresholds are running totals and must ascend.
Amount skillEffect(const Element* skill, int level, std::string_view name) {
    if (!skill || skill->text("effect_type") != name) return 0;
    Amount sum = 0;
    Amount counted = 0;
    int band = 0;
    for (const Amount threshold : skill->numbers("level_threshold")) {
        const Amount reached = std::min<Amount>(level, threshold);
        sum += (reached - counted) * skill->numberAt("level_param", band++);
        counted = reached;
    }
    return sum;
}

Amount gearEffect(const Gear& gear, std::string_view name) {
    const Element* definition = tables::gear(gear.gearId);
    if (!gear.worn || !definition) return 0;
    Amount sum = 0;
    // Quality runs from 1, so there is one step fewer than qualities. The lower bound of 1 avoids
    // a division by zero.
    const Amount steps = std::max<Amount>(1, tables::gears().number("quality_max") - 1);
    for (const Element& range : definition->children) {
        if (range.text("effect_type") != name) continue;
        const Amount least = range.number("param_min");
        // Quality 1 gives the least value and the highest quality the greatest. With 5 qualities
        // and a range of 10 to 30, quality 3 gives 10 + 2 * 20 / 4 = 20.
        sum += least + (gear.quality - 1) * (range.number("param_max") - least) / steps;
    }
    for (const auto& [slot, itemId] : gear.gems)
        if (const Element* gem = tables::item(itemId); gem && gem->text("param") == name)
            sum += gem->number("sub_param");
    return sum;
}

// Requirements are increases over the level before: with 100 and 200, the second level needs 300
// prestige. Null below the first level.
const Element* prestigeLevelOf(const Player& player) {
    const Element* reached = nullptr;
    Amount needed = 0;
    for (const Element* level : tables::prison().all("prestige_level")) {
        needed += level->number("prestige_requirement");
        if (needed <= amountOf(player, status::Prestige)) reached = level;
    }
    return reached;
}

Amount boostOf(const Player& player, const std::string& name) {
    return valueOf(player.effects, name).param;
}

Amount upkeepPerHour(const Player& player) {
    Amount upkeep = 0;
    // Troops on a march eat too, and traps eat nothing.
    for (const auto& [id, troop] : player.troops)
        if (const Element* kind = tables::troop(id); kind && !isTrap(*kind))
            upkeep += (Amount{troop.amount} + troop.dispatched) * kind->number("upkeep");
    // The lasting reduction counts twice, as it does in the client's counter.
    const Amount reduction = effect(player, "food_upkeep");
    // effect() already contains the timed boost. With a lasting 10 and a timed 20, the inner bonus
    // is 20 - 30 = -10 and the outer one -30.
    return withBonus(withBonus(upkeep, boostOf(player, "food_upkeep") - reduction), -reduction);
}

// Effects are taken as constant over the whole span, so the caller must split the time where one
// ends.
void produce(Player& player, Millis elapsed) {
    for (const Trade& trade : kTrades) {
        Amount perHour =
            valueOf(player.workers, trade.building) * tables::buildings().number(trade.rate) / trade.rateHours;
        // A timed boost raises the final production, not the base.
        const Amount boost = boostOf(player, trade.bonus);
        // The boost is part of effect() and is taken out of the first bonus so that it does not
        // count twice: a lasting 10 and a timed 25 apply as 10, then 25 on the result.
        if (perHour != 0) perHour = withBonus(withBonus(perHour, effect(player, trade.bonus) - boost), boost);
        // Upkeep comes off after the bonuses, so they do not enlarge it, and the food rate may
        // become negative.
        if (trade.resource == status::Food) perHour -= upkeepPerHour(player);
        if (perHour == 0) continue;

        const Amount made = player.fractions[trade.resource] + perHour * elapsed;
        // The remainder is carried over, or frequent settling would round small gains away. At 100
        // per hour, 30 seconds make no whole unit, but the next 30 bring the sum to 1 with the
        // rest kept. For a loss the remainder is negative and carries over in the same way.
        player.fractions[trade.resource] = made % kHour;
        // A stock above its capacity does not grow, but is not cut either.
        Amount& stock = player.amounts[trade.resource];
        // With a capacity of 1000 and a stock of 1200, a gain of 50 leaves 1200 and a loss of 50
        // leaves 1150. Food stops at 0.
        stock = std::clamp<Amount>(stock + made / kHour, 0, std::max(stock, effect(player, trade.capacity)));
    }
}

// `since` moves on by whole periods only, so the started one is not lost: after 25 minutes with a
// period of 10, two points are added and 5 minutes remain. At the maximum it follows the clock, so
// no time is saved up while full. A period of 0 or less adds nothing.
void recover(Amount& amount, Millis& since, Amount maximum, Millis period) {
    if (period > 0 && amount < maximum) {
        const Amount points = (now() - since) / period;
        amount = std::min(maximum, amount + points);
        since += points * period;
    }
    if (amount >= maximum) since = now();
}

// Brings a player up to now and returns him. A second call at the same time does nothing, so
// lookups can call it freely.
Player* settled(Player& player) {
    // Rivals are scenery: they neither starve nor grow.
    if (player.isRival()) player.settledAt = now();
    if (player.settledAt >= now() && !player.isRival()) return &player;
    // The day is compared before settledAt moves on, as afterwards the change of day could no
    // longer be seen.
    if (player.settledAt / kDay != today()) {
        player.purchasesToday.clear();
        player.campaign.clearsToday.clear();
    }
    const auto dropEndedEffects = [&] {
        std::erase_if(player.effects, [&](const auto& entry) { return entry.second.end <= player.settledAt; });
    };
    // Time is cut at the end of each effect. If a boost ends after 20 minutes of an hour, 20
    // minutes are produced with it and 40 without. Ended effects are dropped before each step, so
    // `until` lies after settledAt and the loop moves forward.
    for (dropEndedEffects(); player.settledAt < now(); dropEndedEffects()) {
        Millis until = now();
        for (const auto& [name, timed] : player.effects) until = std::min(until, timed.end);
        produce(player, until - player.settledAt);
        player.settledAt = until;
    }
    if (player.isRival()) return &player;

    const Element& game = tables::game();
    recover(player.amounts[status::Energy], player.energySince, game.number("energy_max"),
            game.number("energy_restore_duration"));
    // A speed effect shortens the period between points. The effects that hold now are used for
    // the whole time since the last point.
    recover(player.amounts[status::Stamina], player.staminaSince,
            game.number("stamina_max") + effect(player, "stamina_max"),
            withBonus(game.number("stamina_recover_duration"), -effect(player, "stamina_recover_speed")));
    return &player;
}

/// Cities settle around one spot, so that everybody has neighbours.
void placeCity(Player& player) {
    const int size = std::max(1, tables::game().integer("world_map_size"));
    player.row = player.column = kNone;
    // One random spot is tried per round, in a square that widens each time and is cut off at the
    // map's edge. If no try hits a vacant cell, the city keeps kNone as its place.
    for (int reach = 2; reach < 2 * size && player.row == kNone; ++reach) {
        const int row = std::clamp(size / 2 + 5 + roll(2 * reach + 1) - reach, 0, size - 1);
        const int column = std::clamp(size / 2 + 5 + roll(2 * reach + 1) - reach, 0, size - 1);
        if (hooks().isVacant(row, column)) player.moveTo({row, column});
    }
}

void giveStarterStock(Player& player) {
    const Element& game = tables::game();
    // This replaces all amounts, so anything given earlier would be lost.
    player.amounts = {{status::Gold, 300},
                      {status::Food, 2000},
                      {status::Silver, 2000},
                      {status::Ore, 2000},
                      {status::Militia, 100},
                      {status::Energy, game.number("energy_max")},
                      {status::Stamina, game.number("stamina_max")},
                      {status::TroopSize, 100},
                      {item::CasinoChip, 10 * game.numberAt("blackjack_multipliers", 0)},
                      {item::CheatingCard, 5},
                      {item::AutoRunTicket, 3}};
    if (const auto speedUps = tables::itemsOfType("time"); !speedUps.empty()) player.amounts[speedUps[0]->id] = 5;
    for (const Element* troop : tables::troops().all("troop"))
        if (isUnlocked(player, *troop) && !isTrap(*troop)) player.troops[troop->id].amount = 20;
}

/// Leaves a few workers free.
void employWorkers(Player& player) {
    // The divisor has one share more than there are trades: with 4 trades and 100 workers, each
    // gets at most 20 and at least 20 stay free. A trade takes no more than two thirds of its own
    // limit.
    const Amount share = effect(player, "worker_max") / (std::ssize(kTrades) + 1);
    for (const Trade& trade : kTrades) {
        player.workers[trade.building] = static_cast<int>(std::min(share, effect(player, trade.workerLimit) * 2 / 3));
        Amount& stock = player.amounts[trade.resource];
        // Fills up to three quarters of the capacity, but does not lower a stock that has more.
        stock = std::max(stock, effect(player, trade.capacity) * 3 / 4);
    }
}

} // namespace

// Finding a player also settles him, so stocks may change in this call. Null for an unknown id.
Player* findPlayer(PlayerId id) {
    const auto found = state().players.find(id);
    return found == state().players.end() ? nullptr : settled(found->second);
}

Player* findPlayerByNickname(std::string_view nickname) {
    for (auto& [id, player] : state().players)
        if (player.nickname == nickname) return settled(player);
    return nullptr;
}

std::vector<Player*> allPlayers() {
    std::vector<Player*> players;
    for (auto& [id, player] : state().players) players.push_back(settled(player));
    return players;
}

// Unlike areAllies(), this leaves out the player himself. Without an alliance the list is empty.
std::vector<Player*> alliesOf(const Player& player) {
    std::vector<Player*> allies;
    for (auto& [id, other] : state().players)
        if (id != player.id && player.allianceId != kNone && other.allianceId == player.allianceId)
            allies.push_back(settled(other));
    return allies;
}

Player& createPlayer(const std::string& nickname) {
    const PlayerId id = newId();
    Player& player = state().players[id];
    player.id = id;
    player.nickname = nickname.empty() ? "Lord" + std::to_string(id) : nickname;
    // The clocks must start now; from zero, the first settling would pay out production for all
    // the time before.
    player.settledAt = player.energySince = player.staminaSince = now();
    player.casino.chipsSince = now() - kHour;
    player.buildings[building::Stronghold] = 1;
    setHeroLevel(player, 1);
    placeCity(player);
    giveStarterStock(player);
    return player;
}

// At level 8 the Stronghold gets level 8, other buildings 7 and researches 2, each within its
// table. Buildings that unlock above the level are left as they are.
void growCity(Player& player, int level) {
    for (const Element* building : tables::buildings().all("building")) {
        const int highest = static_cast<int>(building->all("building_level").size());
        const int wanted = building->id == building::Stronghold ? level : std::max(1, level - 1);
        if (building->number("unlock_level") <= level) player.buildings[building->id] = std::min(highest, wanted);
    }
    // Researches that unlock troops are left, so that there is still a locked troop to see.
    for (const Element* research : tables::researches().all("research")) {
        const std::vector<const Element*> levels = research->all("research_level");
        // Stays at least one level below the top, so a research with a single level is skipped.
        if (levels.size() > 1 && sumEffects(levels[0], "troop_unlock") == 0)
            player.researches[research->id] = std::min(level / 4, static_cast<int>(levels.size()) - 1);
    }
    setHeroLevel(player, level);
    // Has to follow the buildings and researches, because the worker limits and capacities are
    // read from their effects.
    employWorkers(player);
    for (const Element* troop : tables::troops().all("troop"))
        if (isUnlocked(player, *troop)) player.troops[troop->id].amount = (isTrap(*troop) ? 5 : 100) * level;
}

// A player who already has the name is returned unchanged, whatever the level asked for.
Player& rivalNamed(const std::string& nickname, int level) {
    if (Player* known = findPlayerByNickname(nickname)) return *known;
    Player& rival = createPlayer(nickname);
    rival.hero.portrait = roll(tables::game().number("portrait_id_max"));
    growCity(rival, level);
    return rival;
}

// Timed boosts are included; a caller that needs the lasting part alone subtracts boostOf(), as
// produce() does.
Amount effect(const Player& player, std::string_view name) {
    Amount sum = sumLevels(tables::buildings(), "building", player.buildings, name)
                 + sumLevels(tables::researches(), "research", player.researches, name)
                 + sumEffects(vipOf(player), name) + sumEffects(prestigeLevelOf(player), name)
                 + sumEffects(tables::file("wonder_params.xml").find("wonder_title", player.wonderTitle), name)
                 + boostOf(player, std::string(name));
    for (const auto& [id, level] : player.hero.skills)
        sum += skillEffect(tables::file("hero_skill.xml").find("hero_skill", id), level, name);
    for (const Gear& gear : player.gears) sum += gearEffect(gear, name);
    return sum;
}

// Thresholds are totals here, not increases as for prestige. The last match wins, so the table has
// to ascend.
const Element* vipOf(const Player& player) {
    const Element* reached = nullptr;
    for (const Element* vip : tables::file("vips.xml").all("vip"))
        if (vip->number("gold_charged") <= player.goldCharged) reached = vip;
    return reached;
}

Amount powerOf(const Player& player) {
    const Element& game = tables::game();
    Amount troopScore = 0;
    for (const auto& [id, troop] : player.troops)
        if (const Element* kind = tables::troop(id))
            troopScore += (Amount{troop.amount} + troop.dispatched + troop.wounded) * kind->number("score");

    // The root flattens large armies: a score of 10000 adds 100, and 40000 adds 200. Troops away
    // and wounded are in the score.
    auto power = static_cast<Amount>(std::sqrt(static_cast<double>(troopScore)));
    for (const auto& [id, level] : player.buildings) power += level * game.number("power_building_level_factor");
    for (const auto& [id, level] : player.researches) power += level * game.number("power_research_factor");
    // Spent points are added back to the free ones, so learning a skill does not change this part
    // of the power.
    Amount skillPoints = player.hero.skillPoints;
    for (const auto& [id, level] : player.hero.skills) skillPoints += level;
    power += skillPoints * game.number("power_skill_point_factor");
    for (const Gear& gear : player.gears)
        if (const Element* kind = tables::gear(gear.gearId); kind && gear.worn)
            power += kind->number("level")
                     * (game.number("power_gear_factor_a") + gear.quality * game.number("power_gear_factor_b"))
                     / std::max<Amount>(1, game.number("power_gear_factor_c"));
    return power;
}

Amount marchSize(const Player& player) {
    // The ratio applies to the sum of base and flat bonus. The penalty for a captured hero then
    // applies to that result.
    const Amount size = withBonus(amountOf(player, status::TroopSize) + effect(player, "troop_size"),
                                  effect(player, "troop_size_ratio"));
    return player.hero.captured() ? withBonus(size, -tables::prison().number("captured_troop_size_ratio_penalty"))
                                  : size;
}

// The captor is noted on the prisoner's hero, so all players are searched. They are read without
// being settled.
int prisonerCount(const Player& player) {
    return static_cast<int>(std::ranges::count_if(
        state().players, [&](const auto& entry) { return entry.second.hero.captor == player.id; }));
}

std::string allianceNameOf(const Player& player) {
    return hooks().allianceName ? hooks().allianceName(player) : "";
}

void addHeroExp(Player& player, Amount exp) {
    const std::vector<Amount> needed = tables::game().numbers("hero_exp_max");
    Hero& hero = player.hero;
    hero.exp += exp;
    // A large gain can raise several levels, each paid from the experience: needs of 100 and 200
    // take 320 down to 20.
    while (hero.level < std::ssize(needed) && hero.exp >= needed[hero.level - 1]) {
        hero.exp -= needed[hero.level - 1];
        setHeroLevel(player, hero.level + 1);
    }
}

// Free points are worked out anew instead of being added to. With 3, 2 and 2 points for the first
// levels, level 3 gives 7, and skills with 4 levels in all leave 3. Points do not fall below 0 if
// the skills cost more than the level gives.
void setHeroLevel(Player& player, int level) {
    const std::vector<Amount> points = tables::game().numbers("hero_skill_point_per_level");
    const int highest = static_cast<int>(std::min(points.size(), tables::game().numbers("hero_exp_max").size()));
    Hero& hero = player.hero;
    hero.level = std::max(1, std::min(level, highest));
    hero.skillPoints = 0;
    // The level is at least 1 even if the tables are empty, so the bound by `highest` keeps the
    // index inside the list.
    for (int index = 0; index < std::min(hero.level, highest); ++index)
        hero.skillPoints += static_cast<int>(points[index]);
    for (const auto& [id, skillLevel] : hero.skills) hero.skillPoints = std::max(0, hero.skillPoints - skillLevel);
}

// The total is raised before the hook runs, so the hook sees the new sum.
void recordDeed(Player& player, const std::string& deed, Amount amount) {
    player.deeds[deed] += amount;
    hooks().deed(player, deed, amount);
}

} // namespace standin
