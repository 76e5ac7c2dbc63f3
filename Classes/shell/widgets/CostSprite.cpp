/*
 * Shows a currency's icon, the player's stock with the amount needed, and a "+" that leads to the
 * shop. The setters store their value and go through updateByData(), which reads the stock again
 * and places the three parts anew, as the label's width changes with its text.
 */
#include "shell/widgets/CostSprite.h"

#include "data/items/Shop.h"
#include "data/player/Player.h"
#include "data/player/Status.h"
#include "shell/Panels.h"
#include "shell/Screens.h"

CostSprite* CostSprite::create(int currency, int64_t needed, HAlign alignment, PlusMode plusMode, const Rect& bounds,
                               int touchPriority, Node* parent) {
    return ui::add<CostSprite>({parent, touchPriority}, bounds, currency, needed, alignment, plusMode);
}

bool CostSprite::init() {
    // Whatever the currency, the icon takes the shape of the gold one.
    m_icon = ui::image(this, Player::status2ImageName(m_currency), ui::shapeOf(this, "tag_gold.png", {0, 0.5f}, 1.3f));
    m_label = ui::label(this, "", 0.5f, {0, 0.5f, 0, 1});
    m_plus = ui::imageButton(this, "tag_plus.png", {0, 0.5f}, 0.95f, [this] { addTouchCallback(); });
    updateByData();
    return true;
}

void CostSprite::updateByData() {
    Player* player = Player::getInstance();
    // Without a player the stock counts as 0.
    const int64_t owned = player ? player->getStatus(m_currency) : 0;
    const bool isShort = owned < m_needed;
    m_label->setString(textFor(owned));
    m_label->setColor(isShort && m_needed > 0 ? m_notEnoughColor : m_textColor);
    // WhenShort also shows the "+" for a need of 0, where there is no amount to fall short of.
    m_plus->setVisible(m_plusMode == PlusMode::Always
                       || (m_plusMode == PlusMode::WhenShort && (isShort || m_needed == 0)));

    // A hidden "+" keeps its room, so that the rest stays put when it comes and goes.
    const float width = getContentSize().width;
    const float gap = 0.02f * width;
    // What the parts leave free, for the alignment to share out. A width of 100 with an icon of
    // 20, a label of 30 and a "+" of 15 has a gap of 2 and leaves 33.
    const float room =
        width - m_icon->getBoundingBox().width - m_label->getBoundingBox().width - gap - m_plus->getBoundingBox().width;
    // Each part starts from the right edge of the one before, so they have to be placed from left
    // to right.
    ui::setLeft(m_icon, ui::leftMargin(room, m_alignment));
    ui::setLeft(m_label, m_icon->getBoundingBox().right());
    ui::setLeft(m_plus, m_label->getBoundingBox().right() + gap);
}

void CostSprite::setNum(int64_t needed) {
    m_needed = needed;
    updateByData();
}

void CostSprite::setTextColor(const Color& color) {
    m_textColor = color;
    updateByData();
}

void CostSprite::setTextColorNotEnough(const Color& color) {
    m_notEnoughColor = color;
    updateByData();
}

std::string CostSprite::textFor(int64_t owned) const {
    // Nothing is needed, so the stock stands alone, without a slash.
    if (m_needed <= 0) return Utils::Num2String(owned);
    if (Status::isProduced(m_currency)) return Utils::Num2String(owned) + "/" + Utils::Num2String(m_needed);
    return std::to_string(owned) + "/" + std::to_string(m_needed);
}

void CostSprite::addTouchCallback() {
    const ShopGroupType type = ShopGroup::currency2Type(m_currency);
    // A currency without a shop group makes the tap do nothing.
    if (type != ShopGroupType::None) openShop(type, ShopMode::Use);
}
