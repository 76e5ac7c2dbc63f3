#pragma once

#include "data/items/Item.h"
#include "items/Stock.h"
#include "shell/widgets/TabGroup.h"

class GearGemEmbedParam;
class InventoryItemDetailLayer;
class InventoryTableView;
class ProtocolGemMerge;
class ProtocolUseItem;

enum class InventoryMode { Normal = 0, EmbedGem = 1 };

/// The items that the player holds, by category, and the pane of the one last touched.
class InventoryPopupLayer final : public StockPopupLayer {
public:
    static constexpr int kTag = 2200000;

    /// `InventoryMode::EmbedGem` lists gems only, and needs the slot that one is chosen for.
    static InventoryPopupLayer* create(InventoryMode mode, GearGemEmbedParam* attachment = nullptr);
    InventoryPopupLayer(InventoryMode mode, GearGemEmbedParam* attachment);

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByData() override;

    InventoryMode getMode() const { return m_mode; }
    GearGemEmbedParam* getAttachment() const;

    /// Null closes the pane.
    void showDetailLayer(ItemData* entry);

private:
    void onEnterEnd() override;
    void addTabs();
    void tabTouchCallback(int index);
    void fillGrid();

    void onUseReply(const ProtocolUseItem* reply);
    void showOutcome(const ProtocolUseItem* use);
    void onTeleportReply(const YkProtocol* reply);
    void onMergeReply(const ProtocolGemMerge* reply);
    void onEmbedReply(const YkProtocol* reply);

    InventoryMode m_mode;
    Ref<GearGemEmbedParam> m_attachment;
    /// Of the tabs, from the top down.
    std::vector<ItemCategory> m_categories;
    TabGroup m_tabs;
    InventoryTableView* m_grid = nullptr;
    InventoryItemDetailLayer* m_pane = nullptr;
};
