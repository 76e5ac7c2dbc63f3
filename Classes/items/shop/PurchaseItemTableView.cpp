/*
 * Shows the offers of one shop group as table rows and carries out the touch on a row's button.
 * setShopGroup filters the offers, initCell builds the empty children of a cell once, and
 * updateCellSelf fills them from one offer, finding each by its tag. Name, price, button text and
 * the action of buyTouchCallback all rest on the same few questions, such as isGoldDust, sellsGold
 * and isUsedFromStock, so a row does what its label promises only while these are asked in a
 * matching order. Conversions, uses and purchases go to the server through send.
 */
#include "items/shop/PurchaseItemTableView.h"

#include "data/Arithmetic.h"
#include "data/GameData.h"
#include "data/items/Item.h"
#include "data/items/Shop.h"
#include "data/progress/Event.h"
#include "data/social/Alliance.h"
#include "protocol/account/ProtocolGoldDust2Gold.h"
#include "protocol/account/ProtocolPurchase.h"
#include "protocol/account/ProtocolUseItem.h"
#include "shell/JavaBridge.h"
#include "shell/Requests.h"
#include "shell/Rows.h"
#include "shell/Screens.h"
#include "shell/widgets/FramedIcon.h"

namespace {

// Only the first tag is given a value and the rest count up from it, so kTagCurrency is 501011 and
// kTagPaper 501017. The enum is unscoped so that the names convert to the int that setTag takes.
enum : int {
    kTagPicture = 501010,
    kTagCurrency,
    kTagDescription,
    kTagName,
    kTagPrice,
    kTagPriceBackground,
    kTagButton,
    kTagPaper,
};

// Also handed to rows::textLeft, so that the texts move along when the picture changes size.
constexpr float kPictureHeight = 0.8f;
constexpr float kPriceY = 0.75f;
constexpr float kPriceHeight = 0.25f;
constexpr Color kRealMoneyColor{97, 113, 182};

// Gold dust is known by its offer id because it may come without an item. Ask this before using
// getItem().
bool isGoldDust(const ShopItem& offer) {
    return offer.getId() == ShopItem::kGoldDustId;
}

int countHeld(const ShopItem& offer) {
    return offer.getItem() ? ownPlayer()->getItemCount(offer.getItem()->getId()) : 0;
}

// Counted under the id of the offer, while countHeld goes by the id of the item in it.
int countBoughtToday(const ShopItem& offer) {
    return ownPlayer()->getItemPurchaseCount(offer.getId());
}

/// What these groups sell acts on one order, which only the speed-up screen knows.
bool speedsUpAnOrder(ShopGroupType type) {
    using enum ShopGroupType;
    return type == Time || type == TroopMoveTime || type == TroopReturn;
}

// The offer must have an item. With a param of 500 and a sub-param of 50, a pack not yet bought
// shows its brief with 500 and the "for_once" text; after one purchase the brief shows 50. If the
// sub-param is 0, nothing is shown after the first purchase.
std::string describeGoldPack(const ShopItem& offer) {
    const Item& item = *offer.getItem();
    if (item.getType() == ItemType::GoldCard) {
        return formatText(item.getBrief(), EventCache::getInstance()->getGoldCardFirstReward(), item.getDuration(),
                          item.getSubParam());
    }
    if (countBoughtToday(offer) <= 0) return formatText(item.getBrief(), item.getParam()) + tr("for_once");
    return item.getSubParam() > 0 ? formatText(item.getBrief(), item.getSubParam()) : "";
}

} // namespace

PurchaseItemTableView* PurchaseItemTableView::create(ShopGroup* group, bool isUseMode, const Rect& bounds,
                                                     float rowsInView, int touchPriority, Node* parent) {
    return ui::table<PurchaseItemTableView>({parent, touchPriority}, bounds, {.rowsInView = rowsInView}, group,
                                            isUseMode);
}

// Only remembers the group; the rows come with setShopGroup.
PurchaseItemTableView::PurchaseItemTableView(ShopGroup* group, bool isUseMode)
    : m_group(group), m_isUseMode(isUseMode) {}

