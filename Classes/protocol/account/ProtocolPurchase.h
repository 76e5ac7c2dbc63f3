#pragma once

#include "protocol/Blocks.h"
#include "protocol/WithUserObject.h"

/// Buys one shop item, to keep or to use at once. A shop table that sends it names itself as the user object.
class ProtocolPurchase final : public YkProtocolResponse, public WithUserObject {
public:
    explicit ProtocolPurchase(bool useAtOnce) : YkProtocolResponse(MessageId::Purchase), m_useAtOnce(useAtOnce) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeInt(m_itemId);
        request->writeFlag(m_useAtOnce);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readStatus(reply);
        ownPlayer()->decodeShopItemPurchaseStatus(reply);
        m_notices = applyNotices(reply);
    }
    void onDecodeFailed() override {
        YkSocketBuffer* reply = getResponseBuffer();
        if (failedWith(Reason::NotEnough)) {
            readStatus(reply);
            m_notices = applyOptionalNotices(reply);
        }
        if (failedWith(Reason::NotAllowed)) readItemStatus(reply);
    }

    /// The id of the shop item.
    int getItemId() const { return m_itemId; }
    void setItemId(int itemId) { m_itemId = itemId; }
    NoticeGroup* getNoticeGroup() const { return m_notices; }

private:
    bool m_useAtOnce;
    int m_itemId = -1;
    Ref<NoticeGroup> m_notices;
};
