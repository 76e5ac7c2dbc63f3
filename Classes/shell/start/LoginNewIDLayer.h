#pragma once

#include "shell/start/StartPopupLayer.h"

class ServerInfo;
class YkEditBox;

/// Asks for the e-mail address and the password of an account on one server.
class LoginNewIDLayer final : public StartPopupLayer {
public:
    static constexpr int kTag = 220000;

    static LoginNewIDLayer* create(ServerInfo* server) { return makeTemporary<LoginNewIDLayer>(server); }
    explicit LoginNewIDLayer(ServerInfo* server);

    void initAsSubLayer() override;

private:
    void addNewLoginIDCallback();

    Ref<ServerInfo> m_server;
    YkEditBox* m_email = nullptr;
    YkEditBox* m_password = nullptr;
};
