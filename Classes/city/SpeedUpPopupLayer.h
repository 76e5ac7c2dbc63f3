#pragma once

#include "data/items/ShopGroupType.h"
#include "shell/ValdrunePopupLayer.h"

class PendingOrder;
class ProgressBar;

/// Shortens a timed order, or the present leg of a march, with items that the player owns or buys on the spot.
class SpeedUpPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 3300000;

    static SpeedUpPopupLayer* create(PendingOrder* order) { return makeTemporary<SpeedUpPopupLayer>(order); }

    explicit SpeedUpPopupLayer(PendingOrder* order);

    void initAsSubLayer() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByData() override;
    void updateByDataPeriod() override;

private:
    void addTimeRow(float panelWidth);
    void showTime();

    Ref<PendingOrder> m_order;
    /// Whether the order is one of the player's own records, which a re-login replaces.
    bool m_isOwnRecord;
    ShopGroupType m_shopGroupType;
    ProgressBar* m_bar = nullptr;
};
