/*
 * Sends the Facebook id that Profile holds and, after a whole reply, gives it to the player and
 * the saved account.
 */
#pragma once

#include "data/settings/AccountCache.h"
#include "data/settings/Profile.h"
#include "protocol/Blocks.h"
#include "protocol/binding/BindingBlocks.h"

/// Ties the account to the Facebook id that the Java side reported.
class ProtocolBindFacebook final : public YkProtocolResponse {
public:
    ProtocolBindFacebook() : YkProtocolResponse(MessageId::BindFacebook) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeString(Profile::getInstance()->getFacebookId());
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        m_rewards = readBindingRewards(reply);
        // A reply cut short does not prove the binding, so the id is not stored, though rewards
        // already read are kept.
        if (reply->isBad()) return;
        const std::string& id = Profile::getInstance()->getFacebookId();
        ownPlayer()->setFacebookId(id);
        // Without a saved account this does nothing, and only the player has the id.
        changeSavedAccount([&](Account& account) { account.setFacebookId(id); });
    }

    const std::vector<Ref<Reward>>& getRewardArray() const { return m_rewards; }
    void setRewardArray(std::vector<Ref<Reward>> rewards) { m_rewards = std::move(rewards); }

private:
    std::vector<Ref<Reward>> m_rewards;
};
