#include "shell/Screens.h"

#include "shell/NotYetBuilt.h"

namespace screens {

ValdrunePopupLayer* createGearList() {
    return notYetBuilt();
}

ValdrunePopupLayer* createForge() {
    return notYetBuilt();
}

ValdrunePopupLayer* createGemMerchant() {
    return notYetBuilt();
}

ValdrunePopupLayer* createInventory() {
    return notYetBuilt();
}

ValdrunePopupLayer* createBoosts() {
    return notYetBuilt();
}

ValdrunePopupLayer* createProfile() {
    return notYetBuilt();
}

ValdrunePopupLayer* createCapturedHero(Player* /*capturer*/) {
    return notYetBuilt();
}

ValdrunePopupLayer* createNobleTitles() {
    return notYetBuilt();
}

ValdrunePopupLayer* createSelectPortrait(int /*costCode*/, int64_t /*cost*/, const std::string& /*note*/,
                                         int /*portraitMax*/, const std::string& /*imageFormat*/,
                                         const std::string& /*frameImage*/, PortraitPurpose /*purpose*/,
                                         Alliance* /*target*/) {
    return notYetBuilt();
}

ValdrunePopupLayer* createShop(const std::vector<Ref<ShopGroup>>& /*groups*/, ShopMode /*mode*/) {
    return notYetBuilt();
}

YkNode* createShopList(ShopGroup* /*group*/, bool /*isUseMode*/, const Rect& bounds, int /*priority*/, Node* parent) {
    return notYetBuilt(bounds, parent);
}

YkTableView* createShopTable(ShopGroup* /*group*/, bool /*isUseMode*/, const Rect& bounds, float /*rowsInView*/,
                             int /*priority*/, Node* parent) {
    return notYetBuilt(bounds, parent);
}

ValdrunePopupLayer* createQuestList(const std::vector<Ref<QuestData>>& /*quests*/) {
    return notYetBuilt();
}

void showQuestGotoLayer(QuestData* /*quest*/, ValdrunePopupLayer* /*popup*/) {}

YkNode* createMainQuestBanner(const Rect& bounds, int /*priority*/, Node* parent) {
    return notYetBuilt(bounds, parent);
}

ValdrunePopupLayer* createDailyReward() {
    return notYetBuilt();
}

ValdrunePopupLayer* createEventList(const std::vector<Ref<EventData>>& /*events*/) {
    return notYetBuilt();
}

} // namespace screens
