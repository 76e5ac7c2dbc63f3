#pragma once

#include "shell/ValdrunePopupLayer.h"
#include "yk/network/YkSocket.h"

/// Shows a login's place in the server's queue until the server admits or refuses it.
class LoginWaitingPopupLayer final : public ValdrunePopupLayer {
public:
    static LoginWaitingPopupLayer* create(int queueSize) { return makeTemporary<LoginWaitingPopupLayer>(queueSize); }

    explicit LoginWaitingPopupLayer(int queueSize);

    void initAsSubLayer() override;
    void updateByData() override;
    /// Leaves once the line that the login waits on has been replaced: no outcome can come any more.
    void updateByDataPeriod() override;
    bool onReceiveNetNotify(YkProtocol* push) override;
    /// Leaves on a lost connection and lets the event travel on, so a popup that is asked earlier must not consume it
    /// without calling `dismiss`.
    bool onNetStatusChanged(YkNetStatus status, YkProtocol* protocol) override;

    /// Removes the scene's queue popup, if there is one.
    static void dismiss();

private:
    void giveUp();

    int m_queueSize;
    const Ref<YkSocket> m_line;
    YkLabelTTF* m_queueLabel = nullptr;
};
