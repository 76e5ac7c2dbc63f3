/*
 * Sends scouts as an order of its own kind: it is no `MarchRequest` and writes no troops, but
 * borrows `writeCell()` from that header.
 */
#pragma once

#include "data/worldmap/WorldMapItem.h"
#include "protocol/Blocks.h"
#include "protocol/OrderRequest.h"
#include "protocol/map/MarchRequest.h"

/// Sends scouts to a cell or, given none and the id -1, to the wonder.
class ProtocolMapScout final : public OrderRequest {
public:
    ProtocolMapScout(WorldMapItem* cell, int64_t ownerId)
        : OrderRequest(MessageId::MapScout), m_cell(cell), m_ownerId(ownerId) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        // For the wonder the target is -1, -1 from the null cell, then the caller's -1 as the id.
        writeCell(request, m_cell);
        request->writeLongLong(m_ownerId);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // Success carries two statuses ahead of the new order, while the `NotEnough` failure
        // carries one.
        readStatuses(reply, 2);
        readNewOrder(reply);
    }
    void onDecodeFailed() override {
        if (failedWith(Reason::NotEnough)) readStatus(getResponseBuffer());
    }

    WorldMapItem* getWorldMapItem() const { return m_cell; }

private:
    Ref<WorldMapItem> m_cell;
    int64_t m_ownerId;
};
