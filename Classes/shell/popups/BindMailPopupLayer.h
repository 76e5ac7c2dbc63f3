#pragma once
/// Tying the account to an e-mail address and a password, and undoing that.

#include "shell/popups/OneLinePopupLayer.h"

class BindMailPopupLayer final : public ValdrunePopupLayer {
public:
    static BindMailPopupLayer* create() { return makeTemporary<BindMailPopupLayer>(); }
    BindMailPopupLayer() { setAnimationType(PopupAnimation::Pop); }

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    /// Closes once the account signs in under an address, as it does on a binding's answer.
    Renewal renewAfterSignIn() override;

private:
    void okTouchCallback();
    void cancelTouchCallback() { onBack(); }

    YkEditBox* m_email = nullptr;
    YkEditBox* m_password = nullptr;
    YkEditBox* m_confirmation = nullptr;
};

class UnbindMailPopupLayer final : public OneLinePopupLayer {
public:
    static UnbindMailPopupLayer* create() { return makeTemporary<UnbindMailPopupLayer>(); }
    UnbindMailPopupLayer() : OneLinePopupLayer("input_bind_password", Input::Password) {}

    bool onReceiveNetResponse(YkProtocol* reply) override;
    /// Closes once the account signs in under a name that is no address.
    Renewal renewAfterSignIn() override;

private:
    void okTouchCallback(const std::string& password) override;
};
