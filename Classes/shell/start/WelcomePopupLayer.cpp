/*
 * Offers the ways into the game and handles what comes back. The constructor chooses a pending
 * server, the buttons are built beyond the edges, and the entrance slides in those that fit the
 * login type. The start button tries its cases in a fixed order, from an outdated app down to a
 * new player. Replies to a login or registration lead to the city, to a waiting popup, or to a
 * fresh socket and a message. Popups opened from here report back by tag through
 * onMessageLayerResult().
 */
#include "shell/start/WelcomePopupLayer.h"

#include "data/progress/FeatureUnlock.h"
#include "data/settings/AccountCache.h"
#include "data/settings/PlatformParam.h"
#include "data/settings/ServerInfo.h"
#include "data/text/StringResCache.h"
#include "engine/scene/Actions.h"
#include "protocol/MessageId.h"
#include "protocol/account/ProtocolLogin.h"
#include "shell/GameShell.h"
#include "shell/JavaBridge.h"
#include "shell/LoginWaitingPopupLayer.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "shell/SignIn.h"
#include "shell/Ui.h"
#include "shell/start/AppNewFeaturePopupLayer.h"
#include "shell/start/SelectIDLayer.h"
#include "shell/start/SelectServerLayer.h"
#include "yk/network/YkSocket.h"

namespace {

constexpr const char* kButtonImage = "bg_button_1.png";
constexpr float kButtonHeight = 0.12f;
// Centres in fractions of the popup's width, half a width beyond its left and right edges, where
// the buttons wait for slideTo().
constexpr float kOffLeft = -0.5f;
constexpr float kOffRight = 1.5f;

bool usesOwnAccounts() {
    return Profile::getInstance()->isUseQuorlexAccount();
}

// Without a platform entry the app never counts as outdated, and a version code equal to the
// platform's still passes.
bool isAppOutdated() {
    const PlatformParam* platform = PlatformParamCache::getInstance()->getCurrentPlatformParam();
    return platform && Profile::getInstance()->getVersionCode() < platform->getVersionCode();
}

// Either an id or a token is enough to go on to the server; the platform's login is called only
// when both are empty.
void enterThroughPlatform() {
    const Profile* profile = Profile::getInstance();
    if (profile->getOuterId().empty() && profile->getOuterAccessToken().empty()) {
        GameShell::login(true);
    } else {
        GameShell::connectToServer();
    }
}

void announceNewFeatures() {
    const PlatformParam* platform = PlatformParamCache::getInstance()->getCurrentPlatformParam();
    const bool hasPlayedBefore = AccountCache::getInstance()->getCurrentAccount() != nullptr;
    if (!platform || platform->getNewFeature().empty() || !hasPlayedBefore || AppNewFeaturePopupLayer::isShown())
        return;
    // Set before the popup is shown, so that the next entrance finds the flag and does not
    // announce the same text again.
    AppNewFeaturePopupLayer::setIsShown(true);
    showPopup(AppNewFeaturePopupLayer::create(platform->getNewFeature()));
}

} // namespace

WelcomePopupLayer::WelcomePopupLayer() {
    setIsShowBg(false);
    ServerInfoCache* servers = ServerInfoCache::getInstance();
    const Account* account = AccountCache::getInstance()->getCurrentAccount();
    // A current account brings its own server; a random recommended one is drawn only without an
    // account. It has to be pending before initAsSubLayer() calls refresh().
    servers->setPendingServerInfo(account ? account->getServerInfo() : servers->getRandomRecommendServerInfo());
}

