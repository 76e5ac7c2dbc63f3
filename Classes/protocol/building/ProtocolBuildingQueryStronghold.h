#pragma once

#include "protocol/Blocks.h"

/// Reads how many troops are stationed in the stronghold.
class ProtocolBuildingQueryStronghold final : public YkProtocolResponse {
public:
    ProtocolBuildingQueryStronghold() : YkProtocolResponse(MessageId::BuildingQueryStronghold) {}

    void onDecodeSuccess() override { readPlayerField(getResponseBuffer(), &Player::setStationedTroopAmount); }
};
