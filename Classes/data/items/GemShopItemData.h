#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <string>

class Item;
class YkSocketBuffer;

/// One offer of the gem merchant.
class GemShopItemData final : public Object {
public:
    static constexpr int kFullPrice = 100;

    /// Changes nothing if the buffer goes bad.
    void decode(YkSocketBuffer* buffer);

    int getId() const { return m_id; }
    bool getIsPurchased() const { return m_isPurchased; }
    void setIsPurchased(bool isPurchased) { m_isPurchased = isPurchased; }
    /// The price in percent of the usual one.
    int getSaleOff() const { return m_saleOff; }
    /// The status code of what is paid.
    int getStatus() const { return m_status; }
    int64_t getPrice() const { return m_price; }
    /// Null for an id that the item table does not know.
    Item* getItem() const;

    /// Empty at the full price.
    std::string getSaleOffImageName() const;

private:
    int m_id = -1;
    bool m_isPurchased = false;
    int m_saleOff = kFullPrice;
    int m_status = -1;
    int64_t m_price = 0;
    Ref<Item> m_item;
};
