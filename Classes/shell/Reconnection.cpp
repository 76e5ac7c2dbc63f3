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
    if (m_retryBox && s_retryAt != 0) m_retryBox->setText(retryText(s_retryAt - Utils::currentTimeMillis()));
}

void ValdruneMainLayer::reconnect() {
    const YkSocket* socket = YkSocket::sharedSocket();
    if (socket->isSignedIn()) s_backoff.reset(); // one lost line is tried again at once
    // A socket that never tried is one that the game dropped, after a refusal that the player has been told of, or
    // after one that is waited out: a request of a screen meanwhile does not cut the wait short.
    if (!socket->isSignedIn() && !socket->hasTriedToConnect() && s_retryAt != 0) return;
    if (socket->isSignedIn() || !socket->hasTriedToConnect()) return retryNow();
    retryLater();
}

void ValdruneMainLayer::retryLater() {
    const int64_t wait = s_backoff.fail(randomFraction());
    logLine("the server cannot be reached, %d times in a row: trying again in %lld ms", s_backoff.failures(),
            static_cast<long long>(wait));
    s_retryAt = Utils::currentTimeMillis() + wait;
    scheduleOnce(&ValdruneMainLayer::retryNow, static_cast<float>(wait) / 1000);
    showRetryBox();
}

void ValdruneMainLayer::retryNow() {
    unschedule(&ValdruneMainLayer::retryNow);
    s_retryAt = 0;
    if (m_retryBox) m_retryBox->setText(retryText());
    sign_in::again();
}

void ValdruneMainLayer::showRetryBox() {
    if (m_retryBox) {
        m_retryBox->setText(retryText(s_retryAt - Utils::currentTimeMillis()));
        return;
    }
    YkMessageLayer* box = Yk::sharedYk()->showMessageLayer(retryText(s_retryAt - Utils::currentTimeMillis()),
                                                           YkMessageType::Ok, {}, {}, kTagRetry);
    m_retryBox = dynamic_cast<ValdruneMessageLayer*>(box);
}

void ValdruneMainLayer::lineIsBack() {
    s_backoff.reset();
    s_retryAt = 0;
    unschedule(&ValdruneMainLayer::retryNow);
    if (const Ref<ValdruneMessageLayer> box = std::move(m_retryBox)) box->leave();
}
