/*
 * Adds no fields to the request and flattens a reply of nested lists into one array of units.
 */
#pragma once

#include "data/social/ReconResult.h"
#include "protocol/Blocks.h"
#include "protocol/WithUserObject.h"

/// Reads the troops that allies keep in the player's city.
class ProtocolReinforcementQuery final : public YkProtocolResponse, public WithUserObject {
public:
    ProtocolReinforcementQuery() : YkProtocolResponse(MessageId::ReinforcementQuery) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        reply->readList([&] {
            // Lists of 3 and 2 units give up to 5 entries: units are not merged across lists, and
            // those with an amount of 0 or less are dropped.
            for (TroopMarchUnit* unit : readRecords<TroopMarchUnit>(reply))
                if (unit->getAmount() > 0) m_units.emplace_back(unit);
        });
    }

    const std::vector<Ref<TroopMarchUnit>>& getReinforcementUnitArray() const { return m_units; }

private:
    std::vector<Ref<TroopMarchUnit>> m_units;
};
