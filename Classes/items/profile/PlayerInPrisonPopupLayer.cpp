/*
 * Tells the player that their hero is captive, by whom, and how long until escape, and offers to
 * locate the captor or pay a ransom. Locating requests the world map at the captor's position, and
 * a successful map reply replaces the main layer. Rescue runs from a question to a request to its
 * reply, which closes the popup if the hero is free. The countdown is refreshed by the periodic
 * update.
 */
#include "items/profile/PlayerInPrisonPopupLayer.h"

#include "data/Arithmetic.h"
#include "data/hero/Hero.h"
#include "data/social/PrisonerParam.h"
#include "data/text/Phrases.h"
#include "protocol/map/ProtocolMapQuery.h"
#include "protocol/prisoners/ProtocolPrisonerRescue.h"
#include "shell/Panels.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "shell/widgets/HeroFaceSprite.h"

namespace {

constexpr int kTagRescueQuestion = 6100100;

int64_t ransom() {
    const Hero* hero = ownPlayer()->getCurrentHero();
    const int level = hero ? hero->getLevel() : 0;
    // The square of the level over a denominator, so it climbs steeply: with a denominator of 10,
    // level 20 costs 40 and level 40 costs 160. Without a hero it is 0.
    return scaled(level, level, PrisonerParam::getInstance()->getCescueCostDenominator());
}

} // namespace

PlayerInPrisonPopupLayer::PlayerInPrisonPopupLayer(Player* capturer) : m_capturer(capturer) {
    setTag(kTag);
    setAnimationType(PopupAnimation::Pop);
}

void PlayerInPrisonPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::plainPanel(this, 0.6f, 0.6f);
    addCaptive(width);

    const double penalty = toPercent(PrisonerParam::getInstance()->getCapturedTroopSizeRatioPenalty());
    ui::label(this, ui::captioned("capturer", Player::nicknameOf(m_capturer)), 0.04f, {0.5f, 0.5f, 0.9f * width, 0.07f},
              {.color = ui::kSand});
    ui::label(this, tr("capture_effect_info", penalty), 0.034f, {0.5f, 0.41f, 0.9f * width, 0.11f},
              {.color = ui::kSand});
    ui::optionButtons(this, width, 0.285f,
                      {{"locate", [this] { locateTouchCallback(); }}, {"rescue", [this] { rescueTouchCallback(); }}});
    // Fills the timer at once instead of leaving it blank until the next period. The label comes
    // from `addCaptive`, which must have run.
    updateByDataPeriod();
}

void PlayerInPrisonPopupLayer::addCaptive(float panelWidth) {
    // The content spans 0.86 of the panel, centred: a panel 0.8 wide gives a margin of 0.5 - 0.344
    // = 0.156.
    const float margin = 0.5f - 0.43f * panelWidth;
    const Rect face = ui::fromLeft(margin, 0.66f, ui::widthOf(this, "frame_face.png", 0.18f), 0.18f);
    HeroFaceSprite::create(ownPlayer()->getCurrentHero(), face, getPriority(), this);

    const float left = margin + face.width + 0.02f;
    // Leaves the same margin on the right as on the left.
    const float width = 1 - margin - left;
    ui::label(this, ownPlayer()->getNickName(), 0.045f, ui::fromLeft(left, 0.7f, width, 0.08f),
              {.align = HAlign::Left});
    m_timer = ui::label(this, "", 0.045f, ui::fromLeft(left, 0.62f, width, 0.08f), {.align = HAlign::Left});
}

void PlayerInPrisonPopupLayer::updateByDataPeriod() {
    ValdrunePopupLayer::updateByDataPeriod();
    const Hero* hero = ownPlayer()->getCurrentHero();
    const int64_t remaining = hero ? hero->getEscapeTimeRemain() : 0;
    m_timer->setString(ui::captioned("escape_time_remain", clockText(remaining)));
}

void PlayerInPrisonPopupLayer::locateTouchCallback() {
    // Without a known captor the tap does nothing.
    if (m_capturer) requestWorldMap(m_capturer->getPositionRow(), m_capturer->getPositionColumn());
}

void PlayerInPrisonPopupLayer::rescueTouchCallback() {
    // The ransom is worked out here for the question alone; the request that follows carries no
    // amount.
    askQuestion(tr("prisoner_rescue_prompt", ransom()), kTagRescueQuestion);
}

bool PlayerInPrisonPopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (ValdrunePopupLayer::onMessageLayerResult(button, tag, userObject)) return true;
    if (tag != kTagRescueQuestion) return false;
    if (button == kButtonOk) sendRequest<ProtocolPrisonerRescue>();
    return true;
}

bool PlayerInPrisonPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    if (const auto* map = reply->as<ProtocolMapQuery>()) {
        // A failed map query is consumed as well, and leaves the current screen in place.
        if (map->succeeded()) Yk::sharedYk()->replaceMainLayer(screens::createWorldMap(map->getWorldMap()));
        return true;
    }
    if (!reply->as<ProtocolPrisonerRescue>()) return false;

    // A refusal because the rescue is already done ends like a success, since the hero is free
    // either way.
    if (reply->succeeded() || reply->failedWith(Reason::AlreadyDone)) {
        onBack();
        toast("rescue_success");
        refreshScene();
    } else if (reply->failedWith(Reason::NotEnough)) {
        // The popup stays open, so the player can try again after getting more gold.
        ValdruneMainLayer::showNotEnoughPrompt(Status::Gold);
    }
    return true;
}