void PurchaseItemTableView::setShopGroup(ShopGroup* group) {
    m_group = group;
    std::vector<Ref<ShopItem>> offers;
    if (group) offers = group->getItemArray();
    // Works on the local vector, so the group keeps its full list. The row code relies on this
    // filter: whatever is not gold dust has an item that may be dereferenced.
    std::erase_if(offers, [](const ShopItem* offer) { return !offer->getItem() && !isGoldDust(*offer); });
    setDataArray(offers);
}

// Rows

void PurchaseItemTableView::initCell(TableViewCell* cell, YkCellItems&) {
    rows::addPicture(cell, kPictureHeight)->setTag(kTagPicture);
    // The offer is looked up at the moment of the touch, so one callback serves whichever offer
    // the cell shows by then.
    rows::addButton(this, cell, "", 0.35f, 0.46f, [this](MenuItem* button) {
        buyTouchCallback(static_cast<ShopItem*>(button->getUserObject()));
    })->setTag(kTagButton);

    // The price box is as wide as the button picture would be at a height of 0.46. The label takes
    // three quarters of that from the right, which leaves the left end to the currency icon.
    const Rect price = ui::fromRight(0.975f, kPriceY, ui::widthOf(cell, "bg_button_2.png", 0.46f), kPriceHeight);
    ui::image(cell, "bg_text_2.png", price)->setTag(kTagPriceBackground);
    ui::label(cell, "", 0.17f, ui::fromRight(0.97f, kPriceY, 0.75f * price.width, kPriceHeight))->setTag(kTagPrice);

    const float left = rows::textLeft(cell, kPictureHeight);
    // Ends the texts just short of the price box. With a box 0.2 wide and a left edge of 0.2 the
    // width is 0.56, so the text stops at 0.76 and the box begins at 0.775.
    const float width = 0.96f - price.width - left;
    ui::label(cell, "", 0.205f, ui::fromLeft(left, 0.74f, width, 0.3f), {.color = ui::kBrown, .align = HAlign::Left})
        ->setTag(kTagName);
    ui::label(cell, "", 0.175f, ui::fromLeft(left, 0.35f, width, 0.48f), {.color = ui::kMoss, .align = HAlign::Left})
        ->setTag(kTagDescription);
}

void PurchaseItemTableView::updateCellSelf(TableViewCell* cell, Object* object) {
    auto* offer = static_cast<ShopItem*>(object);
    // The paper's skin depends on the offer, so it is replaced on each update; without the
    // removal, papers would pile up in a cell that is filled again.
    cell->removeChildByTag(kTagPaper);
    rows::addPaper(cell, exceedsAllianceLevel(*offer) ? rows::kBrightPaperSkin : rows::kPaper, 0.98f)
        ->setTag(kTagPaper);
    rows::childOf<FramedIcon>(cell, kTagPicture)
        ->setImage(isGoldDust(*offer) ? "bg_gold_dust.png" : offer->getItem()->getBgImageFileName());
    rows::childOf<YkLabelTTF>(cell, kTagName)->setString(nameOf(*offer));
    rows::childOf<YkLabelTTF>(cell, kTagDescription)->setString(descriptionOf(*offer));
    showPrice(cell, *offer);

    auto* button = rows::childOf<ButtonLabelTTF>(cell, kTagButton);
    button->setLabelText(tr(actionKeyOf(*offer)));
    // Must follow every change of offer, or the button would act on the one shown before.
    button->getMenuItem()->setUserObject(offer);
}

void PurchaseItemTableView::showPrice(TableViewCell* cell, const ShopItem& offer) const {
    auto* label = rows::childOf<YkLabelTTF>(cell, kTagPrice);
    Node* background = cell->getChildByTag(kTagPriceBackground);
    // Comes before the early returns, so that no icon is left from an earlier offer in a row that
    // shows none.
    cell->removeChildByTag(kTagCurrency);

    if (sellsGold()) {
        background->setVisible(false);
        label->setVisible(!isGoldDust(offer) && !Player::status2Str(Status::RealMoney).empty());
        if (!label->isVisible()) return;
        label->setString(formatText("%lld %s", offer.getPrice(), Player::status2Text(Status::RealMoney)));
        label->setColor(kRealMoneyColor);
        return;
    }

    // An item that is used from the player's stock has no price to show.
    const bool costsSomething = !isUsedFromStock(offer);
    background->setVisible(costsSomething);
    label->setVisible(costsSomething);
    if (!costsSomething) return;
    label->setString(std::to_string(offer.getPrice()));
    label->setColor(colors::kWhite);
    Node* icon = ui::icon(cell, Player::status2ImageName(m_group->getCurrency()), {0, kPriceY}, 0.3f);
    ui::setLeft(icon, background->getBoundingBox().x);
    icon->setTag(kTagCurrency);
}

