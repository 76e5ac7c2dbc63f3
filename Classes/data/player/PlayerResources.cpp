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
    return currentStock(Status::Food);
}

int64_t Player::getSilver() {
    return currentStock(Status::Silver);
}

int64_t Player::getOre() {
    return currentStock(Status::Ore);
}

int64_t Player::getMilitia() {
    return currentStock(Status::Militia);
}

void Player::refreshResources() {
    for (const int status : {Status::Food, Status::Ore, Status::Silver, Status::Militia})
        stock(status) = {currentStock(status), Utils::currentTimeMillis()};
}

int64_t Player::currentStock(int status) {
    // A boost that ended before the anchor has been banked in full.
    const StockRule rule = ruleOf(status);
    dropEffectIfEndedBy(rule.bonus, stock(status).since);
    if (status == Status::Food) dropEffectIfEndedBy(EffectType::FoodUpkeep, stock(status).since);
    return extrapolateStock(status, effect(rule.capacity));
}

int64_t Player::extrapolateStock(int status, int64_t capacity) const {
    const StockRule rule = ruleOf(status);
    const auto [base, since] = stock(status);
    const int64_t rate = withBonus((this->*rule.workerProduction)(), lastingEffect(rule.bonus));
    const int64_t produced = scaled(timeSince(since), rate, kMillisPerHour);

    int64_t change = produced + boostShare(rule.bonus, produced, since);
    if (status == Status::Food) change -= foodEatenSince(since);
    // A stock above its capacity, from rewards or purchases, does not grow but is not cut.
    return std::max<int64_t>(0, std::min(saturatedSum(base, change), std::max(capacity, base)));
}

int64_t Player::foodEatenSince(int64_t since) const {
    const int64_t reduction = lastingEffect(EffectType::FoodUpkeep);
    const int64_t used = scaled(timeSince(since), withBonus(getTotalTroopUpkeep(), -reduction), kMillisPerHour);
    // The lasting reduction counts twice in the stock: in the rate above, and again here.
    const int64_t rebate = scaled(used, reduction, kPerMille);
    return used - rebate - boostShare(EffectType::FoodUpkeep, used, since);
}

/// What the timed effect of a type adds to an amount that accrued evenly from `since` until now.
int64_t Player::boostShare(EffectType type, int64_t amount, int64_t since) const {
    const EffectData* boost = getEffectDataByType(type);
    if (!boost) return 0;
    const int64_t full = scaled(amount, boost->getParam(), kPerMille);
    if (boost->getTimeRemain() > 0) return full;
    return since < boost->getEndTime() ? scaled(full, boost->getEndTime() - since, timeSince(since)) : 0;
}

void Player::dropEffectIfEndedBy(EffectType type, int64_t time) {
    const EffectData* boost = getEffectDataByType(type);
    if (boost && boost->getTimeRemain() == 0 && boost->getEndTime() <= time) removeEffectData(type);
}

/// Changes nothing: banking drops the fraction produced so far, and combat bonuses are read every second.
bool Player::isStarving() const {
    const auto current = [this](EffectType type) { return lastingEffect(type) + getEffectParamFromItem(type); };
    if (extrapolateStock(Status::Food, current(EffectType::FoodCapacity)) > 0) return false;
    return withBonus(getFinalFoodWorkerProduction(), current(EffectType::FoodProduction))
           < withBonus(getTotalTroopUpkeep(), -current(EffectType::FoodUpkeep));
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
