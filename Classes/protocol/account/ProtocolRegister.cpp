/*
 * Sends the client identity, a Facebook id, the inviter's ids and the platform fields, then signs
 * in the player that the reply describes and saves the account.
 */
#include "protocol/account/ProtocolRegister.h"

#include "data/settings/AccountCache.h"
#include "data/settings/Profile.h"
#include "protocol/account/PlatformFields.h"

void ProtocolRegister::encode() {
    YkProtocol::encode();
    YkSocketBuffer* request = getRequestBuffer();
    const Profile* profile = Profile::getInstance();
    writeClientIdentity(request);
    // The field is written for every kind of account, so those after it keep their place.
    request->writeString(m_isFacebook ? profile->getFacebookId() : "");
    request->writeString(profile->getInviteeServerId());
    request->writeString(profile->getInviteeUserId());
    writePlatformRegistration(request);
}

void ProtocolRegister::onDecodeSuccess() {
    const Ref<Player> player = readRecord<Player>(getResponseBuffer());
    if (!player) return;
    Player::reset(player);
    // Without a server the player is signed in, but no account is recorded.
    if (!m_server) return;

    AccountCache* accounts = AccountCache::getInstance();
    accounts->updateAccount(m_server);
    if (m_isFacebook) accounts->getCurrentAccount()->setFacebookId(Profile::getInstance()->getFacebookId());
    accounts->save();
}
