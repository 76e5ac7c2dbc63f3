#pragma once

#include "shell/start/SelectServerLayer.h"

class SelectIDItemTableView;

/// The saved accounts: log in with one, remove one, or go on to log in by e-mail or through Facebook.
class SelectIDLayer final : public StartPopupLayer {
public:
    static constexpr int kTag = 240000;

    static SelectIDLayer* create() { return makeTemporary<SelectIDLayer>(); }
    SelectIDLayer();

    void initAsSubLayer() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    /// Makes the removals last.
    void onBack() override;

private:
    void loginByEmailCallback() { askForServer(SelectServerLayer::Purpose::LoginByEmail); }
    void loginByFacebookCallback() { askForServer(SelectServerLayer::Purpose::LoginByFacebook); }
    void registerCallback() { askForServer(SelectServerLayer::Purpose::Register); }
    void askForServer(SelectServerLayer::Purpose purpose);

    SelectIDItemTableView* m_table = nullptr;
};
