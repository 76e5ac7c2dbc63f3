#pragma once

#include "data/worldmap/WorldMapItem.h"
#include "protocol/Blocks.h"

/// Reads more about the owner of a map cell into the given record.
class ProtocolMapPlayerQuery final : public YkProtocolResponse {
public:
    ProtocolMapPlayerQuery(WorldMapItem* cell, Player* owner)
        : YkProtocolResponse(MessageId::MapPlayerQuery), m_cell(cell), m_owner(owner) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeLongLong(m_owner->getID());
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // The map shows this record, so it is overwritten only once the summary is known to be whole.
        const auto summary =
            makeRef<YkSocketBuffer>(reply->getBytes().substr(reply->getLength() - reply->getRemaining()));
        if (readRecord(reply, &Player::decodeMap)) m_owner->decodeMap(summary);
    }

    WorldMapItem* getWorldMapItem() const { return m_cell; }
    Player* getPlayer() const { return m_owner; }

private:
    Ref<WorldMapItem> m_cell;
    Ref<Player> m_owner;
};
