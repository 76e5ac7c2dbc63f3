/*
 * Lists the player's items by category, with a pane for the chosen one, either for general use or
 * for picking a gem for a socket. The selected tab decides what fills the grid, and a tap there
 * opens or refills the pane. The pane sends the requests, and their replies are handled here. Most
 * of the handled outcomes refresh the scene, which reloads the grid and looks the pane's item up
 * again, since the entries themselves may have been replaced.
 */
#include "items/inventory/InventoryPopupLayer.h"

#include "data/items/GearData.h"
#include "data/progress/FeatureTip.h"
#include "data/progress/FeatureUnlock.h"
#include "items/inventory/InventoryItemDetailLayer.h"
#include "items/inventory/TreasureMapPopupLayer.h"
#include "protocol/account/ProtocolUseItem.h"
#include "protocol/gems/ProtocolGemMerge.h"
#include "shell/Requests.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/help/FeatureTipLayer.h"
#include "shell/popups/RewardPopupLayer.h"
#include "shell/widgets/ToastSprite.h"

namespace {

constexpr const char* kEmbedSound = "embed_gear.mp3";
constexpr int kTagFirstSlot = 2201000;

// The order given here is also the order of the tabs, so a tab's index can be used directly as an
// index into the categories.
std::vector<ItemCategory> categoriesOf(InventoryMode mode) {
    using enum ItemCategory;
    if (mode == InventoryMode::EmbedGem) return {Gem};
    return {War, Resource, Build, Time, Special, Gem, Chest};
}

/// The signed-in player's entry of the item, or null if none is left. A login replaces the entries.
ItemData* heldEntryOf(const Item* item) {
    // Entries are matched by their item, as the old entry may no longer be the player's. One with
    // an amount of zero counts as used up.
    return Utils::findFirst(Player::getInstance()->getInventoryDictionary(),
                            [&](const ItemData* entry) { return entry->getItem() == item && entry->getAmount() > 0; });
}

} // namespace

// The grid keeps no selection of its own: a tap hands the entry straight to the popup, which owns
// the decision about the pane.
class InventoryTableView final : public StockTableView<ItemData> {
public:
    explicit InventoryTableView(InventoryPopupLayer* popup) : StockTableView(kTagFirstSlot, true), m_popup(popup) {}

private:
    void fillSlot(StockSlot* slot, const ItemData* entry) override {
        slot->show(entry->getItem()->getBgImageFileName(), entry->getAmount());
    }
    void touchChildCallback(Node* /*node*/, ItemData* entry) override { m_popup->showDetailLayer(entry); }

    InventoryPopupLayer* m_popup;
};

InventoryPopupLayer* InventoryPopupLayer::create(InventoryMode mode, GearGemEmbedParam* attachment) {
    return makeTemporary<InventoryPopupLayer>(mode, attachment);
}

InventoryPopupLayer::InventoryPopupLayer(InventoryMode mode, GearGemEmbedParam* attachment)
    : m_mode(mode), m_attachment(attachment), m_categories(categoriesOf(mode)) {
    setTag(kTag);
    // The sound is registered under the same name that onEmbedReply plays.
    addSoundFile(kEmbedSound);
}

GearGemEmbedParam* InventoryPopupLayer::getAttachment() const {
    return m_attachment;
}

void InventoryPopupLayer::initAsSubLayer() {
    StockPopupLayer::initAsSubLayer();
    addListPanel(tr(m_mode == InventoryMode::EmbedGem ? "embed_gem" : "inventory"));
    addTabs();
    m_grid = ui::table<InventoryTableView>(this, getGridBounds(), InventoryTableView::kShape, this);
    // Opening the first tab also fills the grid, so both the tabs and the grid have to exist by
    // now.
    tabTouchCallback(0);
}

void InventoryPopupLayer::addTabs() {
    std::vector<std::string> texts;
    texts.reserve(m_categories.size());
    for (const ItemCategory category : m_categories) texts.push_back(Item::category2Text(category));
    m_tabs.addColumn(this, getPanel().centredWidth(), texts, [this](int index) { tabTouchCallback(index); });
}

void InventoryPopupLayer::onEnterEnd() {
    StockPopupLayer::onEnterEnd();
    for (const Item* item : ItemCache::getInstance()->getItemArray()) {
        // Only items the player holds can bring up a tip, and the first with a tip group ends the
        // search, so at most one tip appears per opening.
        if (Player::getInstance()->getItemCount(item->getId()) < 1) continue;
        if (const auto* tips = FeatureUnlockCache::getInstance()->getFeatureTipGroupByLayerId(kTag, item->getId())) {
            FeatureTipLayer::create(tips->getId());
            return;
        }
    }
}

void InventoryPopupLayer::tabTouchCallback(int index) {
    m_tabs.select(index);
    // The selection comes first because fillGrid reads the selected tab. Scrolling is done here
    // and not in fillGrid, which also runs on each update, when the list should not be sent back
    // to the top.
    fillGrid();
    m_grid->scrollToTop();
}

void InventoryPopupLayer::fillGrid() {
    m_grid->setDataArray(Player::getInstance()->getItemDataArray(m_categories[m_tabs.getSelected()]));
}

