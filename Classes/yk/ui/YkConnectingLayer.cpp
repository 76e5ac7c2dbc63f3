#include "yk/ui/YkConnectingLayer.h"

#include "yk/network/YkSocket.h"
#include "yk/ui/YkMainLayer.h"

void YkConnectingLayer::init(int ticks) {
    initAsSubLayer();
    if (YkMainLayer* mainLayer = YkMainLayer::currentMainLayer()) mainLayer->setConnectingLayer(this);
    m_tickLimit = ticks;
    replyIsComing(); // only what comes from now on holds the time-out off
    schedule(&YkConnectingLayer::networkTick, 1);
}

YkProtocol* YkConnectingLayer::getProtocol() const {
    return m_protocol;
}

void YkConnectingLayer::setProtocol(YkProtocol* protocol) {
    m_protocol = protocol;
}

/// True when bytes of a reply have arrived since the last look.
bool YkConnectingLayer::replyIsComing() {
    const YkSocket* socket = YkSocket::sharedSocket();
    const uint64_t arrived = socket->getReplyBytesReceived();
    const bool isComing = socket == m_watchedSocket && arrived != m_replyBytesSeen;
    m_watchedSocket = socket;
    m_replyBytesSeen = arrived;
    return isComing;
}

void YkConnectingLayer::networkTick() {
    if (replyIsComing()) m_tickCount = 0;
    if (++m_tickCount <= m_tickLimit) {
        onNetworkTick(m_tickCount);
        return;
    }
    if (m_protocol) m_protocol->setIsTimeout(true);
    // Nobody polls a socket that has been replaced, so a time-out posted there would leave this layer up for good.
    YkSocket* socket = YkSocket::sharedSocket();
    if (m_errorOnTimeout) {
        socket->postConnectionTimeout();
    } else {
        socket->postNetworkEvent(YkNetStatus::Timeout, m_protocol);
    }
}
