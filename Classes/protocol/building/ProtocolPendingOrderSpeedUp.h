/*
 * Sends the order's id with the item's id, then updates the order from the reply. `readOrderState`
 * does this for a success and for one refusal, and works on the order that the player holds now,
 * found by id.
 */
#pragma once

#include "data/items/Shop.h"
#include "protocol/Blocks.h"

/// Shortens a timed order with a shop item or, without one, for free.
class ProtocolPendingOrderSpeedUp final : public YkProtocolResponse {
public:
    ProtocolPendingOrderSpeedUp(PendingOrder* order, ShopItem* item)
        : YkProtocolResponse(MessageId::PendingOrderSpeedUp), m_order(order), m_item(item) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeInt(m_order->getId());
        request->writeInt(idOf(m_item));
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // Three blocks about the purchase precede the order's state; the free variant starts with
        // the state at once.
        if (m_item) {
            readItemStatus(reply);
            ownPlayer()->decodeShopItemPurchaseStatus(reply);
            readStatus(reply);
        }
        readOrderState(reply);
    }
    void onDecodeFailed() override {
        YkSocketBuffer* reply = getResponseBuffer();
        if (failedWith(Reason::NotEnough)) {
            readItemStatus(reply);
            readStatus(reply);
        }
        if (failedWith(Reason::NotAllowed) && ownPlayer()->getPendingOrderById(m_order->getId())) readOrderState(reply);
    }

    PendingOrder* getPendingOrder() const { return m_order; }

private:
    void readOrderState(YkSocketBuffer* reply) {
        // The value is dropped, but it must be read so that `decode` starts at the right place.
        reply->readInt(); // The order's type.
        PendingOrder* held = ownPlayer()->getPendingOrderById(m_order->getId());
        if (!held) return;

        // `decode` writes straight into the live order, so a copy is kept to undo a reply that was
        // cut short.
        const Ref<PendingOrder> before = held->clone();
        held->decode(reply);
        if (reply->isBad()) {
            held->copy(before);
        } else if (held != m_order) {
            // The player's list may hold a different object with the same id; this keeps the
            // caller's one in step.
            m_order->copy(held);
        }
    }

    Ref<PendingOrder> m_order;
    Ref<ShopItem> m_item;
};
