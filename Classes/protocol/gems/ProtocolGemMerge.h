#pragma once

#include "data/Arithmetic.h"
#include "data/items/Item.h"
#include "protocol/Blocks.h"
#include "yk/util/Utils.h"

/// Merges gems of one kind into one of the next level.
class ProtocolGemMerge final : public YkProtocolResponse {
public:
    explicit ProtocolGemMerge(int itemId) : YkProtocolResponse(MessageId::GemMerge), m_itemId(itemId) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(m_itemId);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readItemStatus(reply);
        readItemStatus(reply);
    }
    void onDecodeFailed() override {
        if (failedWith(Reason::NotEnough)) onDecodeSuccess();
    }

    int getItemId() const { return m_itemId; }
    /// Null for a gem of the highest level.
    Item* getNextLevelItem() const {
        const ItemCache* items = ItemCache::getInstance();
        const Item* gem = items->getItem(m_itemId);
        if (!gem) return nullptr;
        return Utils::findFirst(items->getItemArray(), [&](const Item* item) {
            return item->getType() == gem->getType() && item->getParam() == gem->getParam()
                   && item->getDuration() == saturatedSum(gem->getDuration(), 1);
        });
    }
    /// The gem that the merge gives; empty if there is none.
    std::vector<Ref<Reward>> getRewardArray() const {
        Item* next = getNextLevelItem();
        if (!next) return {};
        return {makeRef<RewardItem>(next, 1)};
    }

private:
    int m_itemId;
};
