/*
 * Shows the gem merchant's offers and sends the requests to buy one or to replace them all. A card
 * knows just its index and looks the offer up again on each update and tap, so it holds no pointer
 * that new offers could outdate. Requests change nothing on screen by themselves. The replies come
 * to the popup, which tells the player the result and refreshes the scene, and the cards then read
 * the new state.
 */
#include "items/gear/GemMerchantPopupLayer.h"

#include "data/Arithmetic.h"
#include "data/GameData.h"
#include "data/items/GemShopItemData.h"
#include "data/items/Item.h"
#include "data/text/Phrases.h"
#include "protocol/gems/ProtocolGemShopPurchase.h"
#include "protocol/gems/ProtocolGemShopRefresh.h"
#include "shell/Requests.h"
#include "shell/Rows.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/widgets/CostSprite.h"
#include "shell/widgets/FramedIcon.h"

namespace {

constexpr int kTagRefreshQuestion = 4800100;
constexpr int kColumns = 3;
// Two rows of cards. The layout in addOffers has exactly two heights, so another row needs a
// change there too.
constexpr int kOffers = 2 * kColumns;
constexpr float kPanelHeight = 0.8f;

/// Null if there is none, or its item is unknown.
const GemShopItemData* offerAt(int index) {
    // An index past the end of the offers gives null as well, so cards may ask before any offers
    // have arrived.
    const GemShopItemData* offer = Utils::elementOrZero(Player::getInstance()->getGemShopItemDataArray(), index);
    return offer && offer->getItem() ? offer : nullptr;
}

// Success, an offer already bought and a lack of funds each end in a refresh, since the offers or
// the balance on screen may be out of date.
void onPurchaseReply(const ProtocolGemShopPurchase* reply) {
    if (reply->succeeded()) {
        toast("purchase_success");
    } else if (reply->failedWith(Reason::AlreadyDone)) {
        toast("already_purchased");
    } else if (!reply->failedWith(Reason::NotEnough)) {
        // Other failures are left alone, without a toast or a refresh. Past this test the reason
        // can only be NotEnough.
        return;
    } else if (const GemShopItemData* offer = offerAt(reply->getGemShopItemIndex())) {
        // The prompt has to name the currency of this offer, which is found through the index in
        // the reply. If the offer is gone by now, the prompt is skipped but the refresh still
        // follows.
        ValdruneMainLayer::showNotEnoughPrompt(offer->getStatus());
    }
    refreshScene();
}

void onRefreshReply(const YkProtocol* reply) {
    if (reply->succeeded()) {
        toast("refresh_success");
    } else if (reply->failedWith(Reason::NotEnough)) {
        // A refresh is paid in gold, so no offer has to be looked up here.
        ValdruneMainLayer::showNotEnoughPrompt(Status::Gold);
    } else {
        return;
    }
    refreshScene();
}

} // namespace

// An offer

GemShopItemSprite* GemShopItemSprite::create(int index, const Rect& bounds, int priority, Node* parent) {
    return ui::add<GemShopItemSprite>({parent, priority}, bounds, index);
}

bool GemShopItemSprite::init() {
    // These frames start without a picture; updateByData gives them one once the offer is known.
    const auto addPlace = [this](Point centre, float height) {
        return ui::addPassive<FramedIcon>(this, ui::shapeOf(this, FramedIcon::kPlainFrame, centre, height));
    };
    addBackground();
    m_name = ui::label(this, "", 0.1275f, {0.5f, 0.87f, 0.9f, 0.19f}, {.color = ui::kBrown});
    m_picture = FramedIcon::create("", {0.5f, 0.51f}, 0.53f, this);
    m_saleTag = addPlace({0.72f, 0.62f}, 0.36f);

    ui::image(this, "bg_text_0.png", {0.5f, 0.14f, 0.56f, 0.17f});
    m_currency = addPlace({0.25f, 0.14f}, 0.23f);
    m_price = ui::label(this, "", 0.1275f, {0.53f, 0.14f, 0.42f, 0.19f});

    m_overlay = ui::image(this, "bg_table_item_7.png");
    // The overlay covers the card's other parts, and the tick needs a higher order still to stay
    // visible on top of it.
    m_overlay->setZOrder(1);
    m_tick = ui::icon(this, "tag_tick_with_circle.png", {0.5f, 0.5f}, 0.45f);
    m_tick->setZOrder(2);
    return true;
}

void GemShopItemSprite::addBackground() {
    ui::imageButton(this, "bg_empty.png", ui::kFull, [this] { itemTouchCallback(); });
    rows::addPaper(this, rows::kPaper, 0.98f);
    ui::icon(this, "bg_tex_0.png", {0.18f, 0.51f}, 0.5f);
    ui::icon(this, "bg_tex_0.png", {0.82f, 0.51f}, 0.5f)->setFlipX(true);
}

void GemShopItemSprite::updateByData() {
    const GemShopItemData* offer = offerAt(m_index);
    // The card hides itself but stays in place, so it can reappear when a later update finds an
    // offer at its index.
    setVisible(offer != nullptr);
    if (!offer) return;
    m_name->setString(offer->getItem()->getText());
    m_picture->setImage(offer->getItem()->getBgImageFileName());
    m_saleTag->setImage(offer->getSaleOffImageName());
    m_currency->setImage(Player::status2ImageName(offer->getStatus()));
    m_price->setString(std::to_string(offer->getPrice()));
    m_overlay->setVisible(offer->getIsPurchased());
    m_tick->setVisible(offer->getIsPurchased());
}

