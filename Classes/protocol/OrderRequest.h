#pragma once

#include "protocol/Blocks.h"

/// A request that starts a timed order.
class OrderRequest : public YkProtocolResponse {
public:
    /// The new order, which the player holds too; null if none was started.
    PendingOrder* getPendingOrder() const { return m_order; }

protected:
    using YkProtocolResponse::YkProtocolResponse;

    void readNewOrder(YkSocketBuffer* reply) {
        m_order = PendingOrder::createFromBuffer(reply);
        ownPlayer()->addPendingOrder(m_order);
    }

private:
    Ref<PendingOrder> m_order;
};
