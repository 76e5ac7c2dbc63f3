/*
 * Sends a name and then the cell's row and column. Success is not handled here, so this class does
 * not add the bookmark to the player; a caller that needs it locally must see to that.
 */
#pragma once

#include "protocol/Blocks.h"

/// Bookmarks a cell under a name.
class ProtocolMapBookmarkSave final : public YkProtocolResponse {
public:
    ProtocolMapBookmarkSave(std::string alias, int row, int column)
        : YkProtocolResponse(MessageId::MapBookmarkSave), m_alias(std::move(alias)), m_row(row), m_column(column) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeString(m_alias);
        request->writeInt(m_row);
        request->writeInt(m_column);
    }

private:
    std::string m_alias;
    int m_row;
    int m_column;
};
