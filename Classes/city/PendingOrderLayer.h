#pragma once

#include "shell/Screens.h"

/// The player's timed orders, each with its remaining time and the button that hurries it. It asks its HUD to fold it
/// once it is empty.
class PendingOrderLayer final : public OrderListPanel {
public:
    static constexpr int kTag = 7400000;

    static PendingOrderLayer* create(const Rect& bounds, Node* parent);

    bool init() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    bool onReceiveNetNotify(YkProtocol* push) override;
    void updateByData() override;
    void updateByDataPeriod() override;
    /// The list hides buttons and buildings, which a tap on it must not reach.
    bool claimsTouchAt(const Point& location) const override;

private:
    YkTableView* m_table = nullptr;
};
