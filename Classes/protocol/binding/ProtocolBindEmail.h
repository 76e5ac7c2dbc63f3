#pragma once

#include "data/Arithmetic.h"
#include "data/settings/AccountCache.h"
#include "protocol/Blocks.h"
#include "protocol/binding/BindingBlocks.h"

#include <optional>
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
    }
    bool decode() override {
        const bool offered = YkProtocolResponse::decode();
        // Cut before its result or its reason: the server may have renamed the account, or not.
        if (getResponseBuffer()->isBad() && !succeeded()) rememberUnconfirmed();
        return offered;
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        if (reply->isBad()) return; // not even the result arrived
        // The result says that the address is bound, and so it is the account's name, however much of the rest arrives.
        Player* player = ownPlayer();
        player->setUserName(m_username);
        player->setPassword(m_password);
        changeSavedAccount([&](Account& account) {
            account.setUsername(m_username);
            account.setPassword(m_password);
        });
        m_rewards = readBindingRewards(reply);
        if (reply->isBad()) return;
        player->setEmailBindTimes(saturatedInt(int64_t{player->getEmailBindTimes()} + 1));
    }

    /// After a binding whose reply was cut, a login refused for want of an account of the former name takes up the
    /// address and password of that binding, once. True if it did: the next login uses them.
    static bool takeUpUnconfirmedBinding(const std::string& refusedName) {
        if (!s_unconfirmed || s_unconfirmed->formerName != refusedName) return false;
        const Unconfirmed binding = *std::exchange(s_unconfirmed, std::nullopt);
        changeSavedAccount([&](Account& account) {
            account.setUsername(binding.username);
            account.setPassword(binding.password);
        });
        return true;
    }

    const std::string& getNewUsername() const { return m_username; }
    void setNewUsername(std::string username) { m_username = std::move(username); }
    const std::string& getNewPassword() const { return m_password; }
    void setNewPassword(std::string password) { m_password = std::move(password); }
    const std::vector<Ref<Reward>>& getRewardArray() const { return m_rewards; }
    void setRewardArray(std::vector<Ref<Reward>> rewards) { m_rewards = std::move(rewards); }

private:
    struct Unconfirmed {
        std::string formerName, username, password;
    };
    /// In memory only: after a restart the player signs in with the address by hand.
    static inline std::optional<Unconfirmed> s_unconfirmed;

    void rememberUnconfirmed() const {
        const Account* account = AccountCache::getInstance()->getCurrentAccount();
        if (account && account->getUsername() != m_username)
            s_unconfirmed = Unconfirmed{account->getUsername(), m_username, m_password};
    }

    std::string m_username;
    std::string m_password;
    std::vector<Ref<Reward>> m_rewards;
};
