/*
 * Sends only the rally choice ahead of the troops. No cell or owner id is written, because the
 * message id alone names the target.
 */
#pragma once

#include "data/troops/TroopParam.h"
#include "protocol/map/MarchRequest.h"

/// Attacks the wonder, at once or after a rally.
class ProtocolMapAttackWonder final : public MarchRequest {
public:
    ProtocolMapAttackWonder(std::vector<Ref<TroopParam>> troops, int rallyDurationIndex)
        : MarchRequest(MessageId::MapAttackWonder, std::move(troops)), m_rallyDurationIndex(rallyDurationIndex) {}

private:
    void writeTarget(YkSocketBuffer* request) const override { request->writeInt(m_rallyDurationIndex); }

    int m_rallyDurationIndex;
};
