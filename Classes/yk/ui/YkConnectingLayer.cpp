#include "yk/ui/YkConnectingLayer.h"

#include "yk/network/YkSocket.h"
#include "yk/ui/YkMainLayer.h"

void YkConnectingLayer::init(int ticks) {
    initAsSubLayer();
    if (YkMainLayer* mainLayer = YkMainLayer::currentMainLayer()) mainLayer->setConnectingLayer(this);
    m_tickLimit = ticks;
    schedule(&YkConnectingLayer::networkTick, 1);
}

YkProtocol* YkConnectingLayer::getProtocol() const {
    return m_protocol;
}

void YkConnectingLayer::setProtocol(YkProtocol* protocol) {
    m_protocol = protocol;
}

void YkConnectingLayer::networkTick() {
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
