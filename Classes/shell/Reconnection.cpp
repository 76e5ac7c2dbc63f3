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

/// A line that has answered one of the player's requests whole, or has stayed this long after its login, has served.
/// One that is lost sooner counts as a failure, so that a server that closes each line after its login meets the
/// growing wait rather than a login every moment.
constexpr int64_t kServedMillis = 10'000;

bool hasServed(const YkSocket& socket) {
    const std::optional<int64_t> since = socket.getSignedInTime();
    return since && (socket.hasAnswered() || Utils::currentTimeMillis() - *since >= kServedMillis);
}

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
    if (hasServed(*socket)) {
        s_backoff.reset(); // a line that served is tried again at once
        return retryNow();
    }
    // The app let the line go itself, as it does when it goes into the background: that is no failure of the server's.
    if (socket->isAbortedByApp()) return retryNow();
    // A socket that never tried is one that the game dropped after a refusal, which the player has been told of or
    // which is being waited out: a request of a screen tries at once, but does not cut a wait short.
    if (!socket->hasTriedToConnect()) {
        if (s_retryAt == 0) retryNow();
        return;
    }
    if (const std::optional<int64_t> since = socket->getSignedInTime()) {
        logLine("the line was lost %lld ms after its login, before it served",
                static_cast<long long>(Utils::currentTimeMillis() - *since));
        // The first such loss in a row, such as a line given up for a damaged message, is taken up at once.
        if (s_backoff.failures() == 0) {
            s_backoff.countWithoutWait();
            return retryNow();
        }
    }
    retryLater();
}

void ValdruneMainLayer::retryLater() {
    // The failed line is let go, so that nothing it still says counts as another failure of the same try.
    if (YkSocket::sharedSocket()->hasTriedToConnect()) YkSocket::newSocket();
    const int64_t wait = s_backoff.fail(randomFraction());
    logLine("the server cannot be reached, %d times in a row: trying again in %lld ms", s_backoff.failures(),
            static_cast<long long>(wait));
    s_retryAt = Utils::currentTimeMillis() + wait;
    unschedule(&ValdruneMainLayer::retryNow); // a timer scheduled again would keep the time it has already run
    scheduleOnce(&ValdruneMainLayer::retryNow, static_cast<float>(wait) / 1000);
    showRetryBox();
}

void ValdruneMainLayer::retryNow() {
    unschedule(&ValdruneMainLayer::retryNow);
    s_retryAt = 0;
    if (m_retryBox) showRetryBox();
    sign_in::again();
}

void ValdruneMainLayer::takeUpRetry() {
    if (s_retryAt == 0) return;
    // The start scene signs in afresh, if at all.
    if (m_disableAutoReconnect) {
        s_retryAt = 0;
        return;
    }
    const int64_t left = s_retryAt - Utils::currentTimeMillis();
    if (left <= 0) return retryNow();
    scheduleOnce(&ValdruneMainLayer::retryNow, static_cast<float>(left) / 1000);
    showRetryBox();
}

void ValdruneMainLayer::showRetryBox() {
    const std::string text = s_retryAt == 0 ? retryText() : retryText(s_retryAt - Utils::currentTimeMillis());
    if (m_retryBox) return m_retryBox->setText(text);
    m_retryBox = dynamic_cast<ValdruneMessageLayer*>(
        Yk::sharedYk()->showMessageLayer(text, YkMessageType::Ok, {}, {}, kTagRetry));
}

void ValdruneMainLayer::endRetries() {
    // The wait starts over only once the line has served: a server may accept a login and close the line at once.
    s_retryAt = 0;
    unschedule(&ValdruneMainLayer::retryNow);
    if (const Ref<ValdruneMessageLayer> box = std::move(m_retryBox)) box->leave();
}
