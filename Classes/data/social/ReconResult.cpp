/*
 * Decodes a scout report and sorts its units into sections on request. The units stay in one list
 * as they arrived, and a section is filtered from it by the owner of each unit and the kind of its
 * troop.
 */
#include "data/social/ReconResult.h"

#include "data/Decoding.h"
#include "data/player/Reward.h"
#include "data/troops/TroopCache.h"

int64_t TroopMarchUnit::getTotalAmount(const std::vector<Ref<TroopMarchUnit>>& units) {
    int64_t total = 0;
    for (const TroopMarchUnit* unit : units) total += unit->getAmount();
    return total;
}

void TroopMarchUnit::decode(YkSocketBuffer* buffer) {
    // The reads must keep the order in which the fields lie in the buffer.
    buffer->readInto(m_playerId);
    buffer->readInto(m_nickname);
    m_troop = TroopCache::getInstance()->getTroop(buffer->readInt());
    buffer->readInto(m_amount);
}

void ReconResult::decode(YkSocketBuffer* buffer) {
    buffer->readInto(m_row);
    buffer->readInto(m_column);
    m_player = readRecord(buffer, &Player::decodeBasic);
    m_rewards = Reward::createListFromBuffer(buffer);
    m_units = readRecords<TroopMarchUnit>(buffer);
}

ReconResult::Section ReconResult::getSection(const TroopMarchUnit& unit) const {
    // The owner is tested before the kind, so a trap of another player counts as a reinforcement.
    if (unit.getPlayerId() != m_player->getID()) return Section::Reinforcements;
    return unit.getTroop()->isTrap() ? Section::Traps : Section::Troops;
}

std::vector<Ref<TroopMarchUnit>> ReconResult::getUnits(Section section) const {
    std::vector<Ref<TroopMarchUnit>> units;
    // The null test comes first because getSection looks into the troop of the scouted player's
    // own units.
    for (const auto& unit : m_units)
        if (unit->getTroop() && getSection(*unit) == section) units.push_back(unit);
    return units;
}
