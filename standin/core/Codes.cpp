/*
 * Turns names from the definition files into the numbers that client and server share, and unknown
 * names into kNone. Resource names go through a map, since their codes have gaps, while an
 * effect's number is simply its place in a list. The two number spaces are separate: "troop_size"
 * is 800011 as a resource but 0 as an effect.
 */
#include "standin/core/Codes.h"

#include <algorithm>
#include <map>

namespace standin {

// Matches the whole name, case included. A name may differ from its enumerator, as
// "share_reward_claim" does from ShareRewards. Codes absent from the map, such as UnreadMails and
// Armies, cannot be reached by name.
int status::fromName(std::string_view name) {
    // Built on the first call and only searched afterwards. The keys are views of string literals,
    // which live as long as the program; a key made from a temporary string would dangle.
    static const std::map<std::string_view, int> kCodes = {{"gold", Gold},
                                                           {"food", Food},
                                                           {"silver", Silver},
                                                           {"ore", Ore},
                                                           {"militia", Militia},
                                                           {"energy", Energy},
                                                           {"troop_size", TroopSize},
                                                           {"gear_essence", GearEssence},
                                                           {"rune_essence", RuneEssence},
                                                           {"prestige", Prestige},
                                                           {"stamina", Stamina},
                                                           {"honor", Honor},
                                                           {"gold_dust", GoldDust},
                                                           {"global_event_progress", GlobalEventProgress},
                                                           {"share_reward_claim", ShareRewards},
                                                           {"alliance_loyalty", Loyalty},
                                                           {"exp", Exp},
                                                           {"real_money", RealMoney},
                                                           {"alliance_level", AllianceLevel},
                                                           {"player_level", PlayerLevel}};
    const auto found = kCodes.find(name);
    // Check for kNone before passing the result to isItem: -1 lies below Gold, so it would count
    // as an item.
    return found == kCodes.end() ? kNone : found->second;
}

// The position in the list is the number itself, so a new name belongs at the end; inserting or
// removing one would shift all that follow. The first entry makes 0 a valid effect, so compare the
// result with kNone rather than testing it for zero.
int effectType(std::string_view name) {
    // clang-format off
    static constexpr std::string_view kNames[] = {
        /*  0 */ "troop_size", "worker_max", "barrack_worker_max", "militia_capacity", "miner_max",
        /*  5 */ "ore_capacity", "farmer_max", "food_capacity", "merchant_max", "silver_capacity",
        /* 10 */ "trap_capacity", "ore_protection", "food_protection", "offensive_rally_size", "defensive_rally_size",
        /* 15 */ "wounded_max", "execution_duration_reduction", "research_duration_reduction", "mage_attack",
                 "ranged_attack",
        /* 20 */ "warrior_attack", "troop_attack", "siege_attack", "trap_attack", "troop_health",
        /* 25 */ "troop_defence", "anti_scout", "troop_speed", "troop_size_ratio", "silver_production",
        /* 30 */ "food_production", "ore_production", "gather_speed", "food_upkeep", "anti_attack",
        /* 35 */ "militia_production", "troop_load", "build_time", "trap_build_time", "mage_defence",
        /* 40 */ "ranged_defence", "warrior_defence", "siege_defence", "trap_defence", "scout_chance",
        /* 45 */ "troop_size_upgrade_chance", "troop_unlock", "prisoner_count", "troop_march_count",
                 "free_speed_up_time",
        /* 50 */ "hero_exp_bonus", "casino_chip_production", "vip_casino_available", "item_duration_bonus",
                 "gem_shop_relation_base",
        /* 55 */ "gem_shop_price_bonus", "alliance_loyalty_capacity_bonus", "create_alliance_for_free", "stamina_max",
                 "stamina_recover_speed",
        /* 60 */ "lair_level_unlock"};
    // clang-format on
    const auto found = std::ranges::find(kNames, name);
    // The distance from the start is the index: "troop_attack" is the second name after the mark
    // 20, which gives 21.
    return found == std::end(kNames) ? kNone : static_cast<int>(found - kNames);
}

} // namespace standin
