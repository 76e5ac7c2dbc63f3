// The label, value and text of every status code.

#include "data/Arithmetic.h"
#include "data/hero/Hero.h"
#include "data/items/Item.h"
#include "data/player/Player.h"
#include "data/settings/Profile.h"
#include "data/text/StringResCache.h"
#include "yk/util/Utils.h"

#include <functional>

namespace {

using Value = std::function<int64_t(Player&)>;

// Decides how `getStatusText` writes a value. It does not affect what `getStatus` returns.
enum class Shown { Plain, PerHour, CostPerHour, Bonus, Reduction };

// The tables fill this by position, so the order of the fields matters. A line that names no style
// is `Plain`.
struct Line {
    int code;
    // A view that owns no text: it must point at something that outlives the line, as the string
    // literals in the tables do.
    std::string_view key;
    // May be empty, for a code that has a key but no amount kept here; `getStatus` then gives 0. A
    // pointer to a member of `Player` fits as it is, because `std::function` calls it on the
    // player passed in and widens an int result.
    Value value;
    Shown shown = Shown::Plain;
};

// Fixes the argument to true, so the rates shown include the running timed effects.
Value withItems(int64_t (Player::*rate)(bool)) {
    return [rate](Player& player) { return (player.*rate)(true); };
}

// Reads the full sum at the moment of display. This can refresh the stocks and drop an expired
// effect, and a combat bonus shows as 0 while the army starves, which is why `Value` takes a
// non-const player.
Value sumOf(EffectType type) {
    return [type](Player& player) { return player.getEffectParamFromAll(type, true); };
}

// Without a current hero the value is 0, so experience and level can be asked for at any time.
Value ofHero(auto getter) {
    return [getter](Player& player) -> int64_t {
        const Hero* hero = player.getCurrentHero();
        return hero ? (hero->*getter)() : 0;
    };
}

/// What the bonus lines of one resource's detail screen have in common.
struct Production {
    EffectType bonus;
    int64_t (Player::*byWorkers)() const;

