/*
 * Holds a login in the server's queue and acts on the results pushed to it. A push admits the
 * player to the city, turns the login into a registration, updates the number shown or ends the
 * wait. The popup stays tied to the socket that was shared when it was constructed, and its
 * periodic update checks that this is still so.
 */
#include "shell/LoginWaitingPopupLayer.h"

#include "data/settings/ServerInfo.h"
#include "engine/core/Log.h"
#include "protocol/pushes/ProtocolNotifyLoginResult.h"
#include "shell/SignIn.h"
#include "shell/Ui.h"
#include "shell/WaitingLayers.h"
#include "yk/network/YkSocket.h"
#include "yk/ui/YkMainLayer.h"

// Construct it while the login's line is still the shared one. The Ref keeps that socket alive, so
// no later socket can take its address and pass the comparison in `updateByDataPeriod`.
LoginWaitingPopupLayer::LoginWaitingPopupLayer(int queueSize)
    : m_queueSize(queueSize), m_line(YkSocket::sharedSocket()) {
    setAnimationType(PopupAnimation::None);
}

void LoginWaitingPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    m_queueLabel = addQueuePanel(this, m_queueSize);
}

void LoginWaitingPopupLayer::updateByDataPeriod() {
    ValdrunePopupLayer::updateByDataPeriod();
    // A line that another request has replaced will never bring the outcome of this queue.
    if (YkSocket::sharedSocket() == m_line) return;
    logLine("the line that the login queue waited on is gone");
    leave();
}

void LoginWaitingPopupLayer::updateByData() {
    ValdrunePopupLayer::updateByData();
    m_queueLabel->setNum(m_queueSize);
}

bool LoginWaitingPopupLayer::onReceiveNetNotify(YkProtocol* push) {
    if (ValdrunePopupLayer::onReceiveNetNotify(push)) return true;
    const auto* result = push->as<ProtocolNotifyLoginResult>();
    if (!result) return false;

    if (result->getNotifyResult() == ProtocolNotifyLoginResult::kSignedIn) {
        YkSocket::sharedSocket()->markSignedIn();
        sign_in::enterCity(false);
    } else if (result->getReason() == Reason::NotFound) {
        leave(); // the registration takes over the line, and the screen below takes its reply
        sign_in::asNewPlayer(ServerInfoCache::getInstance()->getPendingServerInfo());
    } else if (result->getReason() == Reason::NotEnough) {
        // This reason means still waiting. With 120 shown and 80 pushed, the field becomes 80
        // first, because `updateByData` draws from it.
        m_queueSize = result->getWaitingQueueSize();
        updateByData();
    } else {
        giveUp();
    }
    return true;
}

bool LoginWaitingPopupLayer::onNetStatusChanged(YkNetStatus status, YkProtocol* protocol) {
    if (ValdrunePopupLayer::onNetStatusChanged(status, protocol)) return true;
    if (status == YkNetStatus::Error) giveUp();
    return false;
}

// Also replaces the shared socket, so a caller of `dismiss` loses the login's line along with the
// popup.
void LoginWaitingPopupLayer::giveUp() {
    leave();
    YkSocket::newSocket();
}

void LoginWaitingPopupLayer::dismiss() {
    YkMainLayer* scene = YkMainLayer::currentMainLayer();
    if (!scene) return;
    scene->forEachChild([](Node* child) {
        if (auto* popup = dynamic_cast<LoginWaitingPopupLayer*>(child)) popup->giveUp();
    });
}
