/*
 * Opens screens that depend on the state at hand, and skips the step when there is nothing to
 * show. Popups go to the current scene, unless an open one is passed in to hand over to the next.
 */
#include "shell/Screens.h"

#include "data/items/Shop.h"
#include "protocol/campaign/RunResultRequest.h"
#include "protocol/map/ProtocolMapQuery.h"
#include "shell/Requests.h"

void showInPlaceOf(ValdrunePopupLayer* popup, ValdrunePopupLayer* next) {
    if (!next) return;
    popup ? popup->showNextPopupLayer(next, PopupMode::HandOver) : showPopup(next);
}

void requestWorldMap(int row, int column) {
    const auto window = makeRef<WorldMap>();
    // Centred before sending, because the request takes the window along.
    window->centerOn(row, column);
    sendRequest<ProtocolMapQuery>(window, row, column);
}

void openShop(std::initializer_list<ShopGroupType> types, ShopMode mode) {
    std::vector<Ref<ShopGroup>> groups;
    for (const ShopGroupType type : types) {
        // A type without a group is left out, and if none has one, no shop opens.
        if (ShopGroup* group = Shop::getInstance()->getShopGroup(type)) groups.emplace_back(group);
    }
    if (!groups.empty()) showPopup(screens::createShop(groups, mode));
}

void showLevelUpIfAny(const WithHeroProgress& progress) {
    const Hero* hero = Player::getInstance() ? Player::getInstance()->getCurrentHero() : nullptr;
    if (!hero || !progress.getIsLevelUp()) return;
    showPopup(screens::createLevelUp(progress.getLevelOld(), hero->getLevel(), progress.getSkillPointlOld(),
                                     hero->getSkillPoint()));
}

void showVictory(RunMode mode, const RunResultRequest& result) {
    showPopup(screens::createLevelWin(mode, result.getExpGain()));
    // Comes after the win popup, and adds nothing unless the result reports a new level and there
    // is a current hero.
    showLevelUpIfAny(result);
}
