/*
 * Prices the drops of the current run and fills in scroll texts. The price stored in a drop is
 * overridden by a free use on the current floor at the moment of asking, so getCost can change
 * while the drop does not. The kinds differ in which of the floor's counters getFreeUses reads:
 * scrolls have their own, while flags and curses share the base class's.
 */
#include "data/campaign/ManaPricedData.h"

#include "data/Arithmetic.h"
#include "data/campaign/LevelCombatData.h"
#include "engine/core/Text.h"
#include "yk/network/YkSocketBuffer.h"

int ManaPricedData::getStartingCost() {
    const LevelCombatData* run = LevelCombatData::getInstance();
    return run ? run->getScrollCost() : 0;
}

int ManaPricedData::getCost() const {
    const LevelCombatData* run = LevelCombatData::getInstance();
    const FloorCombatData* floor = run ? run->getCurrentFloorCombatData() : nullptr;
    // With a stored cost of 3 and one free use left this gives 0, then 3 again once no free use
    // remains. Without a run or a floor the stored cost applies.
    return floor && getFreeUses(*floor) > 0 ? 0 : m_cost;
}

void ManaPricedData::decreaseCost() {
    if (m_cost > 0) --m_cost;
}

int ManaPricedData::getFreeUses(const FloorCombatData& floor) const {
    return floor.getFreeFlagTimes();
}

int ScrollData::getFreeUses(const FloorCombatData& floor) const {
    return floor.getFreeScrollTimes();
}

void ScrollData::decode(YkSocketBuffer* buffer) {
    m_scroll = ScrollCache::getInstance()->getScroll(static_cast<ScrollId>(buffer->readInt()));
    buffer->readInto(m_param);
    buffer->readInto(m_subParam);
}

std::string ScrollData::getDescription() const {
    // A null m_scroll makes getId return Unknown, which ends in the default case, so the cases
    // that use m_scroll never meet a null.
    switch (getId()) {
    case ScrollId::Banish: return formatText(m_scroll->getDescription(), wholePercent(m_subParam));
    case ScrollId::IceShackle: return formatText(m_scroll->getDescription(), m_param);
    case ScrollId::FireBall:
    case ScrollId::Morale:
    case ScrollId::Polymorph:
    case ScrollId::Blaze: return formatText(m_scroll->getDescription(), wholePercent(m_param));
    default: return {};
    }
}