void WelcomePopupLayer::initAsSubLayer() {
    StartPopupLayer::initAsSubLayer();
    // This button and the QQ one start from the same place, as enterAnimation() shows only one of
    // them. All the buttons and the chooser must exist by then, because it uses them without a
    // null check.
    m_startButton = addButton("start", {kOffLeft, 0.3f}, &WelcomePopupLayer::enterGameCallback);
    m_qqButton = addButton("qq_login", {kOffLeft, 0.3f}, &WelcomePopupLayer::enterGameQQCallback);
    m_weixinButton = addButton("weixin_login", {kOffRight, 0.3f}, &WelcomePopupLayer::enterGameWeixinCallback);
    // Only the server box creates the two server labels. With the game's own accounts they stay
    // null, and refresh() changes nothing.
    m_chooser = usesOwnAccounts() ? addButton("username", {kOffRight, 0.156f}, &WelcomePopupLayer::selectIDCallback)
                                  : addServerBox();
    refresh();

    // The next player may be another one, whose tips and first steps are still to come.
    FeatureUnlockCache::getInstance()->load();
    screens::resetCityFirstTime();
}

ButtonLabelTTF* WelcomePopupLayer::addButton(const char* key, Point centre, void (WelcomePopupLayer::*handler)()) {
    return ui::button(this, kButtonImage, tr(key), centre, kButtonHeight, [this, handler] { (this->*handler)(); });
}

Node* WelcomePopupLayer::addServerBox() {
    constexpr float kFontSize = 0.5f;
    Node* box = Node::create();
    Utils::setFrame({kOffRight, 0.168f, 0.5f * getScreenRatioFactor(), 0.096f}, box, this);
    addChild(box);

    // The tap area fills the box, so a tap on the server's name opens the list just as one on the
    // word at the right does.
    ui::imageButton({box, getPriority()}, "bg_empty.png", ui::kFull, [this] { selectServerCallback(); });
    ui::panel(box, ui::kNoticeSkin);
    m_recommendation = ui::label(box, "", kFontSize, ui::fromLeft(0.04f, 0.5f, 0.18f, 0.9f), {.align = HAlign::Left});
    m_serverName = ui::label(box, tr("select_server"), kFontSize, {0.48f, 0.5f, 0.5f, 0.9f}, {.color = ui::kGold});
    ui::label(box, tr("change"), kFontSize, ui::fromRight(0.96f, 0.5f, 0.22f, 0.9f), {.align = HAlign::Right});
    return box;
}

void WelcomePopupLayer::refresh() {
    const ServerInfo* server = ServerInfoCache::getInstance()->getPendingServerInfo();
    if (server && m_serverName) describeServer(*server, m_serverName, m_recommendation);
}

/// The popup itself stands still; its buttons come in from the sides.
void WelcomePopupLayer::enterAnimation(bool isReentry) {
    const bool offersTwoLogins = Profile::getInstance()->getLoginType() == LoginType::QQOrWeixin;
    m_startButton->setVisible(!offersTwoLogins);
    m_qqButton->setVisible(offersTwoLogins);
    m_weixinButton->setVisible(offersTwoLogins);
    if (offersTwoLogins) {
        // Each centre lies 0.55 button widths from the middle, which leaves a tenth of a width
        // between the two. A button 0.3 wide gives an offset of 0.165, centres at 0.335 and 0.665,
        // and inner edges at 0.485 and 0.515.
        const float offset = 0.55f * ui::widthOf(this, kButtonImage, kButtonHeight);
        slideTo(m_qqButton, 0.5f - offset);
        slideTo(m_weixinButton, 0.5f + offset);
    } else {
        slideTo(m_startButton, 0.5f);
    }
    slideTo(m_chooser, 0.5f);

    announceNewFeatures();
    // A platform login starts by itself on the first entrance; a re-entry does not repeat it, and
    // the player goes on with the start button.
    if (!isReentry && !usesOwnAccounts()) GameShell::login(false);
}

// Turns the fraction x into a position by the popup's width and keeps the height, so 0.5 ends in
// the middle, after half a second.
void WelcomePopupLayer::slideTo(Node* node, float x) {
    node->runAction(act::moveTo(0.5f, {x * getContentSize().width, node->getPositionY()}));
}

// Buttons

