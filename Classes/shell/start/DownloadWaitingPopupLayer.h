#pragma once

#include "shell/start/StartPopupLayer.h"

/// Shows the place in the update server's download queue, and has the loading popup go on when its turn has come.
class DownloadWaitingPopupLayer final : public StartPopupLayer {
public:
    static DownloadWaitingPopupLayer* create(int waiting) { return makeTemporary<DownloadWaitingPopupLayer>(waiting); }
    explicit DownloadWaitingPopupLayer(int waiting);

    void initAsSubLayer() override;
    void updateByDataPeriod() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    bool onNetStatusChanged(YkNetStatus status, YkProtocol* protocol) override;

private:
    int m_waiting;
    int64_t m_lastQueryTime;
    YkLabelTTF* m_countLabel = nullptr;
};
