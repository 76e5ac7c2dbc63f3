/*
 * Lays out the settings popup and handles replies both for itself and for the popups opened from
 * it. initAsSubLayer builds the buttons for every kind of account, some of them in the same place,
 * and updateByData then picks the ones to show from the profile. A button opens a popup or a link,
 * calls the Java side or sends a request. Replies about binding and gift codes are acted on here
 * and passed on, while the one with the notification switches is claimed and opens their editor.
 */
#include "shell/popups/SettingsPopupLayer.h"

#include "data/player/Player.h"
#include "data/settings/AccountCache.h"
#include "data/settings/PlatformParam.h"
#include "data/settings/ServerInfo.h"
#include "protocol/binding/ProtocolQueryNotifySettings.h"
#include "shell/Forms.h"
#include "shell/GameShell.h"
#include "shell/JavaBridge.h"
#include "shell/Requests.h"
#include "shell/popups/BindOptionPopupLayer.h"
#include "shell/popups/GiftCodePopupLayer.h"
#include "shell/popups/PushConfigPopupLayer.h"
#include "shell/start/LanguageSupportSelectLayer.h"
#include "shell/widgets/TextPopupLayer.h"

namespace {

constexpr const char* kButtonImage = "bg_button_3.png";
constexpr float kButtonHeight = 0.0945f;
constexpr float kFontSize = 0.0432f;

// Read from the profile at each call and not stored, so updateByData and bindTouchCallback both go
// by the present value.
bool usesOwnAccounts() {
    return Profile::getInstance()->isUseQuorlexAccount();
}

} // namespace

SettingsPopupLayer::SettingsPopupLayer() {
    setTag(kTag);
    setAnimationType(PopupAnimation::Pop);
}

void SettingsPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::plainPanel(this, 0.75f, 0.9f);
    ui::titleBand(this, tr("settings"));

    m_columnWidth = ui::widthOf(this, kButtonImage, kButtonHeight);
    // The column's inner edge lies a tenth of the panel's width from the middle, and the right
    // column mirrors the left. A panel 0.8 wide with columns of 0.2 gives 0.5 - 0.08 - 0.1 = 0.32
    // and 1 - 0.32 = 0.68.
    m_left = 0.5f - 0.1f * width - m_columnWidth / 2;
    m_right = 1 - m_left;

    // This button and the next stand in the same place. updateByData shows exactly one of them, so
    // their two conditions must stay opposites.
    m_giftCodeButton = addButton("gift_code", {m_left, 0.7762f}, &SettingsPopupLayer::giftCodeTouchCallback);
    m_languageButton = addButton("language", {m_left, 0.7762f}, &SettingsPopupLayer::languageSwitchTouchCallback);
    m_rateButton = addButton("rate", {m_right, 0.7762f}, &SettingsPopupLayer::rateTouchCallback);
    addHeader("username", 0.6819f);
    addAccountLines();
    addHeader("audio_settings", 0.4072f);
    addAudioSwitches();
    addHeader("misc", 0.2186f);
    addButton("contact_ways", {m_left, 0.1213f}, &SettingsPopupLayer::contactWayTouchCallback);
    addButton("push_config", {m_right, 0.1213f}, &SettingsPopupLayer::pushTouchCallback);
    // Has to come after the label and the buttons are made, since it writes through their
    // pointers. Without it the buttons that share a place would be left overlapping.
    updateByData();
}

ButtonLabelTTF* SettingsPopupLayer::addButton(const char* key, Point centre, Handler handler) {
    // The handler is a pointer to a member function, so it is copied into the lambda and called on
    // this popup.
    return ui::whiteButton(this, kButtonImage, tr(key), centre, kButtonHeight, [this, handler] { (this->*handler)(); });
}

void SettingsPopupLayer::addHeader(const char* key, float y) {
    const Rect strip = ui::shapeOf(this, "bg_text_11.png", {0.5f, y}, 0.06615f);
    ui::image(this, "bg_text_11.png", strip);
    ui::label(this, tr(key), 0.03969f, strip);
}

void SettingsPopupLayer::addAccountLines() {
    const Account* account = AccountCache::getInstance()->getCurrentAccount();
    // Without a current account, or with one that has no server, the line keeps its caption and
    // has an empty name.
    const ServerInfo* server = account ? account->getServerInfo() : nullptr;
    const auto serverLine = ui::captioned("select_server", server ? server->getName() : "");
    const Size line(1.4f * m_columnWidth, 0.08f);
    // Starts empty, because updateByData writes the id and decides whether the line shows at all.
    m_userLabel = ui::label(this, "", kFontSize, {{m_left, 0.5988f}, line});
    ui::label(this, serverLine, kFontSize, {{m_right, 0.5988f}, line}, {.color = ui::kGold});

    m_bindButton = addButton("bind", {m_left, 0.5016f}, &SettingsPopupLayer::bindTouchCallback);
    // Lies on top of "bind". The two never show together, as one needs own accounts and the other
    // their absence.
    m_userCenterButton = addButton("user_center", {m_left, 0.5016f}, &SettingsPopupLayer::userCenterTouchCallback);
    addButton("logout", {m_right, 0.5016f}, &SettingsPopupLayer::logoutTouchCallback);
}

