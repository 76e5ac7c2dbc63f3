/*
 * Defines the functions of shell/Screens.h through which other code opens these popups, lists and
 * banners without including their classes. Most only forward to the create method of one class and
 * hand back a base type, leaving it to the caller to show the result. The exceptions do some
 * set-up first or translate a mode into the flags that a class takes, so a change to those
 * classes' parameters is absorbed here.
 */
#include "shell/Screens.h"

#include "data/social/Alliance.h"
#include "items/BuffPopupLayer.h"
#include "items/gear/GearForgePopupLayer.h"
#include "items/gear/GearPopupLayer.h"
#include "items/gear/GemMerchantPopupLayer.h"
#include "items/inventory/InventoryPopupLayer.h"
#include "items/profile/NobleTitlePopupLayer.h"
#include "items/profile/PlayerInPrisonPopupLayer.h"
#include "items/profile/PlayerPopupLayer.h"
#include "items/profile/SelectPortraitPopupLayer.h"
#include "items/progress/DailyRewardPopupLayer.h"
#include "items/progress/EventListPopupLayer.h"
#include "items/progress/MainQuestSprite.h"
#include "items/progress/QuestListPopupLayer.h"
#include "items/shop/PurchaseItemListLayer.h"
#include "items/shop/PurchaseItemTableView.h"
#include "items/shop/PurchasePopupLayer.h"

namespace screens {

ValdrunePopupLayer* createGearList() {
    return GearPopupLayer::create(kEveryGearType);
}

ValdrunePopupLayer* createForge() {
    return GearForgePopupLayer::create();
}

ValdrunePopupLayer* createGemMerchant() {
    return GemMerchantPopupLayer::create();
}

ValdrunePopupLayer* createInventory() {
    return InventoryPopupLayer::create(InventoryMode::Normal);
}

ValdrunePopupLayer* createBoosts() {
    return BuffPopupLayer::create();
}

ValdrunePopupLayer* createProfile() {
    return PlayerPopupLayer::create();
}

ValdrunePopupLayer* createCapturedHero(Player* capturer) {
    return PlayerInPrisonPopupLayer::create(capturer);
}

ValdrunePopupLayer* createNobleTitles() {
    return NobleTitlePopupLayer::create();
}

// The arguments are packed by position into the single parameter of create. Neighbours of the same
// type, such as imageFormat and frameImage, would change places without a compile error, so the
// order here must follow that parameter's.
ValdrunePopupLayer* createSelectPortrait(int costCode, int64_t cost, const std::string& note, int portraitMax,
                                         const std::string& imageFormat, const std::string& frameImage,
                                         PortraitPurpose purpose, Alliance* target) {
    return SelectPortraitPopupLayer::create(
        {costCode, cost, note, portraitMax, imageFormat, frameImage, purpose, target});
}

// Only ShopMode::Use sets the flag of create; every other mode opens the shop with it off.
ValdrunePopupLayer* createShop(const std::vector<Ref<ShopGroup>>& groups, ShopMode mode) {
    PurchasePopupLayer* shop = PurchasePopupLayer::create(groups, mode == ShopMode::Use);
    // Done before the popup is returned, so the caller receives it with buyTouch already carried
    // out.
    if (mode == ShopMode::Privileges) shop->buyTouch();
    return shop;
}

YkNode* createShopList(ShopGroup* group, bool isUseMode, const Rect& bounds, int priority, Node* parent) {
    return PurchaseItemListLayer::create(group, isUseMode, bounds, priority, parent);
}

// Differs from createShopList in returning the bare table, with the use flag fixed to false and an
// alliance attached.
YkTableView* createAllianceShopTable(ShopGroup* group, Alliance* alliance, const Rect& bounds, float rowsInView,
                                     int priority, Node* parent) {
    auto* table = PurchaseItemTableView::create(group, false, bounds, rowsInView, priority, parent);
    // The alliance is attached before the group is set, so that whatever setShopGroup brings about
    // can already find it.
    table->setUserObject(alliance);
    table->setShopGroup(group);
    return table;
}

ValdrunePopupLayer* createQuestList(const std::vector<Ref<QuestData>>& quests) {
    return QuestListPopupLayer::create(quests);
}

// Creates nothing to return: it passes the quest and the popup on to the static method of the
// quest list.
void showQuestGotoLayer(QuestData* quest, ValdrunePopupLayer* popup) {
    QuestListPopupLayer::showQuestGotoLayer(quest, popup);
}

YkNode* createMainQuestBanner(const Rect& bounds, int priority, Node* parent) {
    return MainQuestSprite::create(bounds, priority, parent);
}

ValdrunePopupLayer* createDailyReward() {
    return DailyRewardPopupLayer::create();
}

ValdrunePopupLayer* createEventList(const std::vector<Ref<EventData>>& events) {
    return EventListPopupLayer::create(events);
}

} // namespace screens
