#pragma once

#include "data/settings/Profile.h"
#include "data/settings/ServerInfo.h"
#include "protocol/Blocks.h"
#include "protocol/account/ProtocolLogin.h"

/// The outcome of a queued login, or the player's new place in the queue.
class ProtocolNotifyLoginResult final : public YkProtocolNotify {
public:
    explicit ProtocolNotifyLoginResult(YkSocketBuffer* buffer)
        : YkProtocolNotify(MessageId::NotifyLoginResult, buffer) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* push = getResponseBuffer();
        push->readInto(m_outcome);
        if (m_outcome == kSignedIn) readLogin(push);
        if (m_outcome == kRefused) readRefusal(push);
    }

    /// `kSignedIn`, `kRefused`, or something that the client ignores.
    int getNotifyResult() const { return m_outcome; }
    /// `NotFound`: the platform account must be registered. `NotEnough`: still queued.
    Reason getReason() const { return m_reason; }
    int getWaitingQueueSize() const { return m_waitingQueueSize; }

    static constexpr int kSignedIn = 0;
    static constexpr int kRefused = 1;

private:
    static void readLogin(YkSocketBuffer* push) {
        const Ref<Player> player = readRecord<Player>(push);
        readField(push, Profile::getInstance(), &Profile::setOuterId);
        if (push->isBad()) return;
        ProtocolLogin::loginSuccess(player, false, ServerInfoCache::getInstance()->getPendingServerInfo());
    }
    void readRefusal(YkSocketBuffer* push) {
        push->readInto(m_reason);
        if (m_reason == Reason::NotFound) readField(push, Profile::getInstance(), &Profile::setOuterId);
        if (m_reason == Reason::NotEnough) push->readInto(m_waitingQueueSize);
    }

    int m_outcome = -1;
    Reason m_reason = Reason{-1};
    int m_waitingQueueSize = 0;
};
