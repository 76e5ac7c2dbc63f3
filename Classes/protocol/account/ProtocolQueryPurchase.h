/*
 * Sends a shop group and replaces the player's purchase records with those in the reply. The
 * message also holds on to the screen that asked, so that the reply can find it.
 */
#pragma once

#include "data/items/ShopGroupType.h"
#include "protocol/Blocks.h"
#include "protocol/WithUserObject.h"

/// Reads how many of a shop group's items the player holds and has bought today.
class ProtocolQueryPurchase final : public YkProtocolResponse, public WithUserObject {
public:
    explicit ProtocolQueryPurchase(ShopGroupType group)
        : YkProtocolResponse(MessageId::QueryPurchase), m_group(group) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(static_cast<int>(m_group));
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // The callback works on the player it is handed, not on ownPlayer().
        ownPlayer()->decodeWhole(reply, [&](Player& player) {
            // Without this, entries from a group queried earlier would remain beside the new ones.
            player.getPurchaseDictionary().clear();
            reply->readList([&] {
                // Each list entry is an item status followed by a purchase status; both must be
                // read to reach the next entry.
                player.decodeItemStatus(reply);
                player.decodeShopItemPurchaseStatus(reply);
            });
        });
    }

    ShopGroupType getShopGroupType() const { return m_group; }
    /// The screen that asked.
    Object* getPurchaseLayer() const { return m_layer; }
    void setPurchaseLayer(Object* layer) { m_layer = layer; }

private:
    ShopGroupType m_group;
    Ref<Object> m_layer;
};
