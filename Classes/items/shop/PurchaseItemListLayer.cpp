/*
 * Shows the items of a shop group in a table under a header, and can swap the table for pages of
 * VIP privileges when the group sells for real money. init builds the header, the table and the
 * privilege page before it fills them through setShopGroup and refreshPrivilege, which rely on
 * those nodes. m_isPrivilegeMode and m_privilegeIndex hold what is on view; the touch handlers
 * change them and then call refreshPrivilege. VipDetailLayer lays out the lines of one level as
 * the scroll view's content.
 */
#include "items/shop/PurchaseItemListLayer.h"

#include "data/Arithmetic.h"
#include "data/items/Shop.h"
#include "data/items/VIP.h"
#include "items/shop/PurchaseItemTableView.h"
#include "items/shop/PurchasePopupLayer.h"
#include "protocol/Blocks.h"
#include "shell/Rows.h"

namespace {

constexpr int kTagStatus = 501001;
constexpr int kTagVipLevel = 501002;

constexpr float kHeaderY = 0.901f;
constexpr float kHeaderHeight = 0.089f;
constexpr float kPageButtonHeight = 0.11f;
// The height is 0.85 - 2 * 0.11 = 0.63, so the page spans 0.07 to 0.7 and stays below the title at
// 0.775.
constexpr Rect kPrivilegeBounds{0.5f, 0.385f, 0.67f, 0.85f - 2 * kPageButtonHeight};

// 0 stands for a player without a current VIP level.
int ownVipLevel() {
    const VIP* vip = VIPCache::getInstance()->getCurrentVIP();
    return vip ? vip->getLevel() : 0;
}

const std::vector<Ref<VIP>>& vipLevels() {
    return VIPCache::getInstance()->getVIPArray();
}

std::string vipProgressText() {
    const int next = VIPCache::getInstance()->getNextLevelGoldCharged();
    // A negative value means that there is no next level to charge for.
    return next < 0 ? tr("max") : strFormat("%d/%d", ownPlayer()->getGoldCharged(), next);
}

} // namespace

PurchaseItemListLayer* PurchaseItemListLayer::create(ShopGroup* group, bool isUseMode, const Rect& bounds,
                                                     int touchPriority, Node* parent) {
    return ui::add<PurchaseItemListLayer>({parent, touchPriority}, bounds, group, isUseMode);
}

PurchaseItemListLayer::PurchaseItemListLayer(ShopGroup* group, bool isUseMode)
    : m_group(group), m_isUseMode(isUseMode) {}

bool PurchaseItemListLayer::init() {
    // Without a group, m_status, m_vipLevel and m_button stay null, which refreshHeader and the
    // button's callback check for.
    if (m_group) addHeader();
    m_table =
        PurchaseItemTableView::create(m_group, m_isUseMode, {0.5f, 0.44f, 0.93f, 0.8f}, 4.05f, getPriority(), this);
    addPrivilegePage();
    setShopGroup(m_group);
    refreshPrivilege();
    return true;
}

ShopGroup* PurchaseItemListLayer::getShopGroup() const {
    return m_group;
}

// Meant for a group of the same currency: the currency sign and the button stay as init built
// them, and only the figures follow the new group.
void PurchaseItemListLayer::setShopGroup(ShopGroup* group) {
    m_group = group;
    m_table->setShopGroup(group);
    m_table->scrollToTop();
    refreshHeader();
}

bool PurchaseItemListLayer::isSenderOf(const Object* userObject) const {
    return userObject == m_table;
}

void PurchaseItemListLayer::updateByData() {
    YkNode::updateByData();
    refreshHeader();
    m_table->refreshAllCells();
}

// The header

bool PurchaseItemListLayer::isForRealMoney() const {
    // A null group counts as not for real money.
    return m_group && m_group->getCurrency() == Status::RealMoney;
}

void PurchaseItemListLayer::addHeader() {
    // The screens that embed a list for using items put a line of their own into the header's right half.
    float right = m_isUseMode && !isForRealMoney() ? 0.49f : 0.9f;
    // A currency that no shop group sells gets no button, and the status box then reaches up to
    // the right edge.
    if (isForRealMoney() || ShopGroup::currency2Type(m_group->getCurrency()) != ShopGroupType::None) {
        const float width = ui::widthOf(this, "bg_button_2.png", kHeaderHeight);
        m_button =
            ui::button(this, "bg_button_2.png", tr(isForRealMoney() ? "privilege" : "buy"),
                       ui::fromRight(right, kHeaderY, width, kHeaderHeight), [this] { buyOrPrivilegeTouchCallback(); });
        // The box ends a little before the button. With right at 0.9 and a button 0.2 wide, the
        // button starts at 0.7 and the box ends at 0.685.
        right -= width + 0.015f;
    }

    const float left = addCurrencySign(0.045f) + 0.01f;
    const Rect box = ui::fromLeft(left, kHeaderY, right - left, 0.075f);
    ui::image(this, "bg_text_2.png", box);
    m_status = ui::label(this, "", 0.042f, box);
    m_status->setTag(kTagStatus);
}

/// Returns where the sign ends.
float PurchaseItemListLayer::addCurrencySign(float left) {
    const std::string image = isForRealMoney() ? "tag_vip.png" : Player::status2ImageName(m_group->getCurrency());
    const float height = isForRealMoney() ? 0.075f : kHeaderHeight;
    const float width = ui::widthOf(this, image, height);
    ui::image(this, image, ui::fromLeft(left, kHeaderY, width, height));
    if (!isForRealMoney()) return left + width;

    constexpr float kLevelWidth = 0.08f;
    // Starts at 0; refreshHeader puts in the real level.
    m_vipLevel = ui::digits(this, ui::kRedDigits, 0, ui::fromLeft(left + width, kHeaderY, kLevelWidth, 0.07f));
    m_vipLevel->setTag(kTagVipLevel);
    // Counts the digits as part of the sign, so that the status box starts after them.
    return left + width + kLevelWidth;
}

