/*
 * Reads a bookmark's fields in the order they arrive: alias, row, column.
 */
#include "data/worldmap/WorldMapCoord.h"

#include "yk/network/YkSocketBuffer.h"

void WorldMapBookmark::decode(YkSocketBuffer* buffer) {
    m_alias = buffer->readString();
    setRow(buffer->readInt());
    setColumn(buffer->readInt());
}
