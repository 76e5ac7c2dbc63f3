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
        const auto notices = makeRef<NoticeGroup>();
        // A credit that is cut short credits nothing.
        ownPlayer()->decodeWhole(push, [&](Player& player) {
            notices->decode(push, player);
            m_item = ItemCache::getInstance()->getItem(push->readInt());
            // The purchase may raise the VIP level, and with it the production.
            player.refreshCasinoChip();
            player.refreshResources();
            player.decodeShopItemPurchaseStatus(push);
            readField(push, &player, &Player::setGoldCharged);
        });
        if (const auto* first = dynamic_cast<const NoticeResource*>(notices->getNotice(0)))
            m_amount = saturatedInt(first->getDeltaStatus());
    }

    int getAmount() const { return m_amount; }
    /// What was bought; null for an id that the item table does not know.
    Item* getItem() const { return m_item; }

private:
    int m_amount = 0;
    Ref<Item> m_item;
};
