/*
 * Adds the rally's army as the target of a march request; the troops are handed to the base class.
 */
#pragma once

#include "data/troops/TroopParam.h"
#include "data/worldmap/TroopArmy.h"
#include "protocol/map/MarchRequest.h"

/// Sends troops to an ally's rally.
class ProtocolAllianceArmyJoin final : public MarchRequest {
public:
    ProtocolAllianceArmyJoin(TroopArmy* army, std::vector<Ref<TroopParam>> troops)
        : MarchRequest(MessageId::AllianceArmyJoin, std::move(troops)), m_army(army) {}

    TroopArmy* getTroopArmy() const { return m_army; }

private:
    // The army writes its own fields, so it must not be null.
    void writeTarget(YkSocketBuffer* request) const override { m_army->encode(request); }

    Ref<TroopArmy> m_army;
};
