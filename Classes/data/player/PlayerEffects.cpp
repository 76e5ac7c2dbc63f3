// The sums of bonuses, and the values that follow from them. Nothing is cached, so all follow the data at once.

#include "data/Arithmetic.h"
#include "data/GameData.h"
#include "data/city/Building.h"
#include "data/city/Research.h"
#include "data/hero/Hero.h"
#include "data/hero/HeroSkill.h"
#include "data/items/Gear.h"
#include "data/items/GearData.h"
#include "data/items/VIP.h"
#include "data/player/Player.h"
#include "data/social/PrisonerParam.h"
#include "data/troops/TroopData.h"
#include "data/worldmap/WonderParam.h"
#include "yk/util/Utils.h"

#include <cmath>
#include <functional>

namespace {

/// `source` is anything with a list of effects, or null.
int64_t sumIn(const auto* source, EffectType type) {
    // Callers pass lookups that can come back null, such as a level or title the player does not
    // have; those add nothing.
    if (!source) return 0;
    int64_t sum = 0;
    for (const Effect* effect : source->getEffectArray())
        if (effect->getType() == type) sum += effect->getParam();
    return sum;
}

// `std::invoke` lets `valueOf` be a lambda, a free function such as `troopScore`, or a member
// pointer such as `&BuildingData::getLevel`. An empty list sums to 0.
template <class Record>
int64_t sumOver(const std::vector<Ref<Record>>& records, auto&& valueOf) {
    int64_t sum = 0;
    for (const Record* record : records) sum = saturatedSum(sum, std::invoke(valueOf, *record));
    return sum;
}

/// Whether a timed effect of this type has a share in a stock, which is lost unless it is banked.
bool boostsStock(EffectType type) {
    // These must cover the types whose share `currentStock` works out with `boostShare`. A type
    // missing here would be dropped by `dropEffectIfExpired` without a refresh, and its gain since
    // the last anchor would go with it.
    return type == EffectType::FoodProduction || type == EffectType::SilverProduction
           || type == EffectType::OreProduction || type == EffectType::MilitiaProduction
           || type == EffectType::FoodUpkeep;
}

// Traps count too, as nothing filters by kind here. With 10 held, 5 dispatched and 2 wounded at a
// score of 3, the result is 17 × 3 = 51.
int64_t troopScore(const TroopData& held) {
    const int64_t count = int64_t{held.getAmount()} + held.getDispatch() + held.getWounded();
    return saturatedProduct(count, held.getTroop()->getScore());
}

int64_t gearPower(const GearData& piece) {
    if (!piece.getIsUsed() || !piece.getGear()) return 0;
    const GameData* game = GameData::getInstance();
    // The factor rises linearly with quality. With A = 100, B = 50, C = 10, a piece of quality 2
    // and level 7 has factor 200 and power 7 × 200 / 10 = 140.
    const int64_t factor = game->getPowerGearFactorA() + int64_t{piece.getQuality()} * game->getPowerGearFactorB();
    return scaled(piece.getGear()->getLevel(), factor, game->getPowerGearFactorC());
}

} // namespace

// ---- Sources ----

int64_t Player::getEffectParamFromBuilding(EffectType type) const {
    return sumOver(m_buildings, [=](const BuildingData& data) { return sumIn(data.getCurrentBuildingLevel(), type); });
}

int64_t Player::getEffectParamFromResearch(EffectType type) const {
    return sumOver(m_researches, [=](const ResearchData& data) { return sumIn(data.getCurrentResearchLevel(), type); });
}

int64_t Player::getEffectParamFromSkill(EffectType type) const {
    if (!m_hero) return 0;
    return sumOver(m_hero->getSkillDataArray(), [=](const HeroSkillData& learned) {
        const HeroSkill* skill = learned.getHeroSkill();
        return skill && skill->getEffectType() == type ? skill->getParam(learned.getLevel()) : 0;
    });
}

int64_t Player::getEffectParamFromVIP(EffectType type) const {
    return sumIn(VIPCache::getInstance()->getCurrentVIP(m_goldCharged), type);
}

int64_t Player::getEffectParamFromHeroGear(EffectType type) const {
    int64_t sum = 0;
    for (const GearData* piece : equippedGear())
        if (piece) sum += int64_t{piece->getEffectParamBase(type)} + piece->getEffectParamGem(type);
    return sum;
}

int64_t Player::getEffectParamFromHero(EffectType type) const {
    return getEffectParamFromHeroGear(type) + getEffectParamFromSkill(type);
}

