/*
 * Builds the screen on which a blackjack stake is chosen and the chips produced so far are
 * claimed. Taps only send requests; whatever follows, be it the table, a reward popup or a
 * message, waits for the reply in onReceiveNetResponse. The stakes come from GameData, and a
 * stake's position in that list is what the server is told. The count of produced chips is drawn
 * again by updateByDataPeriod, which relies on the nodes that addGift makes.
 */
#include "city/MyCityCasinoSelectMultiPopupLayer.h"

#include "city/CityUi.h"
#include "city/ItemStock.h"
#include "city/MyCityCasinoPopupLayer.h"
#include "city/SpecialRewardPopupLayer.h"
#include "data/GameData.h"
#include "data/city/Building.h"
#include "data/items/ItemId.h"
#include "engine/scene/Actions.h"
#include "protocol/casino/ProtocolBlackjackStart.h"
#include "protocol/casino/ProtocolClaimOnlineReward.h"
#include "shell/Requests.h"
#include "shell/Rows.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/popups/RewardPopupLayer.h"
#include "shell/widgets/FramedIcon.h"

namespace {

constexpr const char* kPanel = "bg_popup_0.png";
constexpr const char* kPlate = "bg_text_5.png";
// The order is that of the blackjack multipliers in GameData. The captions below are read with the
// same index, so the two arrays must keep the same length and order.
constexpr const char* kStakePictures[] = {"bg_casino_normal.png", "bg_casino_advanced.png"};
/// What a tap on each table does, since the picture alone does not say.
constexpr const char* kStakeCaptions[] = {"casino_play_normal", "casino_play_advanced"};

/// One stake to choose.
class MyCityCasinoSelectMultiItem final : public YkNode {
public:
    // The two texts are kept as bare pointers and must outlive the item, as the constants above
    // do.
    MyCityCasinoSelectMultiItem(const char* picture, const char* caption, int stake, MenuCallback onTap)
        : m_picture(picture), m_caption(caption), m_stake(stake), m_onTap(std::move(onTap)) {}

    bool init() override {
        // The button fills the whole item, so a tap beside the picture counts too.
        ui::imageButton(this, "bg_empty.png", ui::kFull, m_onTap);
        rows::addPaper(this, rows::kPaper, 0.98f);
        ui::label(this, tr(m_caption), 0.1f, {0.5f, 0.89f, 0.9f, 0.13f}, {.color = ui::kBrown});
        ui::icon(this, "bg_tex_0.png", {0.15f, 0.58f}, 0.2f);
        ui::icon(this, "bg_tex_0.png", {0.85f, 0.58f}, 0.2f)->setFlipX(true);
        FramedIcon::create(m_picture, {0.5f, 0.58f}, 0.44f, this);

        // Number and chip share this plate. It spans 0.15 to 0.85 across, so the chip, centred at
        // 0.25, sits inside its left end.
        const Rect plate{0.5f, 0.2f, 0.7f, 0.19f};
        ui::image(this, "bg_text_0.png", plate);
        ui::number(this, m_stake, YkNumberToStringMode::Abbreviated, 0.12f, plate);
        ui::icon(this, Player::status2ImageName(ItemId::CasinoChip), {0.25f, plate.y}, plate.height);
        return true;
    }

private:
    const char* m_picture;
    const char* m_caption;
    int m_stake;
    MenuCallback m_onTap;
};

} // namespace

MyCityCasinoSelectMultiPopupLayer::MyCityCasinoSelectMultiPopupLayer() {
    setTag(kTag);
    // The stake pictures are named one by one, so a third entry in kStakePictures must be added
    // here as well.
    addUsedImageNames({kPanel, kPlate, kStakePictures[0], kStakePictures[1], "tag_gift_blue.png", "tag_gift_glow.png"});
}

void MyCityCasinoSelectMultiPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    constexpr float kFootY = 0.275f;
    const Rect panel{0.5f, 0.5f, 0.65f, 0.67f};
    ui::image(this, kPanel, panel);
    createTextTitle(tr("building_casino"), panel.width, panel.height);
    createTitleButton(panel.width, panel.height);

    const float innerWidth = city::kInnerWidth * panel.width;
    addStakes({0.5f, 0.56f, innerWidth, 0.39f});
    addGift(0.5f - innerWidth / 2, kFootY);
    ui::add<ItemStock>(this, ui::fromRight(0.5f + innerWidth / 2, kFootY, 0.42f * innerWidth, 0.075f),
                       ItemId::CasinoChip, ShopGroupType::CasinoChip, kPlate);
    // This has to come after addGift, because it writes to m_glow and m_produced, which are null
    // until then.
    updateByDataPeriod();
}