void PurchaseItemListLayer::refreshHeader() {
    if (!m_status || !m_group) return;
    if (m_vipLevel) m_vipLevel->setNum(ownVipLevel());
    m_status->setString(isForRealMoney() ? vipProgressText()
                                         : Utils::Num2String(ownPlayer()->getStatus(m_group->getCurrency())));
}

void PurchaseItemListLayer::buyOrPrivilegeTouchCallback() {
    if (!m_button || !m_group) return;
    if (isForRealMoney()) {
        m_isPrivilegeMode = !m_isPrivilegeMode;
        // Opens at the player's own level: level 3 gives index 2. Level 0 would give -1 and is
        // raised to the first page.
        m_privilegeIndex = std::max(0, ownVipLevel() - 1);
        // The label names what the next tap brings, not what is on view.
        m_button->setLabelText(tr(m_isPrivilegeMode ? "buy" : "privilege"));
        return refreshPrivilege();
    }
    ShopGroup* seller = Shop::getInstance()->getShopGroup(ShopGroup::currency2Type(m_group->getCurrency()));
    // The shop opens from the popup that holds this list; under any other parent the tap does
    // nothing.
    if (auto* popup = dynamic_cast<YkPopupLayer*>(getParent()))
        popup->showNextPopupLayer(PurchasePopupLayer::create(seller, false), PopupMode::StepAside);
}

// The privileges

void PurchaseItemListLayer::addPrivilegePage() {
    m_privilegePage = ui::add<YkNode>(this, ui::kFull);
    m_privilegeTitle = ui::titleBand(m_privilegePage, "", {0.5f, 0.775f}, 0.08f);
    m_pageUp = ui::imageButton(m_privilegePage, "button_page_up.png", {0.09f, kPrivilegeBounds.y}, kPageButtonHeight,
                               [this] { turnPrivilegePage(-1); });
    m_pageDown = ui::imageButton(m_privilegePage, "button_page_down.png", {0.91f, kPrivilegeBounds.y},
                                 kPageButtonHeight, [this] { turnPrivilegePage(1); });
    // Starts without content; refreshPrivilege puts in the first page when it is shown.
    m_privilegeView = ui::scrollView(m_privilegePage, kPrivilegeBounds, nullptr);
}

void PurchaseItemListLayer::turnPrivilegePage(int step) {
    // A step that finds no level leaves the page as it is.
    if (!Utils::elementOrZero(vipLevels(), m_privilegeIndex + step)) return;
    m_privilegeIndex += step;
    refreshPrivilege();
}

void PurchaseItemListLayer::refreshPrivilege() {
    VIP* vip = Utils::elementOrZero(vipLevels(), m_privilegeIndex);
    m_table->setVisible(!m_isPrivilegeMode);
    m_privilegePage->setVisible(m_isPrivilegeMode && vip);
    // The detail below is built only for a page on view, so a hidden one costs nothing.
    if (!m_privilegePage->isVisible()) return;

    m_privilegeTitle->setString(tr("vip_privilege", m_privilegeIndex + 1));
    m_pageUp->setVisible(m_privilegeIndex > 0);
    // With 10 levels the button disappears at index 9. std::ssize is signed, so subtracting 1
    // cannot wrap around.
    m_pageDown->setVisible(m_privilegeIndex < std::ssize(vipLevels()) - 1);
    // Each page gets a newly built detail, which also brings the amount still missing up to date.
    m_privilegeView->setContainer(VipDetailLayer::create(vip, kPrivilegeBounds, getPriority(), this));
    m_privilegeView->scrollToTop();
}

VipDetailLayer* VipDetailLayer::create(VIP* vip, const Rect& bounds, int touchPriority, Node* parent) {
    auto* detail = ui::add<VipDetailLayer>({parent, touchPriority}, bounds, vip);
    detail->removeFromParent();
    return detail;
}

VipDetailLayer::VipDetailLayer(VIP* vip) : m_vip(vip) {}

bool VipDetailLayer::init() {
    constexpr float kLineHeight = 0.115f;
    // The upper edge of the next line, in parts of the layer's height. The first line is centred
    // at 0.9425 and leaves 0.885 for the second.
    float top = 1;
    const auto addLine = [&](const std::string& text, Color color) {
        ui::label(this, text, 0.066f, {0.5f, top - kLineHeight / 2, 1, kLineHeight}, {.color = color});
        top -= kLineHeight;
    };

    // Widened to 64 bits before subtracting, so the difference cannot overflow an int. A level at
    // 1000 with 400 charged misses 600; with 1200 charged the result is 0, not -200.
    const int64_t missing = std::max<int64_t>(0, int64_t{m_vip->getGoldCharged()} - ownPlayer()->getGoldCharged());
    addLine(tr("need_gold_charged", saturatedInt(missing)), ui::kSand);
    for (const Effect* effect : m_vip->getEffectArray()) addLine(effect->getTitleLeft(effect), colors::kWhite);
    // Eight lines end at 0.08 and fit. A ninth ends at -0.035, so the layer grows down to -0.135,
    // which leaves a margin of 0.1 under the text.
    if (top < 0) rows::growDownTo(this, top - 0.1f);
    return true;
}
