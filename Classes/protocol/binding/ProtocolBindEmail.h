#pragma once

#include "data/Arithmetic.h"
#include "protocol/Blocks.h"
#include "protocol/binding/BindingBlocks.h"
#include "protocol/binding/UnconfirmedRename.h"

#include <utility>

/// Gives the account an e-mail address as its name, and a password of the player's choosing.
class ProtocolBindEmail final : public YkProtocolResponse {
public:
    ProtocolBindEmail(std::string username, std::string password)
        : YkProtocolResponse(MessageId::BindEmail), m_username(std::move(username)), m_password(std::move(password)) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeString(m_username);
        request->writeString(m_password);
        m_rename.asked(m_username, m_password);
    }
    bool decode() override {
        const bool offered = YkProtocolResponse::decode();
        m_rename.read(*this);
        return offered;
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        m_rewards = readBindingRewards(reply);
        // A bare result may be the answer to another request, such as a keep-alive written with the same stamp; only
        // a reply with all its fields tells that the address is bound.
        if (reply->isBad()) return;
        Player* player = ownPlayer();
        player->setUserName(m_username);
        player->setPassword(m_password);
        player->setEmailBindTimes(saturatedInt(int64_t{player->getEmailBindTimes()} + 1));
        changeSavedAccount([&](Account& account) {
            account.setUsername(m_username);
            account.setPassword(m_password);
        });
        m_rename.renamed(m_username);
    }

    const std::string& getNewUsername() const { return m_username; }
    void setNewUsername(std::string username) { m_username = std::move(username); }
    const std::string& getNewPassword() const { return m_password; }
    void setNewPassword(std::string password) { m_password = std::move(password); }
    const std::vector<Ref<Reward>>& getRewardArray() const { return m_rewards; }
    void setRewardArray(std::vector<Ref<Reward>> rewards) { m_rewards = std::move(rewards); }

private:
    std::string m_username;
    std::string m_password;
    std::vector<Ref<Reward>> m_rewards;
    UnconfirmedRename m_rename;
};
