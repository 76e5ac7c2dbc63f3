// The way in from the Java side: each callback, and what it comes to on the main thread.

#include "data/player/Player.h"
#include "data/settings/Profile.h"
#include "data/settings/ServerInfo.h"
#include "engine/scene/Director.h"
#include "protocol/binding/ProtocolBindFacebook.h"
#include "protocol/binding/ProtocolClaimShareReward.h"
#include "protocol/binding/ProtocolRefreshPurchase.h"
#include "shell/GameShell.h"
#include "shell/JavaBridge.h"
#include "shell/Requests.h"
#include "shell/SignIn.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/start/StartLayer.h"
#include "shell/widgets/ToastSprite.h"
#include "yk/network/YkSocket.h"

namespace from_java {
namespace {

Profile& profile() {
    return *Profile::getInstance();
}

/// On the main thread, stores the arguments and then runs the handler, if there is a scene to run it on.
void defer(void (ValdruneMainLayer::*handler)(), std::function<void()> store = nullptr) {
    // The scene is looked up when the task runs, not when Java calls, so a callback that arrives
    // during a change of scene goes to the scene that is current by then.
    Director::shared().post([handler, store = std::move(store)] {
        // Storing comes first and does not depend on a scene: with none, the values are kept and
        // only the handler is dropped.
        if (store) store();
        if (ValdruneMainLayer* scene = ValdruneMainLayer::current()) (scene->*handler)();
    });
}

} // namespace

void setDeviceInfo(std::string deviceUserId) {
    // An empty id leaves the one already stored in place.
    if (!deviceUserId.empty()) profile().setDeviceUserId(std::move(deviceUserId));
}

void setInviteeInfo(std::string serverId, std::string userId) {
    profile().setInviteeServerId(std::move(serverId));
    profile().setInviteeUserId(std::move(userId));
}

void abortSocket() {
    YkSocket::abortSharedSocket();
}

void enableAutoAbort() {
    YkSocket::setAutoAbort(true);
}

void disableAutoAbort() {
    YkSocket::setAutoAbort(false);
}

void loginSuccess(const std::string& outerId, const std::string& accessToken) {
    // The strings are captured by copy, because the references may be dead by the time the task
    // runs on the main thread.
    defer(&ValdruneMainLayer::doLoginSuccess, [=] {
        profile().setOuterId(outerId);
        profile().setOuterAccessToken(accessToken);
    });
}

void exit() {
    defer(&ValdruneMainLayer::doExit);
}

void shareSuccess() {
    defer(&ValdruneMainLayer::doShareSuccess);
}

void showConnectingLayer() {
    defer(&ValdruneMainLayer::doShowConnectingLayer);
}

void hideConnectingLayer() {
    defer(&ValdruneMainLayer::doHideConnectingLayer);
}

void returnToStartLayer() {
    defer(&ValdruneMainLayer::doReturnToStartLayer);
}

void clickAd() {
    defer(&ValdruneMainLayer::doClickAd);
}

void verifyFacebookSuccess(const std::string& facebookId) {
    defer(&ValdruneMainLayer::doVerifyFacebookSuccess, [=] { profile().setFacebookId(facebookId); });
}

void bindFacebookId(const std::string& facebookId) {
    defer(&ValdruneMainLayer::doBindFacebookId, [=] { profile().setFacebookId(facebookId); });
}

void showToast(const std::string& textKey) {
    // Text and handler travel in one task, so two toasts queued as A and B are stored and shown as
    // A, then B. Storing the text at the time of the call would let B overwrite A before A was
    // shown.
    defer(&ValdruneMainLayer::doShowToast, [=] { ToastSprite::setPendingText(textKey); });
}

void doRefreshPurchase(const std::string& outerId, const std::string& accessToken, const std::string& payToken,
                       const std::string& pf, const std::string& pfKey) {
    defer(&ValdruneMainLayer::doRefreshPurchase, [=] {
        profile().setOuterId(outerId);
        profile().setOuterAccessToken(accessToken);
        profile().setPayTokenQQ(payToken);
        profile().setPfQQ(pf);
        profile().setPfKey(pfKey);
    });
}

void unzipSuccess() {
    defer(&ValdruneMainLayer::doUnzipSuccess);
}

} // namespace from_java

void ValdruneMainLayer::returnToStartupLayer() {
    // Takes the same queue as a call from Java: callbacks queued earlier run first, and the
    // handler then runs on the current scene, which need not be this one.
    from_java::returnToStartLayer();
}

void ValdruneMainLayer::doExit() {
    exitApp();
}

void ValdruneMainLayer::doShowConnectingLayer() {
    constexpr int kPracticallyForEver = 9'999'999;
    // The duration only stands in for "no end". The layer is meant to go when a handler hides it:
    // the explicit hide, a login success or the return to the start layer.
    Yk::sharedYk()->showConnectingLayer(nullptr, kPracticallyForEver);
}

void ValdruneMainLayer::doHideConnectingLayer() {
    hideConnectingLayer();
}

// Ends the session in steps: the line and its waiting requests go first, then automatic
// reconnecting, and only then does the start layer take over.
void ValdruneMainLayer::doReturnToStartLayer() {
    hideConnectingLayer();
    // What this account could not send must not go out under the next one.
    YkSocket::newSocket()->getPendingCriticalProtocolArray().clear();
    // Nor may a request made while this scene fades out sign the account in again.
    m_disableAutoReconnect = true;
    Yk::sharedYk()->replaceMainLayer(StartLayer::create());
    // The platform's id and token go too, so the next account does not start with those of the
    // last one. A later login success stores new ones.
    Profile::getInstance()->setOuterId({});
    Profile::getInstance()->setOuterAccessToken({});
}

void ValdruneMainLayer::doLoginSuccess() {
    hideConnectingLayer();
    // Without the flag the login ends here, with id and token stored in the profile and no server
    // contacted.
    if (GameShell::isAutoConnect()) GameShell::connectToServer();
}

void ValdruneMainLayer::doShareSuccess() {
    Player* player = Player::getInstance();
    if (!player) return;
    // The count is raised before it is sent, so the request carries the new total: with 2 claimed
    // so far, the player is set to 3 and 3 is sent.
    player->setShareRewardClaimed(player->getShareRewardClaimed() + 1);
    sendRequest<ProtocolClaimShareReward>(player->getShareRewardClaimed());
}

void ValdruneMainLayer::doClickAd() {
    // A watched ad is reported as if OK had been pressed in a message box. The tag tells the scene
    // which event it was, so no separate handler is needed; a finished unzip goes the same way.
    onMessageLayerResult(kButtonOk, kTagAdWatched, {});
}

void ValdruneMainLayer::doVerifyFacebookSuccess() {
    // Java's answer brings only the id. The server is the one that verifyFacebookId made pending
    // before it sent the command, so that call must come first.
    sign_in::withFacebook(ServerInfoCache::getInstance()->getPendingServerInfo());
}

void ValdruneMainLayer::doBindFacebookId() {
    // The request is given no arguments; the id was put in the profile by the same task, just
    // before this.
    sendRequest<ProtocolBindFacebook>();
}

void ValdruneMainLayer::doShowToast() {
    toast(ToastSprite::getPendingText());
}

void ValdruneMainLayer::doRefreshPurchase() {
    // All five values of the callback are in the profile by now, so the request is not made with a
    // half-updated set.
    sendRequest<ProtocolRefreshPurchase>();
}

void ValdruneMainLayer::doUnzipSuccess() {
    onMessageLayerResult(kButtonOk, kTagUnzipped, {});
}
