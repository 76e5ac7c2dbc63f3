/*
 * Sends the platform credentials held by Profile and the id of the saved account's server;
 * PurchaseCredit reads the reply.
 */
#pragma once

#include "data/settings/AccountCache.h"
#include "data/settings/Profile.h"
#include "data/settings/ServerInfo.h"
#include "protocol/Blocks.h"
#include "protocol/binding/PurchaseCredit.h"

/// Has the server ask the platform for new payments.
class ProtocolRefreshPurchase final : public PurchaseCredit {
public:
    ProtocolRefreshPurchase() : PurchaseCredit(MessageId::RefreshPurchase) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        const Profile* profile = Profile::getInstance();
        const Account* account = AccountCache::getInstance()->getCurrentAccount();
        // The strings go out without labels, so their order alone tells them apart.
        request->writeString(profile->getOuterId());
        request->writeString(profile->getOuterAccessToken());
        request->writeString(profile->getPayTokenQQ());
        request->writeString(profile->getPfQQ());
        request->writeString(profile->getPfKey());
        // Without a saved account the server is null, yet idOf is still called so that the last
        // field is written.
        ServerInfo* server = account ? account->getServerInfo() : nullptr;
        request->writeInt(idOf(server));
    }
};
