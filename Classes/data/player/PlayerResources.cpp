// The stocks and counters that change with time. The server sends each as an amount that was true at some moment;
// what it is now follows from the rates that have held since.

#include "data/Arithmetic.h"
#include "data/GameData.h"
#include "data/city/Building.h"
#include "data/player/Player.h"
#include "data/troops/TroopData.h"
#include "engine/core/Clock.h"
#include "yk/util/Utils.h"

namespace {

struct StockRule {
    int64_t (Player::*workerProduction)() const;
    EffectType bonus;
    EffectType capacity;
};

StockRule ruleOf(int status) {
    switch (status) {
    case Status::Food:
        return {&Player::getFinalFoodWorkerProduction, EffectType::FoodProduction, EffectType::FoodCapacity};
    case Status::Silver:
        return {&Player::getFinalSilverWorkerProduction, EffectType::SilverProduction, EffectType::SilverCapacity};
    case Status::Ore: return {&Player::getFinalOreWorkerProduction, EffectType::OreProduction, EffectType::OreCapacity};
    default:
        return {&Player::getFinalMilitiaWorkerProduction, EffectType::MilitiaProduction, EffectType::MilitiaCapacity};
    }
}

/// A counter grows up to its maximum; one that is already above it stays as it is.
int recovered(int stored, int64_t gained, int64_t maximum) {
    return stored > maximum ? stored : static_cast<int>(std::min(maximum, stored + gained));
}

int64_t periodsSince(int64_t start, int64_t period) {
    return period > 0 ? timeSince(start) / period : 0;
}

/// value × factor / divisor, truncated toward zero as `scaled` does, after adding what the same division left over
/// the last time; `left` becomes what it leaves over now.
int64_t scaledCarrying(int64_t value, int64_t factor, int64_t divisor, int64_t& left) {
    if (divisor == 0) return left = 0;
    const int64_t dividend = saturatedSum(saturatedProduct(value, factor), left);
    left = dividend % divisor;
    return dividend / divisor;
}

} // namespace

// ---- Rates per hour ----

int64_t Player::getFinalFoodWorkerProduction() const {
    return int64_t{m_farmers} * BuildingCache::getInstance()->getFoodProductionEachFarmerPerHour();
}

int64_t Player::getFinalSilverWorkerProduction() const {
    return int64_t{m_merchants} * BuildingCache::getInstance()->getSilverProductionEachFarmerPerHour();
}

int64_t Player::getFinalOreWorkerProduction() const {
    return int64_t{m_miners} * BuildingCache::getInstance()->getOreProductionEachFarmerPerHour();
}

int64_t Player::getFinalMilitiaWorkerProduction() const {
    return int64_t{m_officers} * BuildingCache::getInstance()->getMilitiaProductionEachFarmerEveryTenHour() / 10;
}

int64_t Player::getFinalFoodProduction(bool withItems) {
    return withBonus(getFinalFoodWorkerProduction(), getEffectParamFromAll(EffectType::FoodProduction, withItems));
}

int64_t Player::getFinalSilverProduction(bool withItems) {
    return withBonus(getFinalSilverWorkerProduction(), getEffectParamFromAll(EffectType::SilverProduction, withItems));
}

int64_t Player::getFinalOreProduction(bool withItems) {
    return withBonus(getFinalOreWorkerProduction(), getEffectParamFromAll(EffectType::OreProduction, withItems));
}

int64_t Player::getFinalMilitiaProduction(bool withItems) {
    return withBonus(getFinalMilitiaWorkerProduction(),
                     getEffectParamFromAll(EffectType::MilitiaProduction, withItems));
}

int64_t Player::getTotalTroopUpkeep() const {
    return sumOverSoldiers([](const TroopData& held) {
        return saturatedProduct(int64_t{held.getAmount()} + held.getDispatch(), held.getTroop()->getUpkeep());
    });
}

int64_t Player::getFinalFoodUpkeep(bool withItems) {
    return withBonus(getTotalTroopUpkeep(), -getEffectParamFromAll(EffectType::FoodUpkeep, withItems));
}

// ---- Food, silver, ore and militia ----

int64_t Player::getFood() {
    return currentStock(Status::Food).amount;
}

int64_t Player::getSilver() {
    return currentStock(Status::Silver).amount;
}

int64_t Player::getOre() {
    return currentStock(Status::Ore).amount;
}

int64_t Player::getMilitia() {
    return currentStock(Status::Militia).amount;
}

void Player::refreshResources() {
    for (const int status : {Status::Food, Status::Ore, Status::Silver, Status::Militia})
        stock(status) = currentStock(status);
}