void InventoryPopupLayer::updateByData() {
    // When a gem is being chosen for a piece the player no longer has, the choice is pointless and
    // the popup closes.
    if (m_attachment && !Player::getInstance()->getGearDataById(m_attachment->getGearDataId())) return backCallback();
    fillGrid();
    // The item is the same even if its entry was replaced. Once none is left the lookup gives
    // null, which removes the pane.
    if (m_pane) showDetailLayer(heldEntryOf(m_pane->getItemData()->getItem()));
}

void InventoryPopupLayer::showDetailLayer(ItemData* entry) {
    if (!entry) {
        // The member is cleared before the child is removed, so it never points at a pane that is
        // gone.
        removeChild(std::exchange(m_pane, nullptr));
    } else if (m_pane) {
        // An open pane is refilled rather than rebuilt, which keeps a single pane at a time.
        m_pane->setItemData(entry);
    } else {
        m_pane = InventoryItemDetailLayer::create(entry, getPaneBounds(), this);
    }
}

// Replies. The refresh that follows each drops what has been used up from the grid and the pane.

bool InventoryPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (StockPopupLayer::onReceiveNetResponse(reply)) return true;
    // A reply that carries a user object is not taken here and is reported as unhandled.
    if (const auto* use = reply->as<ProtocolUseItem>(); use && !use->getUserObject()) {
        onUseReply(use);
    } else if (const auto* merge = reply->as<ProtocolGemMerge>()) {
        onMergeReply(merge);
    } else if (reply->getID() == MessageId::GearEmbedGem) {
        onEmbedReply(reply);
    } else {
        // The world map follows a teleport too.
        if (reply->getID() == MessageId::MapTeleport) onTeleportReply(reply);
        // The teleport is reported as unhandled even after its outcome was shown, so that others
        // can act on it.
        return false;
    }
    return true;
}

void InventoryPopupLayer::onUseReply(const ProtocolUseItem* reply) {
    if (reply->succeeded()) {
        refreshScene();
        // The outcome is read from the reply and the player, not from the pane, which the refresh
        // may have removed along with the last item.
        showOutcome(reply);
    } else if (reply->failedWith(Reason::NotEnough)) {
        refreshScene();
        toast("item_use_out");
    }
}

void InventoryPopupLayer::showOutcome(const ProtocolUseItem* use) {
    // An empty reward list means different things: for troop size items it tells of failure, for
    // the default kinds of plain success. Treasure maps don't look at it and show the spot they
    // revealed.
    const bool hasRewards = !use->getRewardArray().empty();
    switch (use->getItem()->getType()) {
    case ItemType::TroopSize:
        if (!hasRewards) return toast("use_failed");
        return ToastSprite::show(
            tr("troop_size_reach", Player::getInstance()->getFinalTroopSize(), use->getItemUsedFailedCount()));
    case ItemType::TreasureMap:
        return showNextPopupLayer(
            TreasureMapPopupLayer::create(use->getMapItemRow(), use->getMapItemColumn(), use->getMapItemAppearTime()),
            PopupMode::OnTop);
    default:
        if (!hasRewards) return toast("use_success");
        return showNextPopupLayer(RewardPopupLayer::create(use->getRewardArray()), PopupMode::OnTop);
    }
}

void InventoryPopupLayer::onTeleportReply(const YkProtocol* reply) {
    if (reply->succeeded()) {
        toast("city_teleport_success");
        refreshScene();
    } else if (reply->failedWith(Reason::NotEnough)) {
        ValdruneMainLayer::showNotEnoughPrompt(ItemId::RandomTeleport);
        // The item has run out, so the pane is closed at once; the refresh then finds no pane to
        // look up.
        showDetailLayer(nullptr);
        refreshScene();
    } else {
        // Neither of these refusals refreshes anything, so the pane stays open and the player can
        // try again later.
        toastFailure(reply, {{Reason::WrongState, "cannot_teleport_due_to_troop_march"},
                             {Reason::NotAllowed, "not_enough_free_map_slot"}});
    }
}

void InventoryPopupLayer::onMergeReply(const ProtocolGemMerge* reply) {
    if (reply->succeeded()) {
        showNextPopupLayer(RewardPopupLayer::create(reply->getRewardArray()), PopupMode::OnTop);
    } else if (reply->failedWith(Reason::NotEnough)) {
        // The player held too few gems after all, so the toast is followed by the same refresh as
        // a success, to bring the amounts up to date.
        toastTooFewGems();
    } else {
        return;
    }
    refreshScene();
}

void InventoryPopupLayer::onEmbedReply(const YkProtocol* reply) {
    if (reply->succeeded()) {
        toast("embed_success");
        // Success goes on to the shared ending below, as do the two listed refusals: a missing gem
        // and a slot already filled.
        Yk::sharedYk()->playSound(kEmbedSound, false);
    } else if (!toastFailure(
                   reply, {{Reason::NotEnough, "gem_not_exist"}, {Reason::AlreadyDone, "gear_slot_already_embed"}})) {
        // After any other failure the popup stays open, so the player can choose again.
        return;
    }
    refreshScene();
    // The choice is over, so the popup closes and the player returns to where the socket was
    // picked.
    backCallback();
}
