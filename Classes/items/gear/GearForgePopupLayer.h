#pragma once
/// The forge, where materials and silver become gear.

#include "items/Stock.h"
#include "items/gear/GearTypeTabs.h"

class CostSprite;
class GearCraftData;
class GearCraftTableView;
class ProtocolGearForge;
class ProtocolQueryObtain;

/// One material: what it is, where it is found, and what a forging costs.
class GearCraftDetailLayer final : public StockDetailLayer {
public:
    static constexpr int kTag = 7100000;

    static GearCraftDetailLayer* create(GearCraftData* material, const Rect& bounds, int priority, Node* parent);

    bool init() override;
    void updateByData() override;

    GearCraftData* getGearCraftData() const;
    void setGearCraftData(GearCraftData* material);

private:
    void addCosts();
    void forgeTouchCallback();
    void obtainTouchCallback();

    Ref<GearCraftData> m_material;
    YkLabelTTF* m_materialCount = nullptr;
    CostSprite* m_silverCost = nullptr;
};

/// The player's materials by gear type, and the pane of the one last touched.
class GearForgePopupLayer final : public StockPopupLayer {
public:
    static constexpr int kTag = 2900000;

    static GearForgePopupLayer* create() { return makeTemporary<GearForgePopupLayer>(); }
    GearForgePopupLayer();

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByData() override;

    /// Null closes the pane.
    void showDetailLayer(GearCraftData* material);

private:
    void tabTouchCallback(GearType type);
    void fillGrid();
    void onForgeReply(const ProtocolGearForge* reply);
    void onObtainReply(const ProtocolQueryObtain* reply);

    GearType m_type = GearType::All;
    GearTypeTabs m_tabs;
    GearCraftTableView* m_grid = nullptr;
    GearCraftDetailLayer* m_pane = nullptr;
};
