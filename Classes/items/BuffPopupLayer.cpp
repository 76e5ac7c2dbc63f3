/*
 * Lists the boosts of BoostCache and shows for each whether it is running. Everything hangs on
 * runningEffect: with an effect that has time left, a row shows the bonus and the remaining time,
 * and a tap asks before going on; without one, it shows the description and a tap opens the shop
 * at once. The boost travels with the question as its user object and comes back in
 * onMessageLayerResult, so the popup itself need not remember which row was tapped.
 */
#include "items/BuffPopupLayer.h"

#include "data/items/Boost.h"
#include "data/items/Shop.h"
#include "data/player/Player.h"
#include "data/text/Phrases.h"
#include "items/shop/PurchasePopupLayer.h"
#include "shell/Requests.h"
#include "shell/Rows.h"
#include "shell/widgets/FramedIcon.h"

namespace {

constexpr int kTagReplaceQuestion = 3401000;

/// Null unless the boost has time left.
const EffectData* runningEffect(const Boost* boost) {
    // An effect may still be on record with no time left, so finding one is not enough.
    const EffectData* effect = Player::getInstance()->getEffectDataByType(boost->getEffectType());
    return effect && effect->getTimeRemain() > 0 ? effect : nullptr;
}

// The bonus follows a colon only if there is one: "Attack" with the value "20%" gives
// "Attack:20%", and a boost that is not running keeps the bare title.
std::string titleOf(const Boost* boost, const EffectData* running) {
    const std::string title = Effect::type2Title(boost->getEffectType());
    const std::string value = running ? Effect::type2TitleRight(running->getType(), running->getParam()) : "";
    return value.empty() ? title : title + ":" + value;
}

// Needs a running effect; null is not checked here.
std::string timeLeftOf(const EffectData* running) {
    return tr("time_last", clockText(running->getTimeRemain()));
}

// The flag opens the shop in use mode, as createShop does for ShopMode::Use.
void openShopOf(const Boost* boost) {
    showPopup(PurchasePopupLayer::create(Shop::getInstance()->getShopGroup(boost->getShopGroupType()), true));
}

} // namespace

class BuffTableView final : public YkTableViewOf<Boost> {
    // These tags are looked up among a cell's children, so sharing a number with
    // kTagReplaceQuestion does no harm.
    enum : int { kTagPicture = 3401000, kTagTitle, kTagDetail };

    void initCell(TableViewCell* cell, YkCellItems& /*items*/) override {
        constexpr float kPictureHeight = 0.9f;
        rows::addPaper(cell, rows::kPaper, 0.98f);
        // The boost's own picture, without the quality frame of an item.
        FramedIcon* picture = rows::addPicture(cell, kPictureHeight);
        picture->setFrameImage("");
        picture->setTag(kTagPicture);

        const float left = rows::textLeft(cell, kPictureHeight);
        // Text ends at 0.97 of the row; the labels are 0.015 narrower than their backing, which
        // insets them on the left.
        const float width = 0.97f - left;
        ui::image(cell, "bg_text_1.png", ui::fromLeft(left, 0.76f, width, 0.3f));
        ui::label(cell, "", 0.2f, ui::fromRight(0.97f, 0.76f, width - 0.015f, 0.3f), {.align = HAlign::Left})
            ->setTag(kTagTitle);
        ui::label(cell, "", 0.20125f, ui::fromRight(0.97f, 0.33f, width - 0.015f, 0.52f), {.align = HAlign::Left})
            ->setTag(kTagDetail);
    }

    void updateCellSelf(TableViewCell* cell, Boost* boost) override {
        const EffectData* running = runningEffect(boost);
        rows::childOf<FramedIcon>(cell, kTagPicture)->setImage(boost->getImageName());
        rows::childOf<YkLabelTTF>(cell, kTagTitle)->setString(titleOf(boost, running));
        auto* detail = rows::childOf<YkLabelTTF>(cell, kTagDetail);
        // Text and colour are both set in either case, since the row may still carry those of a
        // boost that has run out.
        detail->setString(running ? timeLeftOf(running) : boost->getDescription());
        detail->setColor(running ? ui::kMoss : ui::kBrown);
    }

    void touchChildCallback(Node* /*node*/, Boost* boost) override {
        if (runningEffect(boost)) return askQuestion(tr("boost_replace_prompt"), kTagReplaceQuestion, boost);
        openShopOf(boost);
    }
};

void BuffPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::titledPanel(this, tr("boosts"), 0.7f);
    m_table = ui::table<BuffTableView>(this, rows::tableBounds(width), {.rowsInView = 4});
    m_table->setDataArray(BoostCache::getInstance()->getBoostArray());
}

bool BuffPopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (ValdrunePopupLayer::onMessageLayerResult(button, tag, userObject)) return true;
    if (tag != kTagReplaceQuestion) return false;
    // Any other button drops the boost, but the result is still claimed as this popup's own.
    if (button == kButtonOk) openShopOf(userObject.as<Boost>());
    return true;
}

void BuffPopupLayer::updateByDataPeriod() {
    // Rows read the time left afresh, and a boost that has just ended falls back to its
    // description.
    m_table->refreshAllCells();
}
