#pragma once

#include "data/settings/AccountCache.h"
#include "protocol/binding/BindingBlocks.h"

#include <optional>
#include <string>
#include <utility>

/// A binding or an unbinding renames the account on the server, and only its answer tells the client. From the moment
/// one is sent until its answer has come whole, the server may have renamed the account or not: a time-out, a cut
/// reply or a lost line leave the client signing in with a name that may be gone. Even a whole answer may have been
/// another request's. What is known of the change is kept here, in memory only (it may hold a password), for the login
/// that is refused for want of the name it tried.
class UnconfirmedRename {
public:
    /// What a login refused for want of its name learns from an unconfirmed change.
    enum class Outcome {
        Unrelated,        ///< none was pending under that name
        OtherNameTakenUp, ///< the saved account now has the change's other name and password, for the next login
        NameUnknown,      ///< the address was taken off, and only the server knows the name that the account has now
    };

    /// When the request goes out. `newName` and `password` are empty for an unbinding, whose new name only the answer
    /// carries.
    void asked(std::string newName, std::string password) {
        if (m_isAsked) return;
        const Account* account = AccountCache::getInstance()->getCurrentAccount();
        if (!account || account->getUsername() == newName) return;
        m_former = {account->getUsername(), {}, account->getPassword()};
        m_earlier = std::exchange(s_pending, Change{account->getUsername(), std::move(newName), std::move(password)});
        m_isAsked = true;
    }
    /// When the reply has been read: a refusal whose reason arrived changed nothing, and so answers the request; one
    /// cut before its reason may have renamed the account, and leaves it unconfirmed.
    void read(const YkProtocol& reply) {
        if (reply.succeeded() || reply.getResponseBuffer()->isBad() || !std::exchange(m_isAsked, false)) return;
        s_pending = std::move(m_earlier); // a change still unconfirmed from before stands
    }
    /// When a success has come with all its fields and the saved account has taken the new name. The former name and
    /// password stay the way back until a login under the new name has been accepted.
    void renamed(const std::string& newName) {
        if (!std::exchange(m_isAsked, false)) return;
        s_pending = Change{newName, m_former.formerName, m_former.password};
    }

    /// A login under this name was accepted, so the pending change made under it has come out as the saved account has
    /// it.
    static void nameAccepted(const std::string& userName) {
        if (s_pending && s_pending->formerName == userName) s_pending.reset();
    }
    /// A login was refused for want of an account of this name. Takes up the pending change made under it, once.
    static Outcome takeUp(const std::string& refusedName) {
        if (!s_pending || s_pending->formerName != refusedName) return Outcome::Unrelated;
        const Change change = *std::exchange(s_pending, std::nullopt);
        if (change.newName.empty()) return Outcome::NameUnknown;
        changeSavedAccount([&](Account& account) {
            account.setUsername(change.newName);
            account.setPassword(change.password);
        });
        return Outcome::OtherNameTakenUp;
    }

private:
    /// `formerName` is the name that the saved account had when the change was made; a login refused under it takes up
    /// `newName` and `password`.
    struct Change {
        std::string formerName, newName, password;
    };
    static inline std::optional<Change> s_pending;

    std::optional<Change> m_earlier;
    Change m_former;
    bool m_isAsked = false;
};