int64_t Player::getEffectParamFromTitle(EffectType type) const {
    return sumIn(getWonderTitle(), type);
}

int64_t Player::getEffectParamFromPrestigeLevel(EffectType type) const {
    return sumIn(PrisonerParam::getInstance()->getCurrentLevel(m_prestige), type);
}

// An effect that has run out may still be in the list, since this const method cannot remove it;
// it counts as 0.
int64_t Player::getEffectParamFromItem(EffectType type) const {
    const EffectData* timed = getEffectDataByType(type);
    return timed && timed->getTimeRemain() > 0 ? timed->getParam() : 0;
}

// Looks for one effect with exactly this param at a current research level. Params are neither
// summed nor compared as a minimum, so a level giving 20 does not match 10.
bool Player::isEffectExistInResearch(EffectType type, int param) const {
    const auto matches = [=](const Effect* effect) { return effect->getType() == type && effect->getParam() == param; };
    return std::ranges::any_of(m_researches, [&](const ResearchData* research) {
        const auto* level = research->getCurrentResearchLevel();
        return level && std::ranges::any_of(level->getEffectArray(), matches);
    });
}

// ---- Sums ----

/// The sum over every source but the timed effects.
int64_t Player::lastingEffect(EffectType type) const {
    // `currentStock` uses this for its rates because a timed boost may cover just part of an
    // interval. Going through `getEffectParamFromAll` there could loop: an expired boost triggers
    // a refresh, which asks for the rate again.
    return getEffectParamFromBuilding(type) + getEffectParamFromResearch(type) + getEffectParamFromHero(type)
           + getEffectParamFromVIP(type) + getEffectParamFromTitle(type) + getEffectParamFromPrestigeLevel(type);
}

int64_t Player::getEffectParamFromAll(EffectType type, bool withItems) {
    if (type == EffectType::Unknown) return 0;
    // A combat bonus can be read at any moment, and must know whether the army is starving right then.
    if (Effect::isCombatType(type)) {
        // `isStarving` reads the food rates through this same method, so the food types must stay
        // out of the combat types or the calls would never end.
        refreshResources();
        // Starving cancels the whole combat bonus, lasting sources included, not just the timed
        // part.
        if (isStarving()) return 0;
    }
    if (!withItems) return lastingEffect(type);
    dropEffectIfExpired(type);
    return lastingEffect(type) + getEffectParamFromItem(type);
}

// ---- Timed effects ----

EffectData* Player::getEffectDataByType(EffectType type) const {
    return Utils::findFirst(m_timedEffects, [=](const EffectData* timed) { return timed->getType() == type; });
}

int Player::getActiveEffectDataCount() const {
    // Expired effects stay listed until something drops them, so the size of the list could be too
    // high.
    const auto isRunning = [](const EffectData* timed) { return timed->getTimeRemain() > 0; };
    return static_cast<int>(std::ranges::count_if(m_timedEffects, isRunning));
}

void Player::addEffectData(Ref<EffectData> timedEffect) {
    // Banks the stocks at the old rates before the list changes. Otherwise a boost added now would
    // also be credited for the time since the last anchor.
    refreshResources();
    // There is one effect per type: a new one replaces the old, whose remaining time is lost, and
    // the two do not add up.
    removeEffectData(timedEffect->getType());
    m_timedEffects.push_back(std::move(timedEffect));
}

// Removes without banking, so a caller that drops a stock boost must first have counted its share.
void Player::removeEffectData(EffectType type) {
    std::erase_if(m_timedEffects, [=](const EffectData* timed) { return timed->getType() == type; });
}

void Player::dropEffectIfExpired(EffectType type) {
    const EffectData* timed = getEffectDataByType(type);
    if (!timed || timed->getTimeRemain() > 0) return;
    // The refresh needs the effect still listed, to credit it up to its end time. It may also drop
    // the effect itself, so `timed` must not be read afterwards.
    if (boostsStock(type)) refreshResources();
    removeEffectData(type);
}

// ---- Durations ----

int64_t Player::getBuildTime(int64_t duration) {
    // The effect is a positive reduction, hence the minus: 200 per mille turns 1000 into 800.
    return withBonus(duration, -effect(EffectType::BuildTime));
}

int64_t Player::getResearchTime(int64_t duration) {
    return withBonus(duration, -effect(EffectType::ResearchDurationReduction));
}

int64_t Player::getTrapBuildTime(int64_t duration) {
    return withBonus(duration, -effect(EffectType::TrapBuildTime));
}

