#pragma once

#include "shell/start/StartPopupLayer.h"

class ButtonLabelTTF;
class ProtocolLogin;

/// The login screen. It picks the way into the game from the login channel and the saved accounts, and answers for
/// every login and registration of the start scene, whichever popup sent it.
class WelcomePopupLayer final : public StartPopupLayer {
public:
    /// Posted with the `ServerInfo` that the player has picked.
    static constexpr int kTagServerPicked = 0;

    static WelcomePopupLayer* create() { return makeTemporary<WelcomePopupLayer>(); }
    WelcomePopupLayer();

    void initAsSubLayer() override;
    void enterAnimation(bool isReentry) override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    bool onNetStatusChanged(YkNetStatus status, YkProtocol* protocol) override;

private:
    ButtonLabelTTF* addButton(const char* key, Point centre, void (WelcomePopupLayer::*handler)());
    Node* addServerBox();
    /// Shows the pending server.
    void refresh();
    void slideTo(Node* node, float x);

    void enterGameCallback();
    void enterGameQQCallback();
    void enterGameWeixinCallback();
    void selectIDCallback();
    void selectServerCallback();

    void loginRefused(const ProtocolLogin& login);
    void accountUnknown(const ProtocolLogin& login);

    ButtonLabelTTF* m_startButton = nullptr;
    ButtonLabelTTF* m_qqButton = nullptr;
    ButtonLabelTTF* m_weixinButton = nullptr;
    /// The "username" button for the game's own accounts, else the server box.
    Node* m_chooser = nullptr;
    YkLabelTTF* m_serverName = nullptr;
    YkLabelTTF* m_recommendation = nullptr;
};
