/*
 * Offers a row of rewards that can be claimed in two ways, by buying them or by watching an
 * advertisement. The advertisement path goes from a notice through the advertisement to a message
 * that it was watched, which swaps the "click_ad" button for "claim". Both ways send the same
 * request with a different flag, and the reply decides whether the popup closes.
 */
#include "city/SpecialRewardPopupLayer.h"

#include "city/CityUi.h"
#include "data/player/Reward.h"
#include "data/settings/PlatformParam.h"
#include "protocol/casino/ProtocolClaimSpecialOnlineReward.h"
#include "shell/GameShell.h"
#include "shell/Requests.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/widgets/FramedIcon.h"
#include "shell/widgets/RewardSprite.h"

SpecialRewardPopupLayer* SpecialRewardPopupLayer::create(const std::vector<Ref<Reward>>& rewards, int goldPrice) {
    return makeTemporary<SpecialRewardPopupLayer>(rewards, goldPrice);
}

SpecialRewardPopupLayer::SpecialRewardPopupLayer(std::vector<Ref<Reward>> rewards, int goldPrice)
    : m_rewards(std::move(rewards)), m_goldPrice(goldPrice) {
    setAnimationType(PopupAnimation::None);
    addUsedImageNames({"tag_special_online_reward.png", "shine_orange.png", "bg_text_23.png"});
}

void SpecialRewardPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    // Low enough to leave the corner buttons of the casino below it in sight.
    ui::icon(this, "tag_special_online_reward.png", {0.5f, 0.8f}, 0.16f);
    addRewards();
    addButtons();
}

void SpecialRewardPopupLayer::addRewards() {
    constexpr float kY = 0.48f;
    constexpr float kIconHeight = 0.18f;
    // Rewards stand two icon widths apart, or closer when there are many, so that the row keeps
    // within 0.9 of the width.
    const float step = std::min(2 * ui::widthOf(this, FramedIcon::kPlainFrame, kIconHeight), 0.9f / m_rewards.size());
    // Centres the row: three rewards with a step of 0.3 start at 0.5 - 0.3 * 2 / 2 = 0.2 and go on
    // to 0.5 and 0.8.
    float x = 0.5f - step * (m_rewards.size() - 1) / 2;
    for (Reward* reward : m_rewards) {
        ui::spin(ui::icon(this, "shine_orange.png", {x, kY}, 2 * kIconHeight), 8);
        ui::label(this, reward->getName(), 0.04f, {x, kY + 0.15f, step, 0.08f}, {.edge = ui::Edge::Outline});
        RewardSprite::create(reward, true, ui::shapeOf(this, FramedIcon::kPlainFrame, {x, kY}, kIconHeight),
                             getPriority(), this);
        ui::label(this, reward->getDisplayAmountText(), 0.045f, {x, kY - 0.15f, step, 0.08f},
                  {.edge = ui::Edge::Outline});
        x += step;
    }
}

void SpecialRewardPopupLayer::addButtons() {
    constexpr float kY = 0.16f;
    constexpr float kHeight = 0.11f;
    const float width = city::buttonWidth(this, kHeight);
    // "buy" and "abandon" mirror each other around the middle button. With a width of 0.2 the
    // three centres are 0.26, 0.5 and 0.74.
    const float buyX = 0.5f - 1.2f * width;
    // The plate ends 0.05 button widths before the left edge of "buy".
    addPrice(buyX - 0.55f * width, kY);
    city::addButton(this, "buy", {buyX, kY}, kHeight, [this] { claimTouchCallback(); });
    m_adButton = city::addButton(this, "click_ad", {0.5f, kY}, kHeight, [this] { adTouchCallback(); });
    // Shares its place with the advertisement button, so just one of the two may be visible at a
    // time.
    m_claimByAdButton = city::addButton(this, "claim", {0.5f, kY}, kHeight, [this] { claimByAdTouchCallback(); });
    m_claimByAdButton->setVisible(false);
    city::addButton(this, "abandon", {1 - buyX, kY}, kHeight, [this] { abandonTouchCallback(); });
}

void SpecialRewardPopupLayer::addPrice(float right, float y) {
    constexpr float kHeight = 0.065f;
    const Rect plate = ui::fromRight(right, y, ui::widthOf(this, "bg_text_23.png", kHeight), kHeight);
    ui::image(this, "bg_text_23.png", plate);
    // The icon is centred 0.15 plate widths from the left end, and the number keeps to the right
    // three quarters.
    ui::icon(this, "tag_gold.png", {right - 0.85f * plate.width, y}, kHeight);
    ui::number(this, m_goldPrice, YkNumberToStringMode::Abbreviated, 0.04f,
               ui::fromRight(right, y, 0.75f * plate.width, kHeight));
}

void SpecialRewardPopupLayer::claimTouchCallback() {
    // The request carries the flag alone; the price on the plate is for display and is not sent.
    sendRequest<ProtocolClaimSpecialOnlineReward>(false);
}

void SpecialRewardPopupLayer::claimByAdTouchCallback() {
    sendRequest<ProtocolClaimSpecialOnlineReward>(true);
}

void SpecialRewardPopupLayer::adTouchCallback() {
    const PlatformParam* platform = PlatformParamCache::getInstance()->getCurrentPlatformParam();
    if (!platform || !platform->getIsAdAvailable()) return toast("ad_is_not_available");
    // The tag comes back in onMessageLayerResult(), which starts the advertisement if the player
    // agrees.
    showNotice(tr("click_ad_for_free_reward"), kTagShowAd);
}

bool SpecialRewardPopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& /*userObject*/) {
    if (button != kButtonOk) return false;
    if (tag == kTagShowAd) {
        GameShell::showAd();
        return true;
    }
    // Having watched the advertisement grants nothing by itself: it reveals the button that sends
    // the claim.
    if (tag != ValdruneMainLayer::kTagAdWatched) return false;
    m_adButton->setVisible(false);
    m_claimByAdButton->setVisible(true);
    return true;
}

bool SpecialRewardPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (reply->getID() != MessageId::ClaimSpecialOnlineReward) return false;
    if (reply->succeeded()) {
        backCallback();
        refreshScene();
        toast("claim_success");
    } else if (reply->failedWith(Reason::NotEnough)) {
        refreshScene();
        ValdruneMainLayer::showNotEnoughPrompt(Status::Gold);
    } else {
        toastFailure(reply, {{Reason::AlreadyDone, "already_claim"}});
    }
    // The result is false even for a reply that was dealt with above.
    return false;
}
