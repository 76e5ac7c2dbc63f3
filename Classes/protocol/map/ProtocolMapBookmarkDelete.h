/*
 * Sends a row and a column, and drops the matching bookmark from the player when the server
 * agrees.
 */
#pragma once

#include "protocol/Blocks.h"

/// Deletes the bookmark of a cell.
class ProtocolMapBookmarkDelete final : public YkProtocolResponse {
public:
    ProtocolMapBookmarkDelete(int row, int column)
        : YkProtocolResponse(MessageId::MapBookmarkDelete), m_row(row), m_column(column) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeInt(m_row);
        request->writeInt(m_column);
    }
    // The local bookmark stays until success, so a refused request changes nothing.
    void onDecodeSuccess() override { ownPlayer()->removeBookmark(m_row, m_column); }

private:
    int m_row;
    int m_column;
};
