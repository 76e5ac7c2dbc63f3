#pragma once
/// The four kinds of workers, in the order in which messages list them.

#include "standin/core/Codes.h"

namespace standin {

struct Trade {
    int building;
    int resource;
    const char* rate; ///< An attribute of buildings.xml: what one worker makes in `rateHours`.
    int rateHours;
    const char* bonus; ///< This and the next two are effects.
    const char* capacity;
    const char* workerLimit;
};

// clang-format off
inline constexpr Trade kTrades[] = {
    {building::Farm, status::Food, "food_production_each_farmer_per_hour", 1,
     "food_production", "food_capacity", "farmer_max"},
    {building::Marketplace, status::Silver, "silver_production_each_merchant_per_hour", 1,
     "silver_production", "silver_capacity", "merchant_max"},
    {building::Mine, status::Ore, "ore_production_each_miner_per_hour", 1,
     "ore_production", "ore_capacity", "miner_max"},
    {building::Barrack, status::Militia, "militia_production_each_officer_every_ten_hour", 10,
     "militia_production", "militia_capacity", "barrack_worker_max"},
};
// clang-format on

} // namespace standin
