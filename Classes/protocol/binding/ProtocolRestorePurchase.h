#pragma once

#include "protocol/binding/PurchaseCredit.h"

/// Asks for purchases that were paid but never credited.
class ProtocolRestorePurchase final : public PurchaseCredit {
public:
    ProtocolRestorePurchase() : PurchaseCredit(MessageId::RestorePurchase) {}
};
