/*
 * Sends an item id and an amount, then reads the new item status, notices, rewards and a count of
 * failed uses. A treasure map's reply goes on with a place and a time. The results stay in the
 * message for the screen that sent it.
 */
#pragma once

#include "data/Arithmetic.h"
#include "data/items/Item.h"
#include "protocol/Blocks.h"
#include "protocol/WithUserObject.h"

/// Uses some of one item. A shop table that sends it names itself as the user object.
class ProtocolUseItem final : public YkProtocolResponse, public WithUserObject {
public:
    ProtocolUseItem(Item* item, int amount) : YkProtocolResponse(MessageId::UseItem), m_item(item), m_amount(amount) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeInt(idOf(m_item));
        request->writeInt(m_amount);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // The reads follow the order of the reply, and the map fields come last.
        readItemStatus(reply);
        applyOptionalNotices(reply);
        m_rewards = Reward::createListFromBuffer(reply);
        reply->readInto(m_failedCount);
        // Only a treasure map's reply has this tail; for other items the defaults stay.
        if (m_item && m_item->getType() == ItemType::TreasureMap) {
            reply->readInto(m_row);
            reply->readInto(m_column);
            // The reply gives a wait, which timeAfter turns into a point in time. The argument is
            // read before storeIfGood runs, so a reply that ends here leaves the time as it was.
            reply->storeIfGood(m_appearTime, timeAfter(reply->readLongLong()));
        }
    }
    void onDecodeFailed() override {
        // The server's count replaces a local one that was too high.
        if (failedWith(Reason::NotEnough)) readItemStatus(getResponseBuffer());
    }

    Item* getItem() const { return m_item; }
    int getAmount() const { return m_amount; }
    const std::vector<Ref<Reward>>& getRewardArray() const { return m_rewards; }
    int getItemUsedFailedCount() const { return m_failedCount; }
    void setItemUsedFailedCount(int failedCount) { m_failedCount = failedCount; }
    /// Where a treasure map leads.
    int getMapItemRow() const { return m_row; }
    void setMapItemRow(int row) { m_row = row; }
    int getMapItemColumn() const { return m_column; }
    void setMapItemColumn(int column) { m_column = column; }
    /// The client time at which the treasure shows on the map.
    int64_t getMapItemAppearTime() const { return m_appearTime; }
    void setMapItemAppearTime(int64_t appearTime) { m_appearTime = appearTime; }

private:
    Ref<Item> m_item;
    int m_amount;
    std::vector<Ref<Reward>> m_rewards;
    int m_failedCount = 0;
    // Row and column stay -1 until a treasure map's reply or a setter fills them.
    int m_row = -1;
    int m_column = -1;
    int64_t m_appearTime = 0;
};
