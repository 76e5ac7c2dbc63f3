/*
 * Writes an ally's id and city position as the target, followed by the troops from the base class.
 */
#pragma once

#include "data/troops/TroopParam.h"
#include "protocol/map/MarchRequest.h"

/// Sends troops to reinforce an ally's city or, given no ally, the wonder.
class ProtocolMapGarrison final : public MarchRequest {
public:
    ProtocolMapGarrison(Player* ally, std::vector<Ref<TroopParam>> troops)
        : MarchRequest(MessageId::MapGarrison, std::move(troops)), m_ally(ally) {}

    Player* getAlly() const { return m_ally; }

private:
    void writeTarget(YkSocketBuffer* request) const override {
        // For no ally the three fields are -1, -1, -1. They are still written, so the troops start
        // at the same place in both cases.
        request->writeLongLong(m_ally ? m_ally->getID() : -1);
        request->writeInt(m_ally ? m_ally->getPositionRow() : -1);
        request->writeInt(m_ally ? m_ally->getPositionColumn() : -1);
    }

    Ref<Player> m_ally;
};
