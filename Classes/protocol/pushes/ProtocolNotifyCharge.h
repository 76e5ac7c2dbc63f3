#pragma once

#include "data/Arithmetic.h"
#include "data/items/Item.h"
#include "protocol/Blocks.h"
#include "protocol/pushes/GamePush.h"

/// A purchase with real money has been credited.
class ProtocolNotifyCharge final : public GamePush {
public:
    explicit ProtocolNotifyCharge(YkSocketBuffer* buffer) : GamePush(MessageId::NotifyCharge, buffer) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* push = getResponseBuffer();
        const Ref<NoticeGroup> notices = applyNotices(push);
        if (const auto* first = dynamic_cast<const NoticeResource*>(notices->getNotice(0)))
            m_amount = saturatedInt(first->getDeltaStatus());
        m_item = ItemCache::getInstance()->getItem(push->readInt());

        // The purchase may raise the VIP level, and with it the production.
        ownPlayer()->refreshCasinoChip();
        ownPlayer()->refreshResources();
        ownPlayer()->decodeShopItemPurchaseStatus(push);
        readPlayerField(push, &Player::setGoldCharged);
    }

    int getAmount() const { return m_amount; }
    /// What was bought; null for an id that the item table does not know.
    Item* getItem() const { return m_item; }

private:
    int m_amount = 0;
    Ref<Item> m_item;
};
