/*
 * Supplies what the slot sprites have in common: a first-time introduction, a fading exit,
 * explanation popups and images sized to match the tiles. Introductions reuse the long-touch popup
 * of the concrete sprite.
 */
#include "campaign/board/LevelFloorSlotTouchable.h"

#include "campaign/board/LevelFloorSprite.h"
#include "campaign/combat/DetailPopups.h"
#include "data/settings/AccountCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Actions.h"
#include "shell/Requests.h"
#include "shell/Ui.h"

void LevelFloorSlotTouchable::introduce() {
    // takeFirstTime must come last, since it marks the tip as shown. Sprites without a tip group
    // stop before it.
    if (const auto group = getTipGroupId(); group && takeFirstTime(*group)) longTouchCallback();
}

bool LevelFloorSlotTouchable::leaveBoard() {
    runAction(act::sequence({act::fadeOut(0.5f), act::removeSelf()}));
    return true;
}

Point LevelFloorSlotTouchable::getWorldCentre() const {
    return m_board.getWorldCentre(*m_slot);
}

bool LevelFloorSlotTouchable::takeFirstTime(int tipGroupId) {
    Account* account = AccountCache::getInstance()->getCurrentAccount();
    // Without an account nothing can be recorded, so no tip is shown.
    if (!account || account->isFeatureTipGroupShown(tipGroupId)) return false;
    account->addFeatureTipGroupShown(tipGroupId);
    return true;
}

void LevelFloorSlotTouchable::explain(const std::string& image, const std::string& text) {
    showPopup(LevelCombatItemDetailPopupLayer::create(image, text));
}

Node* LevelFloorSlotTouchable::addAtTileScale(const std::string& image, Point centre) {
    // The board's first cover sets the pixel scale. If its texture is not found, the height of
    // this sprite stands in.
    const Texture* tile = TextureCache::shared().find(m_board.getTiles().cover(0));
    const int tilePixels = static_cast<int>(tile ? tile->getContentSize().height : getContentSize().height);
    return ui::image(this, image, {centre, Utils::getSizeToScale(image, 1, tilePixels, this)});
}
