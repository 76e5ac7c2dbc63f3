// What every scene does about the state of the connection, and about replies.

#include "data/GameData.h"
#include "data/settings/Profile.h"
#include "data/text/StringResCache.h"
#include "engine/core/Log.h"
#include "protocol/account/ProtocolLogin.h"
#include "protocol/binding/ProtocolRestorePurchase.h"
#include "protocol/binding/PurchaseCredit.h"
#include "protocol/binding/UnconfirmedRename.h"
#include "protocol/contacts/ProtocolAddContact.h"
#include "protocol/quests/ProtocolQuestComplete.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "shell/SignIn.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/popups/RewardPopupLayer.h"
#include "yk/network/YkSocket.h"

namespace {

bool isSignIn(const YkProtocol& reply) {
    return reply.getID() == MessageId::Login || reply.getID() == MessageId::Register;
}

/// A name that a binding or an unbinding may have replaced is not a mistake of the player's.
void accountUnknown(const std::string& userName) {
    switch (UnconfirmedRename::takeUp(userName)) {
    case UnconfirmedRename::Outcome::OtherNameTakenUp:
        logLine("no account is named %s: the next login tries the other name of its last change", userName.c_str());
        return;
    case UnconfirmedRename::Outcome::NameUnknown:
        // Only the lost answer carried the new name, and no other name may be tried on a guess.
        logLine("no account is named %s: its address was taken off, and the name it has now never arrived",
                userName.c_str());
        return showNotice(tr("email_unbound_name_lost"), ValdruneMainLayer::kTagSignInAgain);
    case UnconfirmedRename::Outcome::Unrelated: return showNotice(tr("account_not_exist"));
    }
}

/// False if the refusal may pass, so that trying again later makes sense.
bool handleRefusedLogin(const ProtocolLogin& login) {
    switch (login.getFailedReason()) {
    case Reason::WrongState: showNotice(tr("wrong_password")); return true;
    case Reason::NoRight: showNotice(tr("account_blocked")); return true;
    case Reason::NotFound:
        if (!Profile::getInstance()->isUseQuorlexAccount()) {
            sign_in::asNewPlayer(login.getServerInfo());
        } else {
            accountUnknown(login.getUserName());
        }
        return true;
    default: return false;
    }
}

void tellOfContactLimit(const ProtocolAddContact& request) {
    const GameData* limits = GameData::getInstance();
    showNotice(request.getIsFriend() ? tr("too_much_friend", limits->getFriendMax())
                                     : tr("too_much_block", limits->getBlockMax()));
}

} // namespace

bool ValdruneMainLayer::onNetStatusChanged(YkNetStatus status, YkProtocol* protocol) {
    logLine("net event:%d", static_cast<int>(status));
    if (status == YkNetStatus::Error && !m_disableAutoReconnect) {
        reconnect();
    } else if (status == YkNetStatus::TimeStamp) {
        updateByData();
    } else {
        return YkMainLayer::onNetStatusChanged(status, protocol);
    }
    return true;
}

bool ValdruneMainLayer::onReceiveNetResponse(YkProtocol* reply) {
    resendCriticalRequest(reply);
    // A connection that nobody has signed in on is of no use. The next request finds none, and tries again.
    if (isSignIn(*reply) && !reply->succeeded() && !m_disableAutoReconnect) YkSocket::newSocket();
    if (reply->getResult() == 1 && reply->getFailedReason() == Reason::Unknown) {
        showNotice(tr("error_unknown"));
        return true;
    }
    if (auto* login = reply->as<ProtocolLogin>(); login && !m_disableAutoReconnect && handleLoginReply(login))
        return true;
    return YkMainLayer::onReceiveNetResponse(reply) || handleLeftOverReply(reply);
}

/// The requests carried over from a lost connection go out one for each reply, once the server knows who is asking.
void ValdruneMainLayer::resendCriticalRequest(YkProtocol* reply) {
    YkSocket* socket = YkSocket::sharedSocket();
    if (reply->succeeded() && isSignIn(*reply)) {
        socket->markSignedIn();
        lineIsBack();
    }

    auto& pending = socket->getPendingCriticalProtocolArray();
    if (m_disableSendCriticalProtocol || !socket->isSignedIn() || pending.empty()) return;
    socket->send(pending.front(), true);
    pending.pop_front();
}

bool ValdruneMainLayer::handleLoginReply(ProtocolLogin* login) {
    if (login->succeeded()) {
        UnconfirmedRename::nameAccepted(login->getUserName());
        showShutdownToast(); // the new record may have moved or withdrawn a shutdown
        if (!login->getRateRewardArray().empty()) showPopup(RewardPopupLayer::create(login->getRateRewardArray()));
    } else if (!handleRefusedLogin(*login) && login->getIsRelogin()) {
        retryLater(); // a full or busy server counts as one that cannot be reached yet
    }
    if (!login->getIsRelogin()) return true;
    updateByData();
    return false;
}

bool ValdruneMainLayer::handleLeftOverReply(YkProtocol* reply) {
    if (const auto* contact = reply->as<ProtocolAddContact>(); contact && reply->failedWith(Reason::Limit)) {
        tellOfContactLimit(*contact);
    } else if (const auto* claim = reply->as<ProtocolQuestComplete>(); claim && reply->succeeded()) {
        showPopup(RewardPopupLayer::create(claim->getRewardArray()));
        updateByData();
    } else if (claim && reply->failedWith(Reason::NotEnough)) {
        updateByData();
        screens::showQuestGotoLayer(claim->getQuestData(), nullptr);
    } else if (const auto* credit = reply->as<PurchaseCredit>(); credit && reply->succeeded()) {
        // A refresh that finds nothing new says nothing; a restore that the player asked for says so.
        if (!credit->getRewardArray().empty())
            showPopup(RewardPopupLayer::create(credit->getRewardArray()));
        else if (reply->as<ProtocolRestorePurchase>())
            toast("no_purchase_need_to_restore");
        updateByData();
    } else {
        return false;
    }
    return true;
}