void WelcomePopupLayer::enterGameCallback() {
    const AccountCache* accounts = AccountCache::getInstance();
    // Checked ahead of the login ways, so that this button takes an outdated app to the notice and
    // no further.
    if (isAppOutdated()) {
        outdated_app::showNotice();
    } else if (!usesOwnAccounts()) {
        enterThroughPlatform();
    } else if (const Account* current = accounts->getCurrentAccount()) {
        sign_in::withAccount(*current);
    } else if (!accounts->getAccountArray().empty()) {
        // There are saved accounts but none is current, so the player has to pick one; a new
        // player is made only when the list is empty.
        selectIDCallback();
    } else {
        sign_in::asNewPlayer(ServerInfoCache::getInstance()->getRandomRecommendServerInfo());
    }
}

void WelcomePopupLayer::enterGameQQCallback() {
    to_java::loginWithQQ();
}

void WelcomePopupLayer::enterGameWeixinCallback() {
    to_java::loginWithWeixin();
}

void WelcomePopupLayer::selectIDCallback() {
    showNextPopupLayer(SelectIDLayer::create(), PopupMode::OnTop);
}

void WelcomePopupLayer::selectServerCallback() {
    showNextPopupLayer(SelectServerLayer::create(SelectServerLayer::Purpose::Pick), PopupMode::OnTop);
}

bool WelcomePopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (button != kButtonOk) return false;
    // The tag for a picked server is 0, so the object's type is tested as well: an OK with tag 0
    // but no server ends up unhandled.
    if (auto* server = userObject.as<ServerInfo>(); server && tag == kTagServerPicked) {
        ServerInfoCache::getInstance()->setPendingServerInfo(server);
        refresh();
    } else if (tag == outdated_app::kTagNotice) {
        outdated_app::leaveForDownloadPage();
    } else {
        return false;
    }
    return true;
}

// The server's answers

bool WelcomePopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    // Null for a registration's reply, which is why login is tested before each use below.
    const auto* login = reply->as<ProtocolLogin>();
    if (!login && reply->getID() != MessageId::Register) return false;

    if (reply->succeeded()) {
        sign_in::enterCity(true);
    } else if (login && login->failedWith(Reason::Busy)) {
        // Busy is the one failure that keeps the socket: the login waits in a queue, and the popup
        // is given its size.
        showPopup(LoginWaitingPopupLayer::create(login->getWaitingQueueSize()));
    } else {
        // Renewed before loginRefused(), which may go straight on with a new player.
        YkSocket::newSocket();
        toastFailure(reply, {{Reason::Limit, "server_is_full"}});
        if (login) loginRefused(*login);
    }
    return true;
}

void WelcomePopupLayer::loginRefused(const ProtocolLogin& login) {
    switch (login.getFailedReason()) {
    case Reason::WrongState: return showNotice(tr("wrong_password"));
    case Reason::NoRight: return showNotice(tr("account_blocked"));
    case Reason::NotFound: return accountUnknown(login);
    // Other reasons get no notice of their own; toastFailure() has already been given the reply.
    default: return;
    }
}

/// Whom a platform or Facebook has vouched for is a new player; a typed or saved name is a mistake.
void WelcomePopupLayer::accountUnknown(const ProtocolLogin& login) {
    if (!usesOwnAccounts()) {
        sign_in::asNewPlayer(login.getServerInfo());
    } else if (login.getIsFacebookLogin()) {
        sign_in::asNewPlayer(login.getServerInfo(), true);
    } else {
        showNotice(tr("account_not_exist"));
    }
}

bool WelcomePopupLayer::onNetStatusChanged(YkNetStatus status, YkProtocol* /*protocol*/) {
    if (status != YkNetStatus::Error) return false;
    // The queue that this popup shows belonged to the failed connection, so it goes before the
    // notice comes up.
    LoginWaitingPopupLayer::dismiss();
    YkSocket::newSocket(); // after a time-out the old one is still open
    showNotice(tr("error_connection_abort"));
    return true;
}