    /// The hourly amount that one source of bonuses adds.
    Line line(int code, std::string_view key, int64_t (Player::*source)(EffectType) const) const {
        // Copies the whole `Production`, so the stored function does not depend on the lifetime of
        // the object that made it.
        const auto share = [*this, source](Player& player) {
            // A bonus of 150 on 2000 made by the workers is 2000 × 150 / 1000 = 300. Each source
            // is truncated on its own and buildings have no line, so the lines need not add up to
            // the total income.
            return scaled((player.*source)(bonus), (player.*byWorkers)(), kPerMille);
        };
        return {code, key, share, Shown::PerHour};
    }
    // The amount before any bonus, which is the base that every `line` share is taken from.
    Line workers(int code) const { return {code, "worker_production", byWorkers, Shown::PerHour}; }
    Line vip(int code) const { return line(code, "vip_bonus", &Player::getEffectParamFromVIP); }
    Line hero(int code) const { return line(code, "hero_bonus", &Player::getEffectParamFromHero); }
    Line item(int code) const { return line(code, "item_bonus", &Player::getEffectParamFromItem); }
    Line research(int code) const { return line(code, "research_bonus", &Player::getEffectParamFromResearch); }
    // The keys are easily mixed up: the wonder title is labelled "nickname_bonus", while
    // "title_bonus" belongs to the prestige level.
    Line title(int code) const { return line(code, "nickname_bonus", &Player::getEffectParamFromTitle); }
    Line prestige(int code) const { return line(code, "title_bonus", &Player::getEffectParamFromPrestigeLevel); }
};

// These must stand above `kDetails`, which calls their methods while it is being initialized.
constexpr Production kFood{EffectType::FoodProduction, &Player::getFinalFoodWorkerProduction};
constexpr Production kSilver{EffectType::SilverProduction, &Player::getFinalSilverWorkerProduction};
constexpr Production kOre{EffectType::OreProduction, &Player::getFinalOreWorkerProduction};
constexpr Production kMilitia{EffectType::MilitiaProduction, &Player::getFinalMilitiaWorkerProduction};

/// Resources and counters. Their keys are also their names in definition files.
const Line kCounters[] = {
    {Status::Gold, "gold", &Player::getGold},
    {Status::Food, "food", &Player::getFood},
    {Status::Silver, "silver", &Player::getSilver},
    {Status::Ore, "ore", &Player::getOre},
    {Status::Militia, "militia", &Player::getMilitia},
    {Status::Energy, "energy", &Player::getEnergy},
    {Status::TroopSize, "troop_size", &Player::getTroopSize},
    {Status::GearEssence, "gear_essence", &Player::getGearEssence},
    {Status::RuneEssence, "rune_essence", &Player::getRuneEssence},
    {Status::Prestige, "prestige", &Player::getPrestige},
    {Status::Stamina, "stamina", &Player::getStamina},
    {Status::Honor, "honor", &Player::getHonor},
    {Status::GoldDust, "gold_dust", &Player::getGoldDust},
    {Status::GlobalEventProgress, "global_event_progress", &Player::getGlobalEventProgress},
    {Status::ShareRewardClaim, "share_reward_claim", &Player::getShareRewardClaimed},
    {Status::AllianceLoyalty, "alliance_loyalty", &Player::getAllianceLoyalty},
    {Status::Exp, "exp", ofHero(&Hero::getExp)},
    {Status::RealMoney, "real_money", nullptr},
    {Status::AllianceLevel, "alliance_level", nullptr},
    {Status::PlayerLevel, "player_level", ofHero(&Hero::getLevel)},
};

// Only codes from `Status::FoodIncome` upward are looked up here, so a line with a lower code
// would never be found. Keys may repeat, as "own" and "total_income" do, because nothing searches
// this table by key. The order of the lines does not affect the lookup.
const Line kDetails[] = {
    {Status::FoodIncome, "total_income", withItems(&Player::getFinalFoodProduction), Shown::PerHour},
    kFood.workers(Status::FoodWorkerProduction),
    {Status::FoodCapacity, "food_capacity", &Player::getFoodCapacity},
    {Status::FoodUpkeep, "food_upkeep", withItems(&Player::getFinalFoodUpkeep), Shown::CostPerHour},
    {Status::FoodOwned, "own", &Player::getFood},
    kFood.vip(Status::FoodVipBonus),
    kFood.hero(Status::FoodHeroBonus),
    kFood.item(Status::FoodItemBonus),
    kFood.research(Status::FoodResearchBonus),
    kFood.title(Status::FoodTitleBonus),
    kFood.prestige(Status::FoodPrestigeBonus),

    {Status::SilverIncome, "total_income", withItems(&Player::getFinalSilverProduction), Shown::PerHour},
    kSilver.workers(Status::SilverWorkerProduction),
    {Status::SilverCapacity, "silver_capacity", &Player::getSilverCapacity},
    {Status::SilverOwned, "own", &Player::getSilver},
    kSilver.vip(Status::SilverVipBonus),
    kSilver.hero(Status::SilverHeroBonus),
    kSilver.item(Status::SilverItemBonus),
    kSilver.research(Status::SilverResearchBonus),
    kSilver.title(Status::SilverTitleBonus),

    {Status::OreIncome, "total_income", withItems(&Player::getFinalOreProduction), Shown::PerHour},
    kOre.workers(Status::OreWorkerProduction),
    {Status::OreCapacity, "ore_capacity", &Player::getOreCapacity},
    {Status::OreOwned, "ore", &Player::getOre},
    kOre.vip(Status::OreVipBonus),
    kOre.hero(Status::OreHeroBonus),
    kOre.item(Status::OreItemBonus),
    kOre.research(Status::OreResearchBonus),
    kOre.title(Status::OreTitleBonus),

    {Status::MilitiaIncome, "total_income", withItems(&Player::getFinalMilitiaProduction), Shown::PerHour},
    kMilitia.workers(Status::MilitiaWorkerProduction),
    {Status::MilitiaCapacity, "militia_capacity", &Player::getMilitiaCapacity},
    {Status::MilitiaOwned, "own", &Player::getMilitia},
    kMilitia.vip(Status::MilitiaVipBonus),
    kMilitia.hero(Status::MilitiaHeroBonus),
    kMilitia.item(Status::MilitiaItemBonus),
    kMilitia.research(Status::MilitiaResearchBonus),
    kMilitia.title(Status::MilitiaTitleBonus),
    kMilitia.prestige(Status::MilitiaPrestigeBonus),

    {Status::TotalTroop, "total_troop", &Player::getTotalTroop},
    {Status::FinalTroopSize, "troop_size", &Player::getFinalTroopSize},
    {Status::TotalTroopLoad, "troop_load", &Player::getTotalTroopLoad},
    {Status::TotalTrap, "trap", &Player::getTotalTrap},
    {Status::TrapCapacity, "trap_capacity", &Player::getTrapCapacity},
    {Status::StationedTroop, "stationed_troop", &Player::getStationedTroopAmount},
    {Status::Wounded, "wounded", &Player::getWounded},
    {Status::TotalDispatch, "total_troop_dispatch", &Player::getTotalDispatch},
    {Status::TroopMarchCount, "troop_march_count", sumOf(EffectType::TroopMarchCount)},

    {Status::MageAttack, "mage_attack", sumOf(EffectType::MageAttack), Shown::Bonus},
    {Status::RangedAttack, "ranged_attack", sumOf(EffectType::RangedAttack), Shown::Bonus},
    {Status::WarriorAttack, "warrior_attack", sumOf(EffectType::WarriorAttack), Shown::Bonus},
    {Status::TroopAttack, "troop_attack", sumOf(EffectType::TroopAttack), Shown::Bonus},
    {Status::SiegeAttack, "siege_attack", sumOf(EffectType::SiegeAttack), Shown::Bonus},
    {Status::TrapAttack, "trap_attack", sumOf(EffectType::TrapAttack), Shown::Bonus},
    {Status::MageDefence, "mage_defence", sumOf(EffectType::MageDefence), Shown::Bonus},
    {Status::RangedDefence, "ranged_defence", sumOf(EffectType::RangedDefence), Shown::Bonus},
    {Status::WarriorDefence, "warrior_defence", sumOf(EffectType::WarriorDefence), Shown::Bonus},
    {Status::SiegeDefence, "siege_defence", sumOf(EffectType::SiegeDefence), Shown::Bonus},
    {Status::TrapDefence, "trap_defence", sumOf(EffectType::TrapDefence), Shown::Bonus},
    {Status::TroopHealth, "troop_health", sumOf(EffectType::TroopHealth), Shown::Bonus},
    {Status::TroopDefence, "troop_defence", sumOf(EffectType::TroopDefence), Shown::Bonus},
    {Status::TroopSpeed, "troop_speed", sumOf(EffectType::TroopSpeed), Shown::Bonus},
    {Status::TroopLoad, "troop_load", sumOf(EffectType::TroopLoad), Shown::Bonus},
    {Status::GatherSpeed, "gather_speed", sumOf(EffectType::GatherSpeed), Shown::Bonus},
    {Status::BuildTime, "build_time", sumOf(EffectType::BuildTime), Shown::Reduction},
    {Status::ResearchTime, "research_time", sumOf(EffectType::ResearchDurationReduction), Shown::Reduction},
};

// Never fails: a code in neither table gets `kUnknown`, with an empty key, no value and the plain
// style. The result refers to static data, so callers may keep the reference.
const Line& lineOf(int code) {
    static const Line kUnknown{Status::Unknown, "", nullptr};
    // `Status::FoodIncome` is the border between the tables. A new counter needs a code below it,
    // a new detail line one at or above it.
    const auto lines = code < Status::FoodIncome ? std::span<const Line>(kCounters) : std::span<const Line>(kDetails);
    const auto found = std::ranges::find(lines, code, &Line::code);
    return found == lines.end() ? kUnknown : *found;
}

// The language alone does not decide: a profile priced in dollars is excluded even when it is in
// Simplified Chinese.
bool paysInYuan() {
    const Profile* profile = Profile::getInstance();
    return profile->getLanguage() == Language::SimplifiedChinese && !profile->isPricedInDollars();
}

} // namespace

