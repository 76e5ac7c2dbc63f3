#pragma once

#include "yk/ui/YkPopupLayer.h"

class YkSocket;

/// Takes all touches while a request waits for its reply, and declares the time-out. The main layer removes it.
class YkConnectingLayer : public YkPopupLayer {
public:
    using YkPopupLayer::init;
    /// Shows the layer; the time-out comes one second after the last of the ticks. Bytes of a reply arriving start
    /// the count again, so a slow reply that keeps coming is not cut.
    virtual void init(int ticks);

    /// Null while it is the connection itself that is awaited.
    YkProtocol* getProtocol() const;
    virtual void setProtocol(YkProtocol* protocol);

protected:
    virtual void onNetworkTick(int /*count*/) {}
    /// Makes the time-out a lost connection.
    void setErrorOnTimeout(bool isError) { m_errorOnTimeout = isError; }

private:
    void networkTick();
    bool replyIsComing();

    Ref<YkProtocol> m_protocol;
    int m_tickLimit = 0;
    int m_tickCount = 0;
    /// Only compared: the socket whose reply bytes were last counted, and how many there were.
    const YkSocket* m_watchedSocket = nullptr;
    uint64_t m_replyBytesSeen = 0;
    bool m_errorOnTimeout = false;
};
