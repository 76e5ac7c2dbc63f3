/*
 * Builds the login request and turns its reply into a signed-in player and a saved account. The
 * request opens with the client identity and ends with credentials whose form depends on the kind
 * of login. A good reply goes through loginSuccess, which is static and so needs no login message
 * of its own; a busy server leaves a pending server and a queue size instead.
 */
#include "protocol/account/ProtocolLogin.h"

#include "data/campaign/CampaignEnemyCache.h"
#include "data/campaign/ScrollCache.h"
#include "data/progress/FeatureTip.h"
#include "data/progress/FeatureUnlock.h"
#include "data/settings/AccountCache.h"
#include "data/settings/Profile.h"
#include "protocol/account/PlatformFields.h"

// Scrolls and enemies have ids of their own, so each kind is shifted by a base: enemy 7 becomes
// FirstEnemy + 7. Both fixed ranges include their last id.
std::vector<int> ProtocolLogin::allTipGroupIds() {
    std::vector<int> ids;
    for (const FeatureTipGroup* group : FeatureUnlockCache::getInstance()->getFeatureTipGroupArray())
        ids.push_back(group->getId());
    for (int id = TipGroupId::RateGame; id <= TipGroupId::LeaveEnemiesBehind; ++id) ids.push_back(id);
    for (int id = TipGroupId::AttackFlag; id <= TipGroupId::Defeat; ++id) ids.push_back(id);
    for (const Scroll* scroll : ScrollCache::getInstance()->getScrollArray())
        ids.push_back(TipGroupId::FirstScroll + idOf(scroll));
    for (const CampaignEnemy* enemy : CampaignEnemyCache::getInstance()->getEnemyArray())
        ids.push_back(TipGroupId::FirstEnemy + enemy->getId());
    return ids;
}

std::string ProtocolLogin::getUserName() const {
    return m_userName ? *m_userName : ownPlayer()->getUserName();
}

std::string ProtocolLogin::getPassword() const {
    return m_password ? *m_password : ownPlayer()->getPassword();
}

void ProtocolLogin::encode() {
    YkProtocol::encode();
    YkSocketBuffer* request = getRequestBuffer();
    writeClientIdentity(request);
    request->writeFlag(m_isFacebookLogin);
    request->writeFlag(m_isRelogin);
    request->writeInt(idOf(m_server));
    writeCredentials(request);
}

// The first match decides. Facebook comes before everything, so a Facebook re-login sends just the
// Facebook id, without the rating flag. Any other re-login sends name and password, even where the
// first login used platform fields.
void ProtocolLogin::writeCredentials(YkSocketBuffer* request) const {
    const Profile* profile = Profile::getInstance();
    if (m_isFacebookLogin) return request->writeString(profile->getFacebookId());
    if (!m_isRelogin && !profile->isUseQuorlexAccount()) return writePlatformLogin(request);

    request->writeString(getUserName());
    request->writeString(getPassword());
    if (m_isRelogin) {
        const Account* account = AccountCache::getInstance()->getCurrentAccount();
        request->writeFlag(account && account->getIsGameRated() == 1);
    }
}

void ProtocolLogin::onDecodeSuccess() {
    YkSocketBuffer* reply = getResponseBuffer();
    const Ref<Player> player = readRecord<Player>(reply);
    // What follows the player depends on the request: rewards after a re-login, an outer id for
    // one login type, otherwise nothing.
    if (m_isRelogin) {
        m_rateRewards = Reward::createListFromBuffer(reply);
    } else if (Profile::getInstance()->getLoginType() == LoginType::OuterIdFromServer) {
        readField(reply, Profile::getInstance(), &Profile::setOuterId);
    }
    if (!reply->isBad()) loginSuccess(player, m_isFacebookLogin, m_server);
}

void ProtocolLogin::onDecodeFailed() {
    if (!failedWith(Reason::Busy)) return;
    // The push that ends the wait does not say which server it comes from.
    ServerInfoCache::getInstance()->setPendingServerInfo(m_server);
    getResponseBuffer()->readInto(m_waitingQueueSize);
}

// The player is replaced even when null is passed; the account is touched only if both player and
// server are there.
void ProtocolLogin::loginSuccess(Player* player, bool isFacebookLogin, ServerInfo* server) {
    Player::reset(player);
    if (!player || !server) return;

    AccountCache* accounts = AccountCache::getInstance();
    // This has to run before getCurrentAccount, and its answer is kept because it decides below
    // whether the tips count as shown.
    const bool isKnownHere = accounts->updateAccount(server);
    Account* account = accounts->getCurrentAccount();
    if (isFacebookLogin) account->setFacebookId(player->getFacebookId());
    if (!isKnownHere) account->addFeatureTipGroupsShown(allTipGroupIds());
    // Saving comes last so that the Facebook id and the shown tips are stored too.
    accounts->save();
}
