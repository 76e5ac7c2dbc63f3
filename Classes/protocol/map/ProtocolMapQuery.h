/*
 * Sends a centre cell and decodes the reply straight into a window shared with the caller. The
 * window's origin is worked out here from the requested centre, not read from the reply.
 */
#pragma once

#include "data/worldmap/WorldMap.h"
#include "protocol/Blocks.h"

/// Reads the area around a cell into the given window.
class ProtocolMapQuery final : public YkProtocolResponse {
public:
    ProtocolMapQuery(WorldMap* map, int centerRow, int centerColumn)
        : YkProtocolResponse(MessageId::MapQuery), m_map(map), m_centerRow(centerRow), m_centerColumn(centerColumn) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeInt(m_centerRow);
        request->writeInt(m_centerColumn);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // The origin moves before `decode()`, when nobody knows yet whether the reply is whole, so
        // the old one is saved first.
        const int rowBefore = m_map->getDataRowMin();
        const int columnBefore = m_map->getDataColumnMin();
        m_map->setDataColumnMin(m_map->column2BaseColumn(m_centerColumn));
        m_map->setDataRowMin(m_map->row2BaseRow(m_centerRow));
        m_map->decode(reply);
        if (reply->isBad()) { // The window has kept its old cells.
            // With the new origin left in place, the old cells would be taken for cells elsewhere
            // on the map.
            m_map->setDataRowMin(rowBefore);
            m_map->setDataColumnMin(columnBefore);
        }
    }

    WorldMap* getWorldMap() const { return m_map; }
    int getCenterRow() const { return m_centerRow; }
    int getCenterColumn() const { return m_centerColumn; }
    /// Whether the sender's popup should close on the reply. Not sent.
    bool getIsClosePopup() const { return m_isClosePopup; }
    void setIsClosePopup(bool isClosePopup) { m_isClosePopup = isClosePopup; }

private:
    // Shared, not copied: the caller sees the new cells as soon as the reply is decoded.
    Ref<WorldMap> m_map;
    int m_centerRow;
    int m_centerColumn;
    bool m_isClosePopup = false;
};
