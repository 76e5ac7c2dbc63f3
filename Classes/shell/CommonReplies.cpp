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
#include "shell/ValdrunePopupLayer.h"
#include "shell/popups/RewardPopupLayer.h"
#include "yk/network/YkSocket.h"

namespace {

bool isSignIn(const YkProtocol& reply) {
    return reply.getID() == MessageId::Login || reply.getID() == MessageId::Register;
}

/// What becomes of a sign-in that the server refused.
enum class Refusal {
    Told,         ///< it will not pass by itself: the player has been told, and the next request tries again
    Handled,      ///< another way in has begun
    TryOtherName, ///< the saved account has taken up the other name of its last change
    MayPass,      ///< trying again later makes sense
};

/// A name that a binding or an unbinding may have replaced is not a mistake of the player's.
Refusal accountUnknown(const std::string& userName) {
    switch (UnconfirmedRename::takeUp(userName)) {
    case UnconfirmedRename::Outcome::OtherNameTakenUp:
        logLine("no account is named %s: the next login tries the other name of its last change", userName.c_str());
        return Refusal::TryOtherName;
    case UnconfirmedRename::Outcome::NameUnknown:
        // Only the lost answer carried the new name, and no other name may be tried on a guess.
        logLine("no account is named %s: its address was taken off, and the name it has now never arrived",
                userName.c_str());
        showNotice(tr("email_unbound_name_lost"), ValdruneMainLayer::kTagSignInAgain);
        return Refusal::Told;
    case UnconfirmedRename::Outcome::Unrelated: showNotice(tr("account_not_exist")); return Refusal::Told;
    }
    return Refusal::Told;
}

Refusal handleRefusedLogin(const ProtocolLogin& login) {
    switch (login.getFailedReason()) {
    case Reason::WrongState: showNotice(tr("wrong_password")); return Refusal::Told;
    case Reason::NoRight: showNotice(tr("account_blocked")); return Refusal::Told;
    case Reason::NotFound:
        if (Profile::getInstance()->isUseQuorlexAccount()) return accountUnknown(login.getUserName());
        sign_in::asNewPlayer(login.getServerInfo());
        return Refusal::Handled;
    default: return Refusal::MayPass;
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
        if (isOwnSignIn(reply)) {
            // Nothing says that the game's own sign-in will fail again. The box that counts down to the next try
            // tells of it, where a notice would stay on after the line is back.
            retryLater();
        } else if (reply->isDamaged() && signsInAgainAfter(*reply)) {
            // The server may have done what was asked. The sign-in that follows brings what it holds, and the open
            // popups are brought up to it, so nothing invites the player to ask a second time.
            toast("answer_lost");
        } else {
            showNotice(tr("error_unknown"));
        }
        return true;
    }
    if (auto* login = reply->as<ProtocolLogin>(); login && !m_disableAutoReconnect && handleLoginReply(login))
        return true;
    // Whatever made it fail, the city must not stay without a line; the next try logs in first.
    if (reply->getID() == MessageId::Register && !reply->succeeded() && isOwnSignIn(reply)) retryLater();
    return YkMainLayer::onReceiveNetResponse(reply) || handleLeftOverReply(reply);
}

/// What the server did under a message that could not be read is unknown: the line is given up, and the login on the
/// next brings the whole record. A line lost so soon after its login counts as a failure, as any such line does.
void ValdruneMainLayer::onDamagedMessage(YkProtocol* message) {
    if (!signsInAgainAfter(*message)) return;
    logLine("message %d could not be read: the client signs in again to take up what the server holds",
            static_cast<int>(message->getID()));
    YkSocket::sharedSocket()->abort();
}

bool ValdruneMainLayer::signsInAgainAfter(const YkProtocol& damaged) const {
    // A sign-in that could not be read has failed, and goes the way of a failed sign-in.
    return !m_disableAutoReconnect && !isSignIn(damaged) && YkSocket::sharedSocket()->isSignedIn();
}

/// A sign-in that the scene made by itself to get its line back, rather than one that the player asked for.
bool ValdruneMainLayer::isOwnSignIn(YkProtocol* reply) const {
    if (m_disableAutoReconnect) return false;
    if (const auto* login = reply->as<ProtocolLogin>()) return login->getIsRelogin();
    return reply->getID() == MessageId::Register; // only after a re-login that found no account
}

/// The requests carried over from a lost connection go out one for each reply, once the server knows who is asking.
void ValdruneMainLayer::resendCriticalRequest(YkProtocol* reply) {
    YkSocket* socket = YkSocket::sharedSocket();
    if (reply->succeeded() && isSignIn(*reply)) {
        socket->markSignedIn();
        endRetries();
    } else if (socket->isSignedIn() && !isSignIn(*reply) && !reply->isDamaged()) {
        socket->markAnswered();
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
    } else {
        const Refusal refusal = handleRefusedLogin(*login);
        if (refusal == Refusal::TryOtherName) {
            retryNow();
        } else if (refusal == Refusal::Told) {
            endRetries(); // the box would promise a try that only the player's next request makes
        } else if (refusal == Refusal::MayPass && login->getIsRelogin()) {
            retryLater(); // a full or busy server counts as one that cannot be reached yet
        }
    }
    if (!login->getIsRelogin()) return true;
    if (login->succeeded()) renewPopups();
    updateByData();
    return false;
}

/// The record that a new sign-in brings is the server's. No popup goes on offering what the server has done meanwhile,
/// such as a level that has been built while its answer was lost, since a tap there would ask for the next one.
void ValdruneMainLayer::renewPopups() {
    std::vector<Ref<ValdrunePopupLayer>> open;
    forEachChild([&](Node* child) {
        auto* popup = dynamic_cast<ValdrunePopupLayer*>(child);
        if (popup && !popup->getIsClosing()) open.emplace_back(popup);
    });
    for (ValdrunePopupLayer* popup : open) {
        if (popup->renewAfterSignIn() == ValdrunePopupLayer::Renewal::Stays) continue;
        logLine("popup %d closes: the server's record shows its action done", popup->getTag());
        popup->onBack();
    }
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
