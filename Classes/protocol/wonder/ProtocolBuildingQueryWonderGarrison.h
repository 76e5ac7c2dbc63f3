#pragma once

#include "protocol/army/ArmySlotsRequest.h"

/// Reads who defends the wonder.
class ProtocolBuildingQueryWonderGarrison final : public ArmySlotsRequest {
public:
    ProtocolBuildingQueryWonderGarrison() : ArmySlotsRequest(MessageId::BuildingQueryWonderGarrison) {}
};
