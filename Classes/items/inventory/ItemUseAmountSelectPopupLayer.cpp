/*
 * Offers to use one, ten or all of the books, and posts the choice as one of the pane's command
 * tags before closing. One and ten are answered at once. "All" first compares the books held with
 * the number that cannot fail, and asks for confirmation if some might; that answer comes back
 * through `onMessageLayerResult`.
 */
#include "items/inventory/ItemUseAmountSelectPopupLayer.h"

#include "data/items/ItemId.h"
#include "data/player/Player.h"
#include "items/inventory/InventoryItemDetailLayer.h"
#include "shell/Requests.h"

namespace {

using Pane = InventoryItemDetailLayer;

constexpr int kTagMayFailQuestion = 8401000;

/// One for each percent by which the chance exceeds certainty.
int64_t safeBookCount() {
    // The chance is in thousandths: 1050 gives 5 books, and 900 gives -10, so callers must expect
    // a negative count.
    return (int64_t{Player::getInstance()->getFinalTroopSizeUpgradeChance()} - 1000) / 10;
}

} // namespace

ItemUseAmountSelectPopupLayer::ItemUseAmountSelectPopupLayer() {
    setTag(kTag);
    setAnimationType(PopupAnimation::Pop);
}

void ItemUseAmountSelectPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    ui::plainPanel(this, 0.3f, 0.4f);
    const auto addChoice = [this](const char* key, float y, MenuCallback onTap) {
        ui::button(this, "bg_button_7.png", tr(key), {0.5f, y}, 0.1f, std::move(onTap));
    };
    addChoice("use_1", 0.6f, [this] { answer(Pane::kTagUseOne); });
    addChoice("use_10", 0.48f, [this] { answer(Pane::kTagUseTen); });
    addChoice("use_all", 0.36f, [this] { useAllTouchCallback(); });
}

void ItemUseAmountSelectPopupLayer::useAllTouchCallback() {
    const int held = Player::getInstance()->getItemCount(ItemId::BookOfLeadership);
    const int64_t safe = safeBookCount();
    if (safe >= held) return answer(Pane::kTagUseAll);
    // The clamp keeps the number at risk within the number held: with 7 books and a count of -10
    // the question names 7, not 17.
    askQuestion(tr("use_book_of_leadership_may_fail", held - std::max<int64_t>(safe, 0)), kTagMayFailQuestion);
}

bool ItemUseAmountSelectPopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (ValdrunePopupLayer::onMessageLayerResult(button, tag, userObject)) return true;
    if (tag != kTagMayFailQuestion) return false;
    if (button == kButtonOk) answer(Pane::kTagUseAll);
    // Cancel is consumed too, and leaves the popup open for another choice.
    return true;
}

void ItemUseAmountSelectPopupLayer::answer(int tag) {
    postCommand(tag);
    backCallback();
}
