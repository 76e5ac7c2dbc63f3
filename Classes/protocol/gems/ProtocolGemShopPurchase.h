/*
 * Buys an offer by its index and keeps the local shop in step. Both outcomes begin with the blocks
 * of `readTrade`: a status, an item status and the relation to the merchant. After them a success
 * tells whether the shop was renewed, while a handled failure describes the offer itself.
 */
#pragma once

#include "data/items/GemShopItemData.h"
#include "protocol/Blocks.h"
#include "yk/util/Utils.h"

/// Buys one of the gem merchant's offers.
class ProtocolGemShopPurchase final : public YkProtocolResponse {
public:
    explicit ProtocolGemShopPurchase(int index) : YkProtocolResponse(MessageId::GemShopPurchase), m_index(index) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(m_index);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readTrade(reply);
        const bool isRenewed = reply->readFlag();
        if (isRenewed) ownPlayer()->decodeGemShopItemData(reply);
        // After a renewal the index points into the new offers, so marking it would show one as
        // sold that nobody bought.
        if (!isRenewed && !reply->isBad()) offer()->setIsPurchased(true);
    }
    void onDecodeFailed() override {
        YkSocketBuffer* reply = getResponseBuffer();
        if (failedWith(Reason::AlreadyDone) || failedWith(Reason::NotEnough)) {
            readTrade(reply);
            offer()->decode(reply);
        }
    }

    int getGemShopItemIndex() const { return m_index; }

private:
    static void readTrade(YkSocketBuffer* reply) {
        readStatus(reply);
        readItemStatus(reply);
        readPlayerField(reply, &Player::setGemMerchantRelation);
    }
    GemShopItemData* offer() const {
        // If the index has no offer, the caller gets a record to write to all the same and needs
        // no null check.
        return orThrowaway(Utils::elementOrZero(ownPlayer()->getGemShopItemDataArray(), m_index).get());
    }

    int m_index;
};