bool PurchaseItemTableView::sellsGold() const {
    return m_group->getType() == ShopGroupType::Gold;
}

bool PurchaseItemTableView::isUsedAtOnce(const ShopItem& offer) const {
    return m_isUseMode && offer.getItem() && offer.getItem()->getType() != ItemType::Currency;
}

// In use mode, with three of an item held, the button reads "use"; with none held, isUsedAtOnce
// alone holds and it reads "purchase_and_use".
bool PurchaseItemTableView::isUsedFromStock(const ShopItem& offer) const {
    return isUsedAtOnce(offer) && countHeld(offer) >= 1;
}

// False without an alliance as user object, since the cast then gives null. At alliance level 3 a
// requirement of 5 exceeds it and one of 3 does not.
bool PurchaseItemTableView::exceedsAllianceLevel(const ShopItem& offer) const {
    const auto* alliance = dynamic_cast<const Alliance*>(getUserObject());
    return alliance && offer.getRequirementFactor() > alliance->getLevel();
}

std::string PurchaseItemTableView::nameOf(const ShopItem& offer) const {
    if (isGoldDust(offer))
        return formatText("%s(%s:%s)", tr("gold_dust"), tr("own"), Utils::Num2String(ownPlayer()->getGoldDust()));
    if (isUsedFromStock(offer)) return offer.getName() + tr("current_holding", countHeld(offer));
    if (exceedsAllianceLevel(offer)) return formatText("%s(Lv:%lld)", offer.getName(), offer.getRequirementFactor());
    // Subtracts in 64 bits so that extreme counts cannot overflow an int. A limit of 5 with 2
    // bought shows 3.
    if (const int limit = offer.getPurchaseLimitPerDay(); limit != ShopItem::kNoLimit)
        return offer.getName() + tr("buy_limit", saturatedInt(int64_t{limit} - countBoughtToday(offer)));
    return offer.getName();
}

std::string PurchaseItemTableView::descriptionOf(const ShopItem& offer) const {
    if (isGoldDust(offer))
        return tr("gold_dust_2_gold_detail", Utils::Num2String(GameData::getInstance()->getGoldDust2GoldRate()));
    return sellsGold() ? describeGoldPack(offer) : offer.getItem()->getBrief();
}

const char* PurchaseItemTableView::actionKeyOf(const ShopItem& offer) const {
    if (isGoldDust(offer)) return "convert";
    if (isUsedFromStock(offer)) return "use";
    return isUsedAtOnce(offer) ? "purchase_and_use" : "buy";
}

// Buying

template <class Message>
void PurchaseItemTableView::send(const Ref<Message>& request) {
    request->setUserObject(this);
    Yk::sharedYk()->sendProtocol(request);
}

// The order matters: gold dust lies outside the normal purchase, and packs of gold are paid for
// through the Java side. Speed-ups in use mode are handed over as a command even if some are held,
// so that test precedes the one for stock.
void PurchaseItemTableView::buyTouchCallback(ShopItem* offer) {
    if (isGoldDust(*offer)) return send(makeRef<ProtocolGoldDust2Gold>());
    if (sellsGold()) return to_java::pay(*offer);
    if (m_isUseMode && speedsUpAnOrder(m_group->getType())) return postCommand(Command::UseSpeedUpItem, offer);
    if (isUsedFromStock(*offer)) return send(makeRef<ProtocolUseItem>(offer->getItem(), 1));

    const auto purchase = makeRef<ProtocolPurchase>(isUsedAtOnce(*offer));
    // The id of the offer, not that of the item it contains.
    purchase->setItemId(offer->getId());
    send(purchase);
}
