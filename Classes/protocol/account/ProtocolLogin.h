#pragma once

#include "data/settings/ServerInfo.h"
#include "protocol/Blocks.h"

#include <optional>

/// Signs in to an existing account. A server that queues the login pushes the outcome later.
class ProtocolLogin final : public YkProtocolResponse {
public:
    ProtocolLogin(ServerInfo* server, bool isFacebookLogin, bool isRelogin)
        : YkProtocolResponse(MessageId::Login), m_server(server), m_isFacebookLogin(isFacebookLogin),
          m_isRelogin(isRelogin) {}

    void encode() override;
    void onDecodeSuccess() override;
    void onDecodeFailed() override;

    ServerInfo* getServerInfo() const { return m_server; }
    bool getIsFacebookLogin() const { return m_isFacebookLogin; }
    void setIsFacebookLogin(bool isFacebookLogin) { m_isFacebookLogin = isFacebookLogin; }
    /// Whether this restores a lost connection.
    bool getIsRelogin() const { return m_isRelogin; }
    void setIsRelogin(bool isRelogin) { m_isRelogin = isRelogin; }
    /// Never sent.
    const std::string& getCodeString() const { return m_code; }
    void setCodeString(std::string code) { m_code = std::move(code); }
    /// What a re-login brought for having rated the game.
    const std::vector<Ref<Reward>>& getRateRewardArray() const { return m_rateRewards; }
    int getWaitingQueueSize() const { return m_waitingQueueSize; }
    void setWaitingQueueSize(int waitingQueueSize) { m_waitingQueueSize = waitingQueueSize; }
    /// Unless these are set, the signed-in player's are sent.
    std::string getUserName() const;
    void setUserName(std::string name) { m_userName = std::move(name); }
    std::string getPassword() const;
    void setPassword(std::string password) { m_password = std::move(password); }

    /// Signs the player in and saves the account. One that is new to this device is spared the tutorial.
    static void loginSuccess(Player* player, bool isFacebookLogin, ServerInfo* server);
    static std::vector<int> allTipGroupIds();

private:
    void writeCredentials(YkSocketBuffer* request) const;

    Ref<ServerInfo> m_server;
    bool m_isFacebookLogin;
    bool m_isRelogin;
    std::string m_code;
    std::optional<std::string> m_userName;
    std::optional<std::string> m_password;
    std::vector<Ref<Reward>> m_rateRewards;
    int m_waitingQueueSize = 0;
};