void MyCityCasinoSelectMultiPopupLayer::addStakes(const Rect& bounds) {
    YkNode* box = ui::add<YkNode>(this, bounds);
    ui::image(box, kPlate);
    const std::vector<int>& stakes = GameData::getInstance()->getBlackjackMultipliers();
    // The shorter list sets the count: three multipliers still give two items, one gives only the
    // left item, and an empty list gives none. The index is captured by value, so each item sends
    // its own.
    for (int index = 0; index < std::min(std::ssize(stakes), std::ssize(kStakePictures)); ++index) {
        // With a width of 0.45 the items span 0.035 to 0.485 and 0.515 to 0.965 of the box, so
        // they do not overlap.
        ui::add<MyCityCasinoSelectMultiItem>(box, {index == 0 ? 0.26f : 0.74f, 0.5f, 0.45f, 0.86f},
                                             kStakePictures[index], kStakeCaptions[index], stakes[index],
                                             [this, index] { itemTouchCallback(index); });
    }
}

void MyCityCasinoSelectMultiPopupLayer::addGift(float left, float y) {
    const Rect gift = ui::fromLeft(left, y, ui::widthOf(this, "tag_gift_blue.png", 0.13f), 0.13f);
    // The plate starts at the middle of the gift, whose x is its centre, and is drawn first so
    // that the gift covers its left end. For a gift of width w, it runs from 0.5w to 2.1w past the
    // left edge, and the number takes w to 2w.
    ui::image(this, kPlate, ui::fromLeft(gift.x, y, 1.6f * gift.width, 0.06f));
    ui::imageButton(this, "tag_gift_blue.png", gift, [this] { onlineRewardTouchCallback(); });
    m_glow = ui::image(this, "tag_gift_glow.png", gift);
    // One round lasts 3.5 seconds: 1.5 to fade out, 0.5 hidden and 1.5 to fade in.
    m_glow->runAction(act::forever(act::sequence({act::fadeOut(1.5f), act::delay(0.5f), act::fadeIn(1.5f)})));
    m_produced = ui::label(this, "", 0.044f, ui::fromLeft(left + gift.width, y, gift.width, 0.075f));
}

void MyCityCasinoSelectMultiPopupLayer::updateByDataPeriod() {
    const int produced = ownPlayer()->getFinalCasinoChipProduce();
    ui::setAnimating(m_glow, produced > 0);
    m_produced->setString(std::to_string(produced));
    // Reaching the capacity already counts as full: with room for 100, 99 is white and 100 is red.
    const bool isFull = produced >= BuildingCache::getInstance()->getCasinoChipCapacity();
    m_produced->setColor(isFull ? colors::kRed : colors::kWhite);
}

void MyCityCasinoSelectMultiPopupLayer::itemTouchCallback(int stakeIndex) {
    const auto request = makeRef<ProtocolBlackjackStart>();
    // The position is sent, not the number of chips shown on the item. Sorting or filtering the
    // stakes for display would therefore start a game at the wrong one.
    request->setMultiplierIndex(stakeIndex);
    Yk::sharedYk()->sendProtocol(request);
}

void MyCityCasinoSelectMultiPopupLayer::onlineRewardTouchCallback() {
    sendRequest<ProtocolClaimOnlineReward>();
}

bool MyCityCasinoSelectMultiPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (const auto* start = reply->as<ProtocolBlackjackStart>()) {
        onStartReply(*start);
    } else if (const auto* claim = reply->as<ProtocolClaimOnlineReward>()) {
        onOnlineRewardReply(*claim);
    } else {
        return ValdrunePopupLayer::onReceiveNetResponse(reply);
    }
    return true;
}

void MyCityCasinoSelectMultiPopupLayer::onStartReply(const ProtocolBlackjackStart& reply) {
    if (reply.succeeded()) {
        // Success does not imply a new game. The reply can bring back an unfinished one, and the
        // player is told so because its stake need not be the one just tapped.
        if (!reply.getIsNewGame()) toast("resume_unfinished_round");
        showNextPopupLayer(MyCityCasinoPopupLayer::create(), PopupMode::HandOver);
    } else if (reply.failedWith(Reason::NotEnough)) {
        refreshScene();
        ValdruneMainLayer::showNotEnoughPrompt(ItemId::CasinoChip);
    } else {
        toastFailure(&reply, {{Reason::NoRight, "vip_casino_not_available"}});
    }
}

void MyCityCasinoSelectMultiPopupLayer::onOnlineRewardReply(const ProtocolClaimOnlineReward& reply) {
    toastFailure(&reply, {{Reason::NotEnough, "no_casino_chip_produced"}});
    // A failed claim ends here, after its toast, and opens no reward popup.
    if (!reply.succeeded()) return;
    if (!reply.getSpecialRewardArray().empty()) {
        const int price = BuildingCache::getInstance()->getExtraCasinoChipGoldCost();
        // Both reward popups are opened with OnTop, so the order of these two calls decides how
        // they stack: the special rewards first, then the ordinary ones.
        showNextPopupLayer(SpecialRewardPopupLayer::create(reply.getSpecialRewardArray(), price), PopupMode::OnTop);
    }
    showNextPopupLayer(RewardPopupLayer::create(reply.getRewardArray()), PopupMode::OnTop);
    refreshScene();
}
