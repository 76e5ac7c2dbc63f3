/*
 * Runs a screen: its scene and fade, the stacking order of its popups, and the handling of network
 * events while it is up. Entering makes the layer current and starts a poll that takes events from
 * the shared socket, hands them to the virtual handlers, and then checks whether the line is quiet
 * or stalled. Leaving stops the poll. The z order of stacked popups is shared by all layers, so it
 * is reset in init and counted again on entry.
 */
#include "yk/ui/YkMainLayer.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "yk/Yk.h"
#include "yk/network/YkSocket.h"
#include "yk/ui/YkBlockLayer.h"
#include "yk/ui/YkConnectingLayer.h"
#include "yk/ui/YkPopupLayer.h"
#include "yk/util/Utils.h"

namespace {

constexpr float kPollSeconds = 0.3f;
constexpr float kFadeSeconds = 0.5f;
constexpr int64_t kKeepAliveMillis = 60'000;

/// Only a quiet line is asked whether it lives. While an answer is owed the stall watch tells, and a keep-alive would
/// take the owed answer's place: its bare reply would be paired with the oldest request.
void keepAlive(YkSocket& socket) {
    const int64_t now = Utils::currentTimeMillis();
    // A time of 0 sends nothing. With the last sign of life at 100,000 ms, the first keep-alive is
    // possible at 160,000.
    if (socket.getLastAliveTime() == 0 || now - socket.getLastAliveTime() < kKeepAliveMillis) return;
    if (socket.owesAnswer()) return;
    Yk::sharedYk()->sendProtocol(makeRef<YkProtocolKeepAlive>(), false);
    // Counts the sending as a sign of life; otherwise the next poll, 0.3 s later, could send
    // another.
    socket.setLastAliveTime(now);
}

/// A server that has stopped in the middle of a frame, or never spoke, would otherwise hold the line for ever.
void watchForStall(YkSocket& socket) {
    if (!socket.isStalled(Utils::currentTimeMillis())) return;
    logLine("no answer for %d s: the connection counts as lost", static_cast<int>(YkSocket::kStallMillis / 1000));
    socket.abort();
}

} // namespace

YkMainLayer* YkMainLayer::requireCurrent() {
    // Returns null after logging, so callers still have to check the result.
    if (!s_pCurrentMainLayer) logLine("there is no current main layer");
    return s_pCurrentMainLayer;
}

YkMainLayer::~YkMainLayer() {
    // During a fade the next layer may become current before this one is destroyed, and its entry
    // must then survive.
    if (s_pCurrentMainLayer == this) s_pCurrentMainLayer = nullptr;
}

bool YkMainLayer::init() {
    Yk::s_zOrder = 0;
    setZOrder(0);
    setBackKeyEnabled(true);
    return YkLayer::init();
}

void YkMainLayer::onEnterFinished() {
    s_pCurrentMainLayer = this;
    recountPopups(); // the previous scene may have opened some during the fade
    schedule(&YkMainLayer::handleNetwork, kPollSeconds);
    YkLayer::onEnterFinished();
}

void YkMainLayer::onExit() {
    // The layer stays current after this, until another enters or it is destroyed.
    unschedule(&YkMainLayer::handleNetwork);
    YkLayer::onExit();
}

Scene* YkMainLayer::createScene() {
    Scene* scene = Scene::create();
    scene->addChild(this);
    return scene;
}

void YkMainLayer::initAndFadeIn(Scene* transition) {
    auto* scene = dynamic_cast<Scene*>(getParent());
    // The scene is made before init, so the layer already has a parent while it builds its
    // content.
    if (!scene) scene = createScene();
    init();
    fadeInto(transition ? transition : scene);
}

void YkMainLayer::fadeInto(Scene* scene) {
    Director::shared().replaceScene(scene, kFadeSeconds);
}

void YkMainLayer::showPopupLayer(YkPopupLayer* popup) {
    popup->show();
}

void YkMainLayer::recountPopups() const {
    Yk::s_zOrder = 0;
    for (const Node* child : getChildren()) {
        const auto* popup = dynamic_cast<const YkPopupLayer*>(child);
        const bool isStacked =
            popup ? !popup->getStaysOnTop() : dynamic_cast<const YkStackedOverlay*>(child) != nullptr;
        // Popups that stay on top are left out, as are children not running. Running popups at 10
        // and 20 beside an on-top one at 1000 give 20; with none the order falls back to 0.
        if (isStacked && child->isRunning()) Yk::s_zOrder = std::max(Yk::s_zOrder, child->getZOrder());
    }
}

