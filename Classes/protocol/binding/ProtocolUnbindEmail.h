/*
 * Sends the password and takes the account's new name from the reply. From encode until a whole
 * answer, m_rename records that the old name may be gone.
 */
#pragma once

#include "protocol/Blocks.h"
#include "protocol/binding/BindingBlocks.h"
#include "protocol/binding/UnconfirmedRename.h"

/// Takes the e-mail address off the account, which gets a name from the server instead.
class ProtocolUnbindEmail final : public YkProtocolResponse {
public:
    explicit ProtocolUnbindEmail(std::string password)
        : YkProtocolResponse(MessageId::UnbindEmail), m_password(std::move(password)) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeString(m_password);
        // Both are empty because only the answer brings the new name; a login refused meanwhile
        // under the old one gets NameUnknown.
        m_rename.asked({}, {});
    }
    bool decode() override {
        const bool offered = YkProtocolResponse::decode();
        // Runs after the base decode because it judges the finished reply; it acts only on a
        // refusal.
        m_rename.read(*this);
        return offered;
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        reply->readInto(m_username);
        if (reply->isBad()) return; // the address is gone, but not the name that came instead
        ownPlayer()->setUserName(m_username);
        changeSavedAccount([&](Account& account) { account.setUsername(m_username); });
        // Comes last, once the saved account has the new name, and keeps the former name and
        // password as the way back.
        m_rename.renamed(m_username);
    }

    const std::string& getPassword() const { return m_password; }
    void setPassword(std::string password) { m_password = std::move(password); }
    const std::string& getNewUsername() const { return m_username; }
    void setNewUsername(std::string username) { m_username = std::move(username); }

private:
    std::string m_password;
    std::string m_username;
    UnconfirmedRename m_rename;
};
