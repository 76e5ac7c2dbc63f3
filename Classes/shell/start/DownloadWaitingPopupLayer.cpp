/*
 * Shows a count of waiting downloads and asks the server for a new one about once a second, from
 * updateByDataPeriod. A count of 1 or more goes into the label, and a lower one posts the command
 * to continue and then leaves. A network error leaves without posting.
 */
#include "shell/start/DownloadWaitingPopupLayer.h"

#include "protocol/update/ProtocolQueryWaitingQueue.h"
#include "shell/Requests.h"
#include "shell/WaitingLayers.h"
#include "shell/start/LoadingPopupLayer.h"
#include "yk/ui/YkLabelTTF.h"
#include "yk/util/Utils.h"

namespace {

constexpr int64_t kQueryIntervalMillis = 1000;

} // namespace

// The interval starts with the popup, so the first query waits a full second.
DownloadWaitingPopupLayer::DownloadWaitingPopupLayer(int waiting)
    : m_waiting(waiting), m_lastQueryTime(Utils::currentTimeMillis()) {}

void DownloadWaitingPopupLayer::initAsSubLayer() {
    StartPopupLayer::initAsSubLayer();
    m_countLabel = addQueuePanel(this, m_waiting);
}

void DownloadWaitingPopupLayer::updateByDataPeriod() {
    StartPopupLayer::updateByDataPeriod();
    const int64_t now = Utils::currentTimeMillis();
    if (now - m_lastQueryTime < kQueryIntervalMillis) return;
    m_lastQueryTime = now;
    Yk::sharedYk()->sendProtocol(makeRef<ProtocolQueryWaitingQueue>(), false);
}

bool DownloadWaitingPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    const auto* queue = reply->as<ProtocolQueryWaitingQueue>();
    // A failed reply leaves the count alone, and the timer sends the next query.
    if (!queue || !reply->succeeded()) return false;
    m_waiting = queue->getWaiting();
    if (m_waiting >= 1) {
        m_countLabel->setNum(m_waiting);
    } else {
        postCommand(LoadingPopupLayer::kTagContinueDownload, 0);
        leave();
    }
    return true;
}

bool DownloadWaitingPopupLayer::onNetStatusChanged(YkNetStatus status, YkProtocol* /*protocol*/) {
    if (status == YkNetStatus::Error) leave();
    return false;
}