void GemShopItemSprite::itemTouchCallback() {
    const GemShopItemData* offer = offerAt(m_index);
    // The offer is checked again at the tap: one that is gone or already bought sends nothing. The
    // server is told the index, not the gem.
    if (offer && !offer->getIsPurchased()) sendRequest<ProtocolGemShopPurchase>(m_index);
}

// The popup

GemMerchantPopupLayer::GemMerchantPopupLayer() {
    setTag(kTag);
    addUsedImageNames({"title_gem_merchant.png", "tag_tick_with_circle.png", "bg_table_item_7.png",
                       "tag_sale_off_10.png", "tag_sale_off_50.png", "tag_sale_off_70.png"});
}

void GemMerchantPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = 0.85f * getScreenRatioFactor();
    ui::panel(this, ui::kPopupSkin, {0.5f, 0.5f, width, kPanelHeight});
    createImageTitle("title_gem_merchant.png", width, kPanelHeight);
    createTitleButton(width, kPanelHeight);
    m_relation = ui::label(this, "", 0.04f, {0.5f, 0.815f, 0.8f * width, 0.06f}, {.color = ui::kSand});
    addOffers(width);
    addBottomRow(width);
    // This has to come last, because the update writes to the relation and countdown labels, which
    // are null until the steps above have made them.
    updateByData();
}

void GemMerchantPopupLayer::addOffers(float width) {
    const float cardWidth = 0.9f * width / kColumns;
    for (int index = 0; index < kOffers; ++index) {
        // The column number minus one gives -1, 0 or 1 card widths from the centre. Index 4 has 4
        // % 3 - 1 = 0, so it sits in the middle at 0.5, and as it is not below 3 it goes to the
        // lower row.
        const float x = 0.5f + static_cast<float>(index % kColumns - 1) * cardWidth;
        GemShopItemSprite::create(index, {x, index < kColumns ? 0.645f : 0.375f, cardWidth, 0.265f}, getPriority(),
                                  this);
    }
}

void GemMerchantPopupLayer::addBottomRow(float width) {
    constexpr float kY = 0.18f;
    const auto addBalance = [&](int currency, PlusMode plusMode, float offset) {
        CostSprite::create(currency, 0, HAlign::Center, plusMode, {0.5f + offset * width, kY, 0.24f * width, 0.065f},
                           getPriority(), this)
            ->setTextColor(ui::kSand);
    };
    // Offsets are fractions of the panel's width measured from the screen's centre, so the row
    // keeps its proportions when the panel's width follows the screen ratio.
    addBalance(Status::Gold, PlusMode::WhenShort, -0.34f);
    addBalance(Status::Honor, PlusMode::Never, -0.1f);
    m_countdown = ui::label(this, "", 0.04f, ui::fromRight(0.5f + 0.25f * width, kY, 0.2f * width, 0.06f),
                            {.color = ui::kSand, .align = HAlign::Right});
    ui::button(this, "bg_button_7.png", tr("refresh"), {0.5f + 0.36f * width, kY}, 0.09f, [this] {
        refreshTouchCallback();
    })->setLabelColor(colors::kWhite);
}

void GemMerchantPopupLayer::updateByData() {
    ValdrunePopupLayer::updateByData();
    const int relation = Player::getInstance()->getGemMerchantRelation();
    // From the maximum upwards the label shows a word in place of the number.
    const bool isBest = relation >= GameData::getInstance()->getGemMerchantRelationMax();
    m_relation->setString(ui::captioned("gem_merchant_relation", isBest ? tr("max") : std::to_string(relation)));
    // Filling the countdown here as well spares the player an empty label until the next periodic
    // update.
    updateByDataPeriod();
}

void GemMerchantPopupLayer::updateByDataPeriod() {
    ValdrunePopupLayer::updateByDataPeriod();
    // The time left is worked out afresh from the stored refresh time, so missed or late updates
    // cannot make the countdown drift.
    m_countdown->setString(clockText(timeUntil(Player::getInstance()->getStatusRefreshTime())));
}

void GemMerchantPopupLayer::refreshTouchCallback() {
    // The cost is shown before anything is sent; the request waits for the answer in
    // onMessageLayerResult.
    askQuestion(tr("gem_shop_refresh_prompt", Player::getInstance()->getGemMerchantRefreshCost()), kTagRefreshQuestion);
}

bool GemMerchantPopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (ValdrunePopupLayer::onMessageLayerResult(button, tag, userObject)) return true;
    if (tag != kTagRefreshQuestion) return false;
    // Any button but OK drops the request, yet the message still counts as handled because the
    // question was this popup's own.
    if (button == kButtonOk) sendRequest<ProtocolGemShopRefresh>();
    return true;
}

bool GemMerchantPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    if (const auto* purchase = reply->as<ProtocolGemShopPurchase>()) {
        onPurchaseReply(purchase);
        return true;
    }
    // The purchase reply is needed in its own type for the offer's index, while for a refresh the
    // outcome is enough and the message id will do.
    if (reply->getID() != MessageId::GemShopRefresh) return false;
    onRefreshReply(reply);
    return true;
}
