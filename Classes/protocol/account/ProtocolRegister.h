#pragma once

#include "data/settings/ServerInfo.h"
#include "protocol/Blocks.h"

/// Creates an account: a guest's, a platform's or a Facebook one. The reply signs it in.
class ProtocolRegister final : public YkProtocolResponse {
public:
    ProtocolRegister(ServerInfo* server, bool isFacebook)
        : YkProtocolResponse(MessageId::Register), m_server(server), m_isFacebook(isFacebook) {}

    void encode() override;
    void onDecodeSuccess() override;

private:
    Ref<ServerInfo> m_server;
    bool m_isFacebook;
};
