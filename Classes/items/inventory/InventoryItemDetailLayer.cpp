/*
 * Shows one inventory entry and turns a tap on its button into the right request. What the button
 * does depends on the item and, for gems, on the popup's mode. Some items are used at once, while
 * others first ask a question whose answer comes back as a tagged message. The replies are handled
 * by the popup, which then gives this pane a fresh entry or removes it.
 */
#include "items/inventory/InventoryItemDetailLayer.h"

#include "data/progress/FeatureUnlock.h"
#include "items/inventory/InventoryPopupLayer.h"
#include "items/inventory/ItemUseAmountSelectPopupLayer.h"
#include "protocol/account/ProtocolUseItem.h"
#include "protocol/gear/ProtocolGearEmbedGem.h"
#include "protocol/gems/ProtocolGemMerge.h"
#include "protocol/map/ProtocolMapTeleport.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "shell/widgets/ToastSprite.h"

namespace {

constexpr int kBatch = 10;
constexpr int kAnywhere = -1;

} // namespace

InventoryItemDetailLayer* InventoryItemDetailLayer::create(ItemData* entry, const Rect& bounds,
                                                           InventoryPopupLayer* popup) {
    auto* pane = ui::add<InventoryItemDetailLayer>(popup, bounds, popup);
    // The entry must not be null, as the update reads it unchecked. When there is nothing to show,
    // the popup removes the pane instead.
    pane->setItemData(entry);
    return pane;
}

bool InventoryItemDetailLayer::init() {
    setTag(kTag);
    addOverview({.name = 0.04165f, .amount = 0.0408f, .description = 0.04123f}, 0.18f);
    m_button = ui::button(this, "bg_button_7.png", tr("use"), {0.5f, 0.1f}, 0.11f, [this] { useTouchCallback(); });
    return true;
}

void InventoryItemDetailLayer::updateByData() {
    const Item* item = m_entry->getItem();
    showOverview(item->getBgImageFileName(), item->getText(), m_entry->getAmount(), item->getFullDescription());
    // These two kinds are spent by the screens that ask for them.
    m_button->setVisible(item->getType() != ItemType::Currency && item->getType() != ItemType::Time);
    m_button->setLabelText(tr(getButtonKey()));
}

const char* InventoryItemDetailLayer::getButtonKey() const {
    if (m_entry->getItem()->getType() != ItemType::Gem) return "use";
    // The label follows the same test as useGem, so the two have to change together.
    return m_popup->getMode() == InventoryMode::EmbedGem ? "embed" : "merge";
}

ItemData* InventoryItemDetailLayer::getItemData() const {
    return m_entry;
}

void InventoryItemDetailLayer::setItemData(ItemData* entry) {
    m_entry = entry;
    updateByData();
}

void InventoryItemDetailLayer::useTouchCallback() {
    const Item* item = m_entry->getItem();
    if (item->getType() == ItemType::Gem) {
        useGem();
    } else if (item->getId() == ItemId::RandomTeleport) {
        // Nothing is used up yet; the request is sent from onMessageLayerResult once the player
        // agrees.
        askQuestion(tr("city_teleport_prompt", item->getText(), m_entry->getAmount()), kTagTeleportQuestion);
    } else if (item->getId() == ItemId::BookOfLeadership) {
        useBooks();
    } else {
        use(1);
    }
}

void InventoryItemDetailLayer::useGem() {
    const Item* gem = m_entry->getItem();
    if (m_popup->getMode() == InventoryMode::EmbedGem) {
        // EmbedGem mode requires an attachment, which is read here without a check for null.
        const GearGemEmbedParam* socket = m_popup->getAttachment();
        return sendRequest<ProtocolGearEmbedGem>(socket->getGearDataId(), socket->getGemIndex(), gem->getId());
    }
    const ItemCache* items = ItemCache::getInstance();
    // For a gem, the duration field holds its level. A gem at the top level has nothing to merge
    // into, so this is tested before the amount.
    if (gem->getDuration() >= items->getGemLevelMax()) return toast("gem_level_reaches_max");
    if (m_entry->getAmount() < items->getGemMergeCost()) return toastTooFewGems();
    sendRequest<ProtocolGemMerge>(gem->getId());
}

void InventoryItemDetailLayer::useBooks() {
    if (!requireFeature(Feature::BookOfLeadership)) return;
    // Below ten books there is no choice to offer: with 9 one is used at once, with 10 the popup
    // asks for the amount.
    if (m_entry->getAmount() < kBatch) return use(1);
    showPopup(ItemUseAmountSelectPopupLayer::create());
}

void InventoryItemDetailLayer::use(int amount) {
    sendRequest<ProtocolUseItem>(m_entry->getItem(), amount);
}

bool InventoryItemDetailLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (StockDetailLayer::onMessageLayerResult(button, tag, userObject)) return true;
    // Other tags are passed on as unhandled, so the switch below sees these four only.
    if (tag != kTagTeleportQuestion && tag != kTagUseOne && tag != kTagUseTen && tag != kTagUseAll) return false;
    if (button != kButtonOk) return true;
    switch (tag) {
    case kTagUseOne: use(1); break;
    case kTagUseTen: use(kBatch); break;
    // The amount is read when the answer arrives, so it is that of the entry now shown, even if it
    // was replaced while the question was open.
    case kTagUseAll: use(m_entry->getAmount()); break;
    // The teleport question is the one tag left for this branch.
    default: sendRequest<ProtocolMapTeleport>(screens::currentWorldMap(), kAnywhere, kAnywhere);
    }
    return true;
}

void toastTooFewGems() {
    ToastSprite::show(tr("gem_merge_condition", ItemCache::getInstance()->getGemMergeCost()));
}
