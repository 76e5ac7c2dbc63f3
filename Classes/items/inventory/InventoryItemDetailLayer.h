#pragma once

#include "items/Stock.h"

class InventoryPopupLayer;
class ItemData;

/// The inventory's pane: one item, and the button that uses, merges or embeds it.
class InventoryItemDetailLayer final : public StockDetailLayer {
public:
    static constexpr int kTag = 7700000;

    // Tags of `onMessageLayerResult`.
    static constexpr int kTagTeleportQuestion = 2200100;
    static constexpr int kTagUseOne = 2200101;
    static constexpr int kTagUseTen = 2200102;
    static constexpr int kTagUseAll = 2200200;

    static InventoryItemDetailLayer* create(ItemData* entry, const Rect& bounds, InventoryPopupLayer* popup);
    explicit InventoryItemDetailLayer(const InventoryPopupLayer* popup) : m_popup(popup) {}

    bool init() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    void updateByData() override;

    ItemData* getItemData() const;
    void setItemData(ItemData* entry);

private:
    const char* getButtonKey() const;
    void useTouchCallback();
    void useGem();
    void useBooks();
    void use(int amount);

    const InventoryPopupLayer* m_popup;
    Ref<ItemData> m_entry;
    ButtonLabelTTF* m_button = nullptr;
};

/// Says how many gems a merge takes.
void toastTooFewGems();
