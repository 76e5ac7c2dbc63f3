/*
 * Decodes one gem merchant offer and names its discount tag; all fields are read into locals
 * first, so a message cut short cannot leave a mix of old and new values.
 */
#include "data/items/GemShopItemData.h"

#include "data/items/Item.h"
#include "engine/core/Text.h"
#include "yk/network/YkSocketBuffer.h"

void GemShopItemData::decode(YkSocketBuffer* buffer) {
    const int id = buffer->readInt();
    const bool isPurchased = buffer->readFlag();
    const int saleOff = buffer->readInt();
    const int status = buffer->readInt();
    const int64_t price = buffer->readLongLong();
    const int itemId = buffer->readInt();
    if (buffer->isBad()) return;

    m_id = id;
    m_isPurchased = isPurchased;
    m_saleOff = saleOff;
    m_status = status;
    m_price = price;
    m_item = ItemCache::getInstance()->getItem(itemId);
}

Item* GemShopItemData::getItem() const {
    return m_item;
}

std::string GemShopItemData::getSaleOffImageName() const {
    // The number is the price still paid, not the reduction: 70 gives tag_sale_off_70.png.
    return m_saleOff == kFullPrice ? "" : strFormat("tag_sale_off_%d.png", m_saleOff);
}