Player::Stock Player::currentStock(int status) {
    // A boost that ended before the anchor has been banked in full.
    const StockRule rule = ruleOf(status);
    const auto& [base, since, carried] = stock(status);
    dropEffectIfEndedBy(rule.bonus, since);
    if (status == Status::Food) dropEffectIfEndedBy(EffectType::FoodUpkeep, since);
    const int64_t capacity = effect(rule.capacity);

    Leftovers left = carried;
    const int64_t rate = withBonus((this->*rule.workerProduction)(), lastingEffect(rule.bonus));
    const int64_t produced = scaledCarrying(timeSince(since), rate, kMillisPerHour, left.produced);
    int64_t change = produced + boostShare(rule.bonus, produced, since, left.boost);
    if (status == Status::Food) change -= foodEatenSince(since, left);

    // A stock above its capacity, from rewards or purchases, does not grow but is not cut. What a clamp cuts off is
    // gone, and so is what was left over of it.
    int64_t total = saturatedSum(base, change);
    int64_t ceiling = std::max(capacity, base);
    // A message read at its arrival may stand before the moment the stock was last counted to. The stock had then what
    // it has less what it made since: nothing, if its capacity held it, and more, if it has been eaten since.
    if (Utils::currentTimeMillis() < since && wallMillis() >= since) {
        if (base >= capacity && change < 0) total = base;
        ceiling = std::max(ceiling, total);
    }
    const int64_t amount = std::max<int64_t>(0, std::min(total, ceiling));
    return {amount, Utils::currentTimeMillis(), amount == total ? left : Leftovers{}};
}

int64_t Player::foodEatenSince(int64_t since, Leftovers& left) const {
    const int64_t reduction = lastingEffect(EffectType::FoodUpkeep);
    const int64_t rate = withBonus(getTotalTroopUpkeep(), -reduction);
    const int64_t used = scaledCarrying(timeSince(since), rate, kMillisPerHour, left.used);
    // The lasting reduction counts twice in the stock: in the rate above, and again here.
    const int64_t rebate = scaledCarrying(used, reduction, kPerMille, left.rebate);
    return used - rebate - boostShare(EffectType::FoodUpkeep, used, since, left.upkeepBoost);
}

/// What the timed effect of a type adds to an amount that accrued evenly from `since` until now.
int64_t Player::boostShare(EffectType type, int64_t amount, int64_t since, int64_t& left) const {
    const EffectData* boost = getEffectDataByType(type);
    if (!boost) return left = 0;
    const int64_t full = scaledCarrying(amount, boost->getParam(), kPerMille, left);
    if (boost->getTimeRemain() > 0) return full;
    // It ran out within the interval, which ends its share: nothing of it is carried on.
    left = 0;
    return since < boost->getEndTime() ? scaled(full, boost->getEndTime() - since, timeSince(since)) : 0;
}

void Player::dropEffectIfEndedBy(EffectType type, int64_t time) {
    const EffectData* boost = getEffectDataByType(type);
    if (boost && boost->getTimeRemain() == 0 && boost->getEndTime() <= time) removeEffectData(type);
}

/// Asked right after re-anchoring, so that the food is the stored amount.
bool Player::isStarving() {
    return getFood() <= 0 && getFinalFoodProduction(true) < getFinalFoodUpkeep(true);
}

// ---- Energy, stamina and casino chips ----

int Player::getEnergy() const {
    const GameData* game = GameData::getInstance();
    const int64_t gained = periodsSince(m_energy.since, game->getEnergyRestoreDuration());
    return recovered(m_energy.amount, gained, game->getEnergyMax());
}

int Player::getStamina() {
    return recovered(m_stamina.amount, periodsSince(m_stamina.since, getStaminaRecoverDuration()), getStaminaMax());
}

int Player::getStaminaMax() {
    return static_cast<int>(GameData::getInstance()->getStaminaMax() + effect(EffectType::StaminaMax));
}

int64_t Player::getStaminaRecoverDuration() const {
    const int64_t period = GameData::getInstance()->getStaminaRecoverDuration();
    return withBonus(period, -lastingEffect(EffectType::StaminaRecoverSpeed));
}

int Player::getFinalCasinoChipProduce() {
    const BuildingCache* buildings = BuildingCache::getInstance();
    const int capacity = buildings->getCasinoChipCapacity();
    if (m_casinoChips.amount >= capacity) return m_casinoChips.amount;

    const int64_t chipMillis =
        saturatedProduct(timeSince(m_casinoChips.since), buildings->getCasinoChipProductionPerHour());
    const int64_t gained = withBonus(chipMillis, effect(EffectType::CasinoChipProduction)) / kMillisPerHour;
    return recovered(m_casinoChips.amount, gained, capacity);
}

void Player::refreshCasinoChip() {
    m_casinoChips = {getFinalCasinoChipProduce(), Utils::currentTimeMillis()};
}

// ---- Workers and cool-downs ----

int Player::getWorkerAvailable() {
    return static_cast<int>(effect(EffectType::WorkerMax) - m_farmers - m_miners - m_merchants - m_officers);
}

int64_t Player::getWorkerResetTimeRemain() const {
    return timeUntil(m_workerResetCoolTime);
}

int64_t Player::getHealCoolTimeRemain() const {
    return timeUntil(m_healCoolTime);
}
