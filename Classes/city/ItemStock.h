#pragma once

#include "data/items/ShopGroupType.h"
#include "shell/Ui.h"

/// How many of one item the player has: its icon, the count, and a "+" that opens the shop.
class ItemStock final : public YkNode {
public:
    /// The plate, if there is one, lies behind the count.
    ItemStock(int itemId, ShopGroupType shopGroup, const char* plate = nullptr)
        : m_itemId(itemId), m_shopGroup(shopGroup), m_plate(plate) {}

    bool init() override;
    void updateByData() override;

private:
    int m_itemId;
    ShopGroupType m_shopGroup;
    const char* m_plate;
    YkLabelTTF* m_count = nullptr;
};
