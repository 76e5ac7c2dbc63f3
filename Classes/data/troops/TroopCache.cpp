/*
 * Loads the troop table with the constants for marching and scouting, and computes durations,
 * chances and costs from them. The constants are 0 until read has filled them, so the formulas
 * depend on the table being loaded first. Both scouting formulas go through levelsBehind, which
 * measures the target against the signed-in player's stronghold. The arithmetic runs in 64 bits
 * and narrows at the end.
 */
#include "data/troops/TroopCache.h"

#include "data/Arithmetic.h"
#include "data/city/BuildingId.h"
#include "data/player/OwnBonus.h"
#include "data/player/Player.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace {

/// By how many levels the signed-in player's stronghold is below the given one; 0 when it is not.
int64_t levelsBehind(int level) {
    const Player* player = Player::getInstance();
    // Without a signed-in player the own level counts as 0. A target of level 12 is then 12 levels
    // ahead, but only 3 for an own level of 9.
    const int own = player ? player->getBuildingLevel(BuildingId::Stronghold) : 0;
    return std::max<int64_t>(0, int64_t{level} - own);
}

} // namespace

bool TroopCache::read(const XmlElement& root) {
    // The chain stops at the first value that is refused, so the troop records are read only after
    // the constants.
    return root.require("heal_cost_ratio", m_healCostRatio) && root.require("move_numerator", m_moveNumerator)
           && root.require("move_speed_base", m_moveSpeedBase) && root.require("move_speed_factor", m_moveSpeedFactor)
           && root.require("scout_speed", m_scoutSpeed) && root.require("scout_chance_base", m_scoutChanceBase)
           && root.require("scout_chance_level_factor", m_scoutChanceLevelFactor)
           && root.require("scout_cost_base_factor_a", m_scoutCostBaseFactorA)
           && root.require("scout_cost_base_factor_b", m_scoutCostBaseFactorB)
           && root.require("scout_cost_level_delta_factor", m_scoutCostLevelDeltaFactor)
           && root.require("scout_animation", m_scoutAnimation)
           && root.require("scout_animation_count", m_scoutAnimationCount) && RecordTable::read(root);
}

void TroopCache::unload() {
    RecordTable::unload();
    m_scoutAnimation.clear();
}

Troop* TroopCache::getTroop(int id) const {
    Troop* troop = find(id);
    if (!troop) logLine("[TroopCache::getTroop]wrong troop id:%d", id);
    return troop;
}

Troop* TroopCache::getTopTierUnlockedTroop(TroopType type) const {
    Troop* best = nullptr;
    for (Troop* troop : records()) {
        // A locked troop never becomes the best: of tiers 1, 3 and 2 with only 3 locked, the
        // answer is tier 2.
        const bool isBetter = troop->getType() == type && (!best || troop->getTier() > best->getTier());
        if (isBetter && troop->isUnlocked()) best = troop;
    }
    return best;
}

int TroopCache::getTierMax() const {
    int tier = 0;
    for (const Troop* troop : records()) tier = std::max(tier, troop->getTier());
    return tier;
}

int64_t TroopCache::getMoveDuration(float distance, int speed, int64_t bonus) const {
    // Speed is widened before the multiplication. Base 100, factor 2 and speed 50 make a pace of
    // 200 before the bonus.
    const int64_t pace = withBonus(m_moveSpeedBase + int64_t{speed} * m_moveSpeedFactor, bonus);
    // The pace is the divisor below, so 0 has to leave here.
    if (pace == 0) return 0;

    const float duration = distance * static_cast<float>(m_moveNumerator) / static_cast<float>(pace);
    // Converting a float outside the range of int64_t is undefined, hence the clamp first.
    return static_cast<int64_t>(std::clamp(duration, -1e18f, 1e18f));
}

// Measures the straight line between the cells: from (2, 3) to (5, 7) the squares are 9 + 16 = 25,
// so the distance is 5.
int64_t TroopCache::getMoveDuration(int row1, int column1, int row2, int column2, int speed, int64_t bonus) const {
    const int64_t rows = int64_t{row1} - row2;
    const int64_t columns = int64_t{column1} - column2;
    const int64_t squares = saturatedProduct(rows, rows) + saturatedProduct(columns, columns);
    return getMoveDuration(std::sqrt(static_cast<float>(squares)), speed, bonus);
}

int TroopCache::getScoutChance(int level) const {
    const int64_t bonus = ownBonus(EffectType::ScoutChance);
    // Base 500, factor 50, 3 levels behind and a bonus of 100 give 500 - 150 + 100 = 450. A
    // negative result becomes 0.
    const int64_t chance = m_scoutChanceBase - saturatedProduct(m_scoutChanceLevelFactor, levelsBehind(level)) + bonus;
    return static_cast<int>(std::max<int64_t>(0, chance));
}

int64_t TroopCache::getScoutCost(int level) const {
    // Level 10 with factors 2 and 5, 3 levels behind at 3 each, gives 20 + 5 + 9 = 34 per level
    // and 340 in all.
    const int64_t perLevel = saturatedSum(saturatedProduct(m_scoutCostBaseFactorA, level), m_scoutCostBaseFactorB)
                             + saturatedProduct(levelsBehind(level), m_scoutCostLevelDeltaFactor);
    return saturatedProduct(level, perLevel);
}