// Searches the counters alone, by exact, case-sensitive key, so those keys must stay unique: the
// first match wins. Detail keys and unknown names give `Status::Unknown`.
int Player::str2Status(std::string_view name) {
    const auto found = std::ranges::find(kCounters, name, &Line::key);
    return found == std::end(kCounters) ? Status::Unknown : found->code;
}

std::string Player::status2Str(int code) {
    // This and the next line override the table, so `status2Str` does not undo `str2Status` for
    // these two codes: "real_money" is read as a name but never returned as one.
    if (code == Status::RealMoney) return paysInYuan() ? "rmb_currency" : "";
    if (code == Status::AllianceLevel) return "";
    return std::string(lineOf(code).key);
}

// Item ids take their image from the item, and an id without an item gives an empty name. Other
// codes build it from the key, so `Status::Food` gives "tag_food.png".
std::string Player::status2ImageName(int code) {
    if (!Status::isItemId(code)) return strFormat("tag_%s.png", status2Str(code).c_str());
    const Item* item = ItemCache::getInstance()->getItem(code);
    return item ? item->getTagImageFileName() : "";
}

std::string Player::status2Text(int code) {
    // The text is looked up by key, so codes that share one, such as `FoodOwned` and
    // `SilverOwned`, also share their text.
    if (!Status::isItemId(code)) return StringResCache::getText(status2Str(code));
    const Item* item = ItemCache::getInstance()->getItem(code);
    return item ? item->getText() : "";
}

int64_t Player::getStatus(int code) {
    // Item ids must be sorted out first, since they have no line in the tables; their value is the
    // number of that item held.
    if (Status::isItemId(code)) return getItemCount(code);
    const Value& value = lineOf(code).value;
    // Calling an empty `std::function` would throw, so lines such as `Status::RealMoney` are
    // caught here.
    return value ? value(*this) : 0;
}

std::string Player::getStatusText(int code) {
    const int64_t value = getStatus(code);
    // An item id falls back to `kUnknown` here and so is written as a plain number.
    switch (lineOf(code).shown) {
    // Zero gets a plus too. A negative value gets no sign here and relies on the one from
    // `Num2String`.
    case Shown::PerHour: return (value >= 0 ? "+" : "") + Utils::Num2String(value) + "/h";
    // The upkeep is held as a positive cost, so the minus is added only in the text; `getStatus`
    // returns it without one.
    case Shown::CostPerHour: return "-" + Utils::Num2String(value) + "/h";
    case Shown::Bonus: return Utils::Num2String(value, YkNumberToStringMode::SignedDecimalPercent);
    case Shown::Reduction: return Effect::reductionText(value);
    default: return Utils::Num2String(value);
    }
}