void SettingsPopupLayer::addAudioSwitches() {
    constexpr float kY = 0.3129f;
    constexpr float kHeight = 0.072f;
    const float width = ui::widthOf(this, "button_on.png", kHeight);
    const auto addSwitch = [&](const char* key, float x, bool isOn, void (SettingsPopupLayer::*handler)(bool)) {
        // The caption begins at the column's left edge and the toggle ends at its right edge. In a
        // column 0.2 wide with a toggle of 0.06, the caption gets the remaining 0.14.
        const Rect caption = ui::fromLeft(x - m_columnWidth / 2, kY, m_columnWidth - width, kHeight);
        ui::label(this, tr(key), kFontSize, caption, {.align = HAlign::Left});
        const auto flipped = [this, handler](MenuItem* item) {
            (this->*handler)(static_cast<MenuItemToggle*>(item)->getSelectedIndex() == 1);
        };
        // The order of the images fixes the meaning of the index: 0 is off and 1 is on. Both the
        // reading in `flipped` and the setting from `isOn` depend on it.
        auto* toggle = YkMenuItemToggle::create(ui::fromRight(x + m_columnWidth / 2, kY, width, kHeight), this, flipped,
                                                {"button_off.png", "button_on.png"});
        toggle->setSelectedIndex(isOn);
        return toggle;
    };

    const Profile* profile = Profile::getInstance();
    // The profile stores mutes while the switches show "on", so the values are negated here and
    // negated back in the handlers.
    Utils::createMenu(this, getPriority(),
                      {addSwitch("music", m_left, !profile->getMusicMute(), &SettingsPopupLayer::musicTouchCallback),
                       addSwitch("bgm", m_right, !profile->getSoundMute(), &SettingsPopupLayer::bgmTouchCallback)});
}

void SettingsPopupLayer::updateByData() {
    ValdrunePopupLayer::updateByData();
    const bool isOwn = usesOwnAccounts();
    // With the QQOrWeixin login and no own accounts, the upper left place has "gift_code", while
    // "rate" and "user_center" are both hidden.
    const bool hasPlatformPages = Profile::getInstance()->getLoginType() != LoginType::QQOrWeixin;
    // Without a player the label keeps the text it had, which is empty at first.
    if (const Player* player = Player::getInstance()) m_userLabel->setString(formatText("Id:%lld", player->getID()));
    m_userLabel->setVisible(isOwn);
    m_languageButton->setVisible(isOwn);
    m_bindButton->setVisible(isOwn);
    m_giftCodeButton->setVisible(!isOwn);
    m_userCenterButton->setVisible(!isOwn && hasPlatformPages);
    m_rateButton->setVisible(hasPlatformPages);
}

// Buttons

void SettingsPopupLayer::giftCodeTouchCallback() {
    showNextPopupLayer(GiftCodePopupLayer::create(), PopupMode::OnTop);
}

void SettingsPopupLayer::languageSwitchTouchCallback() {
    showNextPopupLayer(LanguageSupportSelectLayer::create(false), PopupMode::OnTop);
}

void SettingsPopupLayer::rateTouchCallback() {
    // Without a current platform entry the tap does nothing.
    if (const PlatformParam* platform = PlatformParamCache::getInstance()->getCurrentPlatformParam())
        GameShell::openUrl(platform->getRateUrl());
}

void SettingsPopupLayer::bindTouchCallback() {
    // The button's visibility dates from the last updateByData, so the kind of account is checked
    // again at the tap.
    if (!usesOwnAccounts()) return toast("bind_is_not_available");
    showNextPopupLayer(BindOptionPopupLayer::create(), PopupMode::HandOver);
}

void SettingsPopupLayer::userCenterTouchCallback() {
    to_java::platform();
}

void SettingsPopupLayer::logoutTouchCallback() {
    to_java::logout();
}

void SettingsPopupLayer::contactWayTouchCallback() {
    const PlatformParam* platform = PlatformParamCache::getInstance()->getCurrentPlatformParam();
    showNextPopupLayer(TextPopupLayer::create(platform ? platform->getContactWays() : ""), PopupMode::OnTop);
}

void SettingsPopupLayer::pushTouchCallback() {
    // The editor is opened by the reply, in onReceiveNetResponse, because it has to start from the
    // switches that the server holds.
    sendRequest<ProtocolQueryNotifySettings>();
}

void SettingsPopupLayer::musicTouchCallback(bool isOn) {
    Profile::getInstance()->setMusicMute(!isOn);
    Profile::getInstance()->save();
    // Needed besides the saved flag, to pass the change on to the sound engine. The handler below
    // changes the profile alone.
    Yk::sharedYk()->muteMusic(!isOn);
}

/// Despite its caption, this is the switch of the sound effects.
void SettingsPopupLayer::bgmTouchCallback(bool isOn) {
    Profile::getInstance()->setSoundMute(!isOn);
    Profile::getInstance()->save();
}

/// The replies to the popups above come here first, and must go on to them.
bool SettingsPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    switch (reply->getID()) {
    case MessageId::BindEmail:
    case MessageId::UnbindEmail:
        // The buttons and the id line are brought up to date before the reply goes on.
        if (reply->succeeded()) updateByData();
        return false;
    case MessageId::GiftCode:
        if (reply->succeeded()) refreshScene();
        toastFailure(reply, {{Reason::NotFound, "gift_code_not_exist"},
                             {Reason::WrongState, "gift_code_only_valid_for_other_platform"},
                             {Reason::GiftCodeInUse, "gift_code_in_use"},
                             {Reason::AlreadyDone, "gift_already_claimed"}});
        // Returning true here would keep the reply from GiftCodePopupLayer, and the rewards would
        // not be shown.
        return false;
    case MessageId::QueryNotifySettings:
        if (reply->succeeded()) {
            const std::string& switches = reply->as<ProtocolQueryNotifySettings>()->getPushConfig();
            // The editor makes its own copy of the switches, so its edits do not touch the reply
            // and it does not need the reply to live on.
            showNextPopupLayer(PushConfigPopupLayer::create(switches), PopupMode::StepAside);
        }
        // Claimed after a failed query as well, in which case no editor opens.
        return true;
    default: return false;
    }
}
