#pragma once
/// The gem merchant, whose offers the player holds since the last query.

#include "shell/Ui.h"
#include "shell/ValdrunePopupLayer.h"

class FramedIcon;

/// The card of the offer at one index. It hides while there is none, as after a login.
class GemShopItemSprite final : public YkNode {
public:
    static GemShopItemSprite* create(int index, const Rect& bounds, int priority, Node* parent);
    explicit GemShopItemSprite(int index) : m_index(index) {}

    bool init() override;
    void updateByData() override;

private:
    void addBackground();
    void itemTouchCallback();

    int m_index;
    YkLabelTTF* m_name = nullptr;
    FramedIcon* m_picture = nullptr;
    FramedIcon* m_saleTag = nullptr;
    FramedIcon* m_currency = nullptr;
    YkLabelTTF* m_price = nullptr;
    Node* m_overlay = nullptr;
    Node* m_tick = nullptr;
};

/// Six offers, the player's relation with the merchant, and the time until the next offers.
class GemMerchantPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 4800000;

    static GemMerchantPopupLayer* create() { return makeTemporary<GemMerchantPopupLayer>(); }
    GemMerchantPopupLayer();

    void initAsSubLayer() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByData() override;
    void updateByDataPeriod() override;
    std::string getHelpFileName() const override { return "gem_merchant.hlp"; }

private:
    void addOffers(float width);
    void addBottomRow(float width);
    void refreshTouchCallback();

    YkLabelTTF* m_relation = nullptr;
    YkLabelTTF* m_countdown = nullptr;
};