int YkMainLayer::nextOnTopZOrder(PopupStacking stacking) const {
    const int bottom =
        stacking == PopupStacking::AboveOnTop ? YkPopupLayer::kAboveOnTopZOrder : YkPopupLayer::kOnTopZOrder;
    // Starts one step below the range, so that the first popup of this stacking gets exactly the
    // bottom value and each later one a step above the highest running.
    int top = bottom - YkPopupLayer::kZOrderStep;
    for (const Node* child : getChildren())
        if (const auto* popup = dynamic_cast<const YkPopupLayer*>(child);
            popup && popup->isRunning() && popup->getStacking() == stacking)
            top = std::max(top, child->getZOrder());
    return top + YkPopupLayer::kZOrderStep;
}

Menu* YkMainLayer::createMenu(const std::vector<MenuItem*>& items) {
    Menu* menu = Menu::create(items);
    // One below the next full step, which leaves that step free for a popup over the menu.
    addChild(menu, Yk::currentZOrder() + YkPopupLayer::kZOrderStep - 1);
    return menu;
}

void YkMainLayer::showBlockingLayer() {
    // Takes away an earlier layer first, since the member can hold just one and the old one would
    // stay up.
    hideBlockingLayer();
    m_blockingLayer = YkBlockLayer::create(false);
}

void YkMainLayer::hideBlockingLayer() {
    // Moving the reference out empties the member before leave runs, and keeps the layer alive
    // until it returns.
    if (const Ref<YkBlockLayer> layer = std::move(m_blockingLayer)) layer->leave();
}

YkBlockLayer* YkMainLayer::getBlockingLayer() const {
    return m_blockingLayer;
}

YkConnectingLayer* YkMainLayer::getConnectingLayer() const {
    return m_connectingLayer;
}

void YkMainLayer::setConnectingLayer(YkConnectingLayer* layer) {
    m_connectingLayer = layer;
}

void YkMainLayer::hideConnectingLayer() {
    if (const Ref<YkConnectingLayer> layer = std::move(m_connectingLayer)) layer->leave();
}

void YkMainLayer::handleNetwork() {
    // Holds on to the socket, because a handler may replace the shared one during the loop.
    const Ref<YkSocket> socket = YkSocket::sharedSocket();
    while (const auto event = socket->takeEvent()) {
        handleEvent(*socket, *event);
        // What the old connection still has to say would undo the reconnection that a handler has just begun.
        if (socket != YkSocket::sharedSocket()) return;
    }
    // Runs after the events, so that whatever has just arrived counts as a sign of life first.
    keepAlive(*socket);
    watchForStall(*socket);
}

void YkMainLayer::handleEvent(YkSocket& socket, const YkSocketEvent& event) {
    switch (event.type) {
    case YkNetStatus::Message:
        deliver(event.protocol);
        socket.setLastAliveTime(Utils::currentTimeMillis());
        break;
    case YkNetStatus::DataReceived:
        // Bytes count even before a message is complete, so a long download does not look like a
        // quiet line.
        socket.setLastAliveTime(Utils::currentTimeMillis());
        onDataReceived(event.byteCount);
        break;
    case YkNetStatus::Connected:
        socket.setLastAliveTime(Utils::currentTimeMillis());
        onNetStatusChanged(event.type, event.protocol);
        break;
    case YkNetStatus::Error:
    case YkNetStatus::Timeout:
    case YkNetStatus::TimeStamp:
        // The awaited answer may not come now, so the connecting layer must not go on waiting for
        // it.
        hideConnectingLayer();
        onNetStatusChanged(event.type, event.protocol);
        break;
    }
}

void YkMainLayer::deliver(YkProtocol* message) {
    if (message->decode()) offer(message);
    // Asked after the handlers have run, so damage noticed while they read the message is reported
    // too.
    if (message->isDamaged()) onDamagedMessage(message);
}

void YkMainLayer::offer(YkProtocol* message) {
    // A push answers no request, so the connecting layer stays up for the answer still awaited.
    if (message->getType() == YkProtocol::Type::Push) {
        onReceiveNetNotify(message);
        return;
    }
    hideConnectingLayer();
    // An earlier event in the same poll may have taken this layer off the stage; a response is
    // then dropped.
    if (isRunning()) onReceiveNetResponse(message);
}
