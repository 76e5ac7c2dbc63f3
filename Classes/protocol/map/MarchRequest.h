#pragma once

#include "data/troops/TroopData.h"
#include "data/troops/TroopParam.h"
#include "data/worldmap/WorldMapItem.h"
#include "protocol/OrderRequest.h"

/// A request that sends troops out of the city. They differ only in how they name their target.
class MarchRequest : public OrderRequest {
public:
    void encode() final {
        YkProtocol::encode();
        writeTarget(getRequestBuffer());
        writeTroops(getRequestBuffer(), m_troops);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        ownPlayer()->decodeTroopData(reply);
        readStatus(reply);
        readNewOrder(reply);
    }
    void onDecodeFailed() override {
        if (failedWith(Reason::NotFound)) m_shortTroop = readShortTroop(getResponseBuffer());
    }

    /// After `Reason::NotFound`, the troop of which there are too few.
    TroopData* getTroopData() const { return m_shortTroop; }

protected:
    MarchRequest(MessageId id, std::vector<Ref<TroopParam>> troops) : OrderRequest(id), m_troops(std::move(troops)) {}

private:
    virtual void writeTarget(YkSocketBuffer* request) const = 0;

    std::vector<Ref<TroopParam>> m_troops;
    Ref<TroopData> m_shortTroop;
};

/// A cell's row and column; -1 and -1 for none.
inline void writeCell(YkSocketBuffer* request, const WorldMapItem* cell) {
    request->writeInt(cell ? cell->getRow() : -1);
    request->writeInt(cell ? cell->getColumn() : -1);
}
