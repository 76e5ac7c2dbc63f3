/*
 * Shows a player's count of one item between its icon and a button to the shop, with updateByData
 * rereading the count.
 */
#include "city/ItemStock.h"

#include "protocol/Blocks.h"
#include "shell/Screens.h"

bool ItemStock::init() {
    const float side = ui::widthOf(this, "tag_plus.png", 1);
    // Its edges lie half a side in from either end, so it runs under the middle of both the icon
    // and the plus.
    if (m_plate) ui::image(this, m_plate, {0.5f, 0.5f, 1 - side, 0.8f});
    ui::image(this, Player::status2ImageName(m_itemId), ui::fromLeft(0, 0.5f, side, 1));
    m_count = ui::number(this, 0, YkNumberToStringMode::Abbreviated, 0.55f, {0.5f, 0.5f, 1 - 2 * side, 1},
                         {.edge = ui::Edge::Shadow});
    ui::imageButton(this, "tag_plus.png", ui::fromRight(1, 0.5f, side, 1),
                    [this] { openShop(m_shopGroup, ShopMode::Use); });
    updateByData();
    return true;
}

void ItemStock::updateByData() {
    m_count->setNum(ownPlayer()->getItemCount(m_itemId));
}
