/*
 * Shows two columns, one for e-mail and one for Facebook, each with a button and, if there is one,
 * the reward for binding. initAsSubLayer creates every widget once, and updateByData then only
 * changes the account text and what is visible. The e-mail buttons open further popups that do the
 * sending, while Facebook binding is requested through GameShell. Replies to any of these requests
 * lead back to updateByData.
 */
#include "shell/popups/BindOptionPopupLayer.h"

#include "data/GameData.h"
#include "data/player/Player.h"
#include "data/settings/AccountCache.h"
#include "protocol/binding/ProtocolBindFacebook.h"
#include "shell/Forms.h"
#include "shell/GameShell.h"
#include "shell/Requests.h"
#include "shell/popups/BindMailPopupLayer.h"
#include "shell/popups/RewardPopupLayer.h"
#include "shell/widgets/RewardSprite.h"
#include "yk/util/Utils.h"

namespace {

constexpr const char* kTick = "tag_tick_with_circle.png";
constexpr const char* kFacebookButton = "bg_button_facebook.png";
constexpr float kFontSize = 0.0432f;

// An empty id stands for no binding.
bool isFacebookBound() {
    return !Player::getInstance()->getFacebookId().empty();
}

} // namespace

BindOptionPopupLayer::BindOptionPopupLayer() {
    setAnimationType(PopupAnimation::Pop);
    addUsedImageNames({kTick, kFacebookButton});
}

void BindOptionPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::plainPanel(this, 0.75f, 0.63f);
    ui::titleBand(this, tr("bind_option"), {0.5f, 0.7385f});
    m_accountLabel = ui::label(this, "", kFontSize, {0.5f, 0.659f, 0.9f * width, 0.07f}, {.color = ui::kGold});

    constexpr float kButtonHeight = 0.0945f;
    // The columns are centred on the panel's quarters. For a panel width of 0.8 they lie at 0.3
    // and 0.7, and reward texts of 0.45 * 0.8 = 0.36 span 0.12 to 0.48 and 0.52 to 0.88, so they
    // do not meet.
    const Point email(0.5f - width / 4, 0.568f);
    const Point facebook(0.5f + width / 4, 0.568f);
    // This button and the next share one place. updateByData shows exactly one of them, so their
    // visibility must always be set as a pair.
    m_bindButton = ui::whiteButton(this, "bg_button_3.png", tr("email"), email, kButtonHeight,
                                   [this] { bindEmailTouchCallback(); });
    m_unbindButton = ui::whiteButton(this, "bg_button_3.png", tr("unbind_email"), email, kButtonHeight,
                                     [this] { unbindEmailTouchCallback(); });
    ui::imageButton(this, kFacebookButton, facebook, kButtonHeight, [this] { bindFacebookTouchCallback(); });

    m_emailTick = addReward(GameData::getInstance()->getEmailBindRewardArray(), email.x, 0.45f * width);
    m_facebookTick = addReward(GameData::getInstance()->getFacebookBindRewardArray(), facebook.x, 0.45f * width);
    // Must come last, since it uses the label, the buttons and the ticks made above.
    updateByData();
}

Node* BindOptionPopupLayer::addReward(const std::vector<Ref<Reward>>& rewards, float x, float width) {
    // Without a reward the column stays bare and has no tick, which is why updateByData tests both
    // tick pointers. If there are several rewards, only the first is shown.
    if (rewards.empty()) return nullptr;
    const Rect icon = ui::shapeOf(this, "frame_quality_0.png", {x, 0.36275f}, 0.1575f);
    ui::label(this, tr("bind_reward"), kFontSize, {x, 0.4775f, width, 0.07f}, {.color = ui::kGold});
    RewardSprite::create(rewards.front(), true, icon, getPriority(), this);
    ui::label(this, rewards.front()->getDisplayAmountText(), kFontSize, {x, 0.248f, width, 0.07f});
    // The centre of the tick lies on the icon's right edge, so it overlaps the icon by half its
    // width. It is added after the reward in order to be drawn over it.
    return ui::icon(this, kTick, {x + icon.width / 2, 0.329f}, 0.1575f);
}

void BindOptionPopupLayer::updateByData() {
    ValdrunePopupLayer::updateByData();
    const Account* account = AccountCache::getInstance()->getCurrentAccount();
    // With no current account the caption is kept and the name is left empty.
    m_accountLabel->setString(ui::captioned("username", account ? account->getUsername() : ""));

    const Player* player = Player::getInstance();
    const bool isEmailBound = Utils::isEmail(player->getUserName());
    m_bindButton->setVisible(!isEmailBound);
    m_unbindButton->setVisible(isEmailBound);
    // Counts bindings made rather than asking whether an address is bound now, so the tick can
    // stay after unbinding, when the bind button is back.
    if (m_emailTick) m_emailTick->setVisible(player->getEmailBindTimes() > 0);
    if (m_facebookTick) m_facebookTick->setVisible(isFacebookBound());
}

void BindOptionPopupLayer::bindEmailTouchCallback() {
    showNextPopupLayer(BindMailPopupLayer::create(), PopupMode::OnTop);
}

void BindOptionPopupLayer::unbindEmailTouchCallback() {
    showNextPopupLayer(UnbindMailPopupLayer::create(), PopupMode::OnTop);
}

void BindOptionPopupLayer::bindFacebookTouchCallback() {
    // An account that is already bound gets a message and no request is sent.
    if (isFacebookBound()) return toast("bind_facebook_success");
    GameShell::requestBindFacebookId();
}

/// Consumes nothing: the e-mail popups above are asked later, and wait for the same replies.
bool BindOptionPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (const auto* binding = reply->as<ProtocolBindFacebook>()) {
        const auto& rewards = binding->getRewardArray();
        if (reply->succeeded() && !rewards.empty()) showPopup(RewardPopupLayer::create(rewards));
        toastFailure(reply, {{Reason::AlreadyDone, "bind_facebook_success"}, {Reason::Full, "facebook_id_exist"}});
        // Runs after a failure as well, so the widgets match the player's data whatever the answer
        // was.
        updateByData();
    } else if (reply->getID() == MessageId::BindEmail || reply->getID() == MessageId::UnbindEmail) {
        updateByData();
    }
    return false;
}
