// How a scene gets its line back when the server has gone, refuses or says nothing.

#include "data/text/StringResCache.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "shell/SignIn.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/ValdruneMessageLayer.h"
#include "yk/Yk.h"
#include "yk/network/YkSocket.h"
#include "yk/util/Utils.h"

namespace {

std::string retryText() {
    return tr("error_connection_abort") + '\n' + tr("reconnecting");
}

std::string retryText(int64_t millisLeft) {
    const int64_t seconds = std::max<int64_t>(1, (millisLeft + 999) / 1000);
    return tr("error_connection_abort") + '\n' + tr("reconnect_in", static_cast<int>(seconds));
}

} // namespace

void ValdruneMainLayer::tick() {
    updateByDataPeriod();
    if (m_retryBox) showRetryBox();
}

void ValdruneMainLayer::reconnect() {
    const YkSocket* socket = YkSocket::sharedSocket();
    if (socket->isSignedIn()) {
        s_backoff.reset(); // one lost line is tried again at once
        return retryNow();
    }
    // The app let the line go itself, as it does when it goes into the background: that is no failure of the server's.
    if (socket->isAbortedByApp()) return retryNow();
    // A socket that never tried is one that the game dropped after a refusal, which the player has been told of or
    // which is being waited out: a request of a screen tries at once, but does not cut a wait short.
    if (!socket->hasTriedToConnect()) {
        if (m_retryAt == 0) retryNow();
        return;
    }
    retryLater();
}

void ValdruneMainLayer::retryLater() {
    const int64_t wait = s_backoff.fail(randomFraction());
    logLine("the server cannot be reached, %d times in a row: trying again in %lld ms", s_backoff.failures(),
            static_cast<long long>(wait));
    m_retryAt = Utils::currentTimeMillis() + wait;
    scheduleOnce(&ValdruneMainLayer::retryNow, static_cast<float>(wait) / 1000);
    showRetryBox();
}

void ValdruneMainLayer::retryNow() {
    unschedule(&ValdruneMainLayer::retryNow);
    m_retryAt = 0;
    if (m_retryBox) showRetryBox();
    sign_in::again();
}

void ValdruneMainLayer::showRetryBox() {
    const std::string text = m_retryAt == 0 ? retryText() : retryText(m_retryAt - Utils::currentTimeMillis());
    if (m_retryBox) return m_retryBox->setText(text);
    m_retryBox = dynamic_cast<ValdruneMessageLayer*>(
        Yk::sharedYk()->showMessageLayer(text, YkMessageType::Ok, {}, {}, kTagRetry));
}

void ValdruneMainLayer::lineIsBack() {
    s_backoff.reset();
    m_retryAt = 0;
    unschedule(&ValdruneMainLayer::retryNow);
    if (const Ref<ValdruneMessageLayer> box = std::move(m_retryBox)) box->leave();
}
