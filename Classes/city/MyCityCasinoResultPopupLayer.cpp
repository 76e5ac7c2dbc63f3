/*
 * Shows how the current hand ended: a banner for each outcome, plus a shine and a sound for a win
 * or a loss, and the reward for a win. It never touches the table below directly, but posts it one
 * of three commands whose tags MyCityCasinoPopupLayer defines. The back button posts the leave
 * command at once, while the continue button first asks the server and lets the reply decide
 * between a new hand and no game.
 */
#include "city/MyCityCasinoResultPopupLayer.h"

#include "city/MyCityCasinoPopupLayer.h"
#include "data/items/ItemId.h"
#include "protocol/casino/ProtocolBlackjackResume.h"
#include "shell/Forms.h"
#include "shell/Requests.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/widgets/FramedIcon.h"
#include "shell/widgets/RewardSprite.h"

namespace {

constexpr Point kBannerCentre{0.5f, 0.66f};

} // namespace

MyCityCasinoResultPopupLayer::MyCityCasinoResultPopupLayer() {
    setTag(kTag);
    setAnimationType(PopupAnimation::None);
    addUsedImageNames({"tag_victory.png", "tag_defeat.png", "tag_draw.png", "shine_gold.png", "shine_purple.png"});
    addSoundFile("cheer_up.mp3");
    addSoundFile("whew.mp3");
}

// A current game must exist, since its result is read without a check.
void MyCityCasinoResultPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    switch (currentGame()->getResult()) {
    case BlackjackResult::Victory:
        addShine("shine_gold.png");
        addBanner("tag_victory.png");
        addReward();
        Yk::sharedYk()->playSound("cheer_up.mp3");
        break;
    case BlackjackResult::Defeat:
        addShine("shine_purple.png");
        addBanner("tag_defeat.png");
        Yk::sharedYk()->playSound("whew.mp3");
        break;
    // A draw, like any other result that is neither victory nor defeat, gets a banner without
    // shine or sound.
    default: addBanner("tag_draw.png");
    }
    constexpr float kButtonHeight = 0.11f;
    // Each centre lies 0.6 of a button's width from the middle, which leaves a gap of 0.2 widths:
    // at a width of 0.25 the centres are 0.35 and 0.65.
    const float offset = 0.6f * ui::widthOf(this, "bg_button_1.png", kButtonHeight);
    ui::button(this, "bg_button_1.png", tr("back"), {0.5f - offset, 0.18f}, kButtonHeight,
               [this] { returnCallback(); });
    ui::button(this, "bg_button_1.png", tr("continue"), {0.5f + offset, 0.18f}, kButtonHeight,
               [this] { continueCallback(); });
}

void MyCityCasinoResultPopupLayer::addShine(const char* image) {
    ui::spin(ui::icon(this, image, kBannerCentre, 0.75f), 10);
}

/// All three are drawn to the scale of the victory's.
void MyCityCasinoResultPopupLayer::addBanner(const char* image) {
    const float victoryPixels = Sprite::create("tag_victory.png")->getContentSize().height;
    ui::image(this, image, {kBannerCentre, Utils::getSizeToScale(image, 0.3f, static_cast<int>(victoryPixels), this)});
}

void MyCityCasinoResultPopupLayer::addReward() {
    Reward* reward = currentGame()->getCurrentReward();
    // A victory may carry no reward, and then the banner stands alone.
    if (!reward) return;
    RewardSprite::create(reward, true, ui::shapeOf(this, FramedIcon::kPlainFrame, {0.5f, 0.425f}, 0.15f), getPriority(),
                         this);
    ui::label(this, formatText("%s %s", reward->getName(), reward->getDisplayAmountText()), 0.045f,
              {0.5f, 0.3f, 0.6f, 0.08f}, {.edge = ui::Edge::Outline});
}

void MyCityCasinoResultPopupLayer::continueCallback() {
    sendRequest<ProtocolBlackjackResume>();
}

void MyCityCasinoResultPopupLayer::returnCallback() {
    postCommand(MyCityCasinoPopupLayer::kTagLeave);
    backCallback();
}

bool MyCityCasinoResultPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    const auto* resume = reply->as<ProtocolBlackjackResume>();
    if (!resume) return ValdrunePopupLayer::onReceiveNetResponse(reply);
    // A failure leaves the popup open, so that either button can still be tapped; a lack of chips
    // also brings up the prompt.
    if (resume->succeeded()) {
        leave();
        postCommand(resume->getHasGame() ? MyCityCasinoPopupLayer::kTagNewHand : MyCityCasinoPopupLayer::kTagNoGame);
        refreshScene();
    } else if (resume->failedWith(Reason::NotEnough)) {
        ValdruneMainLayer::showNotEnoughPrompt(ItemId::CasinoChip);
    }
    return true;
}