int64_t Player::getFreeSpeedUpTime() {
    // The default is for players without a VIP level and is no minimum: a VIP level whose effects
    // sum to 0 gives 0.
    if (VIPCache::getInstance()->getCurrentVIP(m_goldCharged)) return effect(EffectType::FreeSpeedUpTime);
    return GameData::getInstance()->getPendingOrderFreeSpeedUpDuration();
}

// ---- Troops ----

int64_t Player::sumOverSoldiers(int64_t (*valueOf)(const TroopData&)) const {
    // `valueOf` is a plain function pointer, so the lambdas passed in cannot capture anything.
    return sumOver(m_troops, [=](const TroopData& held) { return held.getTroop()->isSoldier() ? valueOf(held) : 0; });
}

int64_t Player::getTotalTroop() const {
    // The return type is spelled out because a lambda converts only to a function pointer with the
    // same return type.
    return sumOverSoldiers([](const TroopData& held) -> int64_t { return held.getAmount(); });
}

int64_t Player::getWounded() const {
    return sumOverSoldiers([](const TroopData& held) -> int64_t { return held.getWounded(); });
}

int64_t Player::getTotalDispatch() const {
    return sumOverSoldiers([](const TroopData& held) -> int64_t { return held.getDispatch(); });
}

int64_t Player::getTotalTrap() const {
    return sumOver(m_troops, [](const TroopData& held) { return held.getTroop()->isTrap() ? held.getAmount() : 0; });
}

int64_t Player::getTotalTroopLoad() {
    const auto loadOf = [](const TroopData& held) { return int64_t{held.getAmount()} * held.getTroop()->getLoad(); };
    return withBonus(sumOverSoldiers(loadOf), effect(EffectType::TroopLoad));
}

// The flat bonus joins the base before the ratio applies, and captivity cuts the result. For 1000
// + 200 with a ratio of 100, the size is 1320; a penalty of 500 leaves 660.
int64_t Player::getFinalTroopSize() {
    const int64_t base = m_troopSize + effect(EffectType::TroopSize);
    const int64_t size = withBonus(base, effect(EffectType::TroopSizeRatio));
    if (!m_hero || !m_hero->getIsCaptured()) return size;
    return withBonus(size, -int64_t{PrisonerParam::getInstance()->getCapturedTroopSizeRatioPenalty()});
}

// At or below the building's effect the chance is at least `kPerMille`; above it, the chance
// falls. With an effect of 400 and a stored value of 300, an exceed factor of 2 gives 1000 + 200 =
// 1200. A stored value of 500 with a factor of 600 gives 1000 - 100 × 600 / 400 = 850.
int Player::getFinalTroopSizeUpgradeChance(int64_t buildingEffect) const {
    const GameData* game = GameData::getInstance();
    const int64_t headroom = buildingEffect - m_troopSizeUpgradeChance;
    int64_t chance = 0;
    // Also keeps a zero effect from becoming the divisor below; the chance is then just the
    // configured minimum.
    if (buildingEffect > 0) {
        chance = kPerMille
                 + (headroom > 0 ? saturatedProduct(headroom, game->getBookOfLeadershipExceedFactor())
                                 : scaled(headroom, game->getBookOfLeadershipFactor(), buildingEffect));
    }
    return static_cast<int>(std::max<int64_t>(chance, game->getTroopUpgradeChanceMinimal()));
}

int Player::getFinalTroopSizeUpgradeChance() const {
    return getFinalTroopSizeUpgradeChance(getEffectParamFromBuilding(EffectType::TroopSizeUpgradeChance));
}

// ---- Power ----

int64_t Player::getFinalPower() const {
    const GameData* game = GameData::getInstance();
    // A negative score would make the square root NaN, which has no defined conversion to an
    // integer.
    const int64_t score = std::max<int64_t>(0, sumOver(m_troops, troopScore));
    // The table starts at level 1, so level 1 reads index 0. Without a hero there are no skill
    // points.
    const int skillPoints =
        m_hero ? Utils::elementOrZero(game->getHeroSkillPointTotal(), int64_t{m_hero->getLevel()} - 1) : 0;

    // Only the troop score goes under the root: 1,000,000 adds 1000, and four times the score adds
    // just twice the power. The other parts are linear.
    return static_cast<int64_t>(std::sqrt(static_cast<double>(score)))
           + saturatedProduct(sumOver(m_buildings, &BuildingData::getLevel), game->getPowerBuildingLevelFactor())
           + saturatedProduct(skillPoints, game->getPowerSkillPointFactor())
           + saturatedProduct(sumOver(m_researches, &ResearchData::getLevel), game->getPowerResearchFactor())
           + sumOver(m_gear, gearPower);
}
