/*
 * Sends the wanted cell and a flag for the map area, then takes the city's real position from the
 * reply.
 */
#pragma once

#include "data/worldmap/WorldMap.h"
#include "protocol/Blocks.h"

/// Moves the city to a cell, or to a random one for -1, -1. A window, if given, receives the area around it.
class ProtocolMapTeleport final : public YkProtocolResponse {
public:
    ProtocolMapTeleport(WorldMap* map, int row, int column)
        : YkProtocolResponse(MessageId::MapTeleport), m_map(map), m_row(row), m_column(column) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeInt(m_row);
        request->writeInt(m_column);
        // `onDecodeSuccess()` reads the area under the same condition, so flag and decoding must
        // change together.
        request->writeFlag(static_cast<bool>(m_map));
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readItemStatus(reply);
        const int row = reply->readInt();
        const int column = reply->readInt();
        // Leaves before the position is touched, so a bad reply does not move the city.
        if (reply->isBad()) return;
        ownPlayer()->setPositionRow(row);
        ownPlayer()->setPositionColumn(column);
        if (m_map) m_map->decode(reply);
    }

    WorldMap* getWorldMap() const { return m_map; }
    // The requested row, which stays -1 for a random move. The row reached is on the player.
    int getRow() const { return m_row; }
    int getColumn() const { return m_column; }

private:
    Ref<WorldMap> m_map;
    int m_row;
    int m_column;
};
