/*
 * Describes each job that workers do as one table row, which ties a building to its icon, its
 * product and the Player methods for its figures. The other methods call through those member
 * pointers on the signed-in player, so they need no case per job and keep no figures of their own.
 */
#include "city/WorkerKind.h"

#include "data/Arithmetic.h"
#include "data/city/Building.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "protocol/Blocks.h"

const std::array<WorkerKind, 4>& WorkerKind::all() {
    static constexpr std::array<WorkerKind, 4> kKinds{{
        {BuildingId::Farm, "tag_farmer.png", Status::Food, &Player::getFarmer, &Player::setFarmer,
         &Player::getFarmerMax, &Player::getFinalFoodWorkerProduction},
        {BuildingId::Mine, "tag_miner.png", Status::Ore, &Player::getMiner, &Player::setMiner, &Player::getMinerMax,
         &Player::getFinalOreWorkerProduction},
        {BuildingId::Marketplace, "tag_merchant.png", Status::Silver, &Player::getMerchant, &Player::setMerchant,
         &Player::getMerchantMax, &Player::getFinalSilverWorkerProduction},
        {BuildingId::Barrack, "tag_officer.png", Status::Militia, &Player::getOfficer, &Player::setOfficer,
         &Player::getOfficerMax, &Player::getFinalMilitiaWorkerProduction},
    }};
    return kKinds;
}

const WorkerKind& WorkerKind::of(BuildingId building) {
    const auto kind = std::ranges::find(all(), building, &WorkerKind::building);
    // For a building without workers the first row, the farm's, is returned if the failed check
    // lets execution go on, so the reference stays valid.
    return verify(kind != all().end(), "the building has no workers") ? *kind : all().front();
}

int WorkerKind::getCount() const {
    return (ownPlayer()->*count)();
}

int WorkerKind::getMax() const {
    return (ownPlayer()->*max)();
}

int WorkerKind::getAssignable() const {
    // With 3 of 10 places taken and 5 workers idle, the result is 5; with 9 taken it is 1. A count
    // above the maximum makes the vacancies negative, hence the floor of 0.
    const int vacancies = saturatedInt(int64_t{getMax()} - getCount());
    return std::max(0, std::min(vacancies, ownPlayer()->getWorkerAvailable()));
}

std::string WorkerKind::getCountText(int extra) const {
    return formatText("%s:%d/%d", Building::id2WorkerName(building), int64_t{getCount()} + extra, getMax());
}

int64_t WorkerKind::getProduction(int extra) const {
    // Asked of a scratch record, so that the player's own counts are never out of step with the server's.
    const auto preview = makeRef<Player>();
    (preview.get()->*setCount)(saturatedInt(int64_t{getCount()} + extra));
    return (preview.get()->*production)();
}
