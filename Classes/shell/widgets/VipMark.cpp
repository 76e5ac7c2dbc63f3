/*
 * Shows a VIP tag and level right after a player's name, and stays hidden while `show` finds no
 * VIP for the gold charged.
 */
#include "shell/widgets/VipMark.h"

#include "data/items/VIP.h"
#include "data/player/Player.h"
#include "shell/Panels.h"

VipMark* VipMark::create(float height, Node* parent) {
    return ui::addPassive<VipMark>(parent, ui::shapeOf(parent, "tag_vip.png", {}, height));
}

bool VipMark::init() {
    ui::image(this, "tag_vip.png");
    m_level = ui::digits(this, ui::kRedDigits, 0, ui::fromLeft(1, 0.5f, 1, 1), HAlign::Left);
    setVisible(false);
    return true;
}

// The mark must have the same parent as `name`, whose position and box are used without
// conversion.
void VipMark::show(const Player& player, const Node& name) {
    const VIP* vip = VIPCache::getInstance()->getCurrentVIP(player.getGoldCharged());
    setVisible(vip != nullptr);
    if (!vip) return;
    m_level->setNum(vip->getLevel());
    setPositionY(name.getPositionY());
    ui::setLeft(this, name.getBoundingBox().right());
}
