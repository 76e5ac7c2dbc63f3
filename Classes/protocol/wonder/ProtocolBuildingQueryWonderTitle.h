/*
 * Sends no fields of its own and reads the reply as a list of title records, the type that
 * ProtocolAssignWonderTitle and ProtocolUnassignWonderTitle update.
 */
#pragma once

#include "data/worldmap/Wonder.h"
#include "protocol/Blocks.h"

/// Reads who holds each of the wonder's titles.
class ProtocolBuildingQueryWonderTitle final : public YkProtocolResponse {
public:
    ProtocolBuildingQueryWonderTitle() : YkProtocolResponse(MessageId::BuildingQueryWonderTitle) {}

    void onDecodeSuccess() override { m_titles = readRecords<WonderTitleData>(getResponseBuffer()); }

    const std::vector<Ref<WonderTitleData>>& getTitleDataArray() const { return m_titles; }

private:
    std::vector<Ref<WonderTitleData>> m_titles;
};
