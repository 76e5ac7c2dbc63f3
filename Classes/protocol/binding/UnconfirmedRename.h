#pragma once

#include "data/settings/AccountCache.h"
#include "protocol/binding/BindingBlocks.h"

#include <optional>
#include <string>
#include <utility>

/// A binding or an unbinding renames the account on the server, and only its answer tells the client. From the moment
/// one is sent until its answer has come whole, the server may have renamed the account or not: a time-out, a cut
/// reply or a lost line leave the client signing in with a name that may be gone. What is known of the change is kept
/// here, in memory only (it may hold a password), for the login that is refused for want of the former name.
class UnconfirmedRename {
public:
    /// What a login refused for want of the former name learns from an unconfirmed change.
    enum class Outcome {
        Unrelated,      ///< none was pending under that name
        AddressTakenUp, ///< the saved account now has the address and password of the binding; the next login uses them
        NameUnknown,    ///< the address was taken off, and only the server knows the name that the account has now
    };

    /// When the request goes out. `newName` and `password` are empty for an unbinding, whose new name only the answer
    /// carries.
    void asked(std::string newName, std::string password) {
        if (m_isAsked) return;
        const Account* account = AccountCache::getInstance()->getCurrentAccount();
        if (!account || account->getUsername() == newName) return;
        m_earlier = std::exchange(s_pending, Change{account->getUsername(), std::move(newName), std::move(password)});
        m_isAsked = true;
    }
    /// When the reply has been read: a refusal whose reason arrived changed nothing, and so answers the request; one
    /// cut before its reason may have renamed the account, and leaves it unconfirmed.
    void read(const YkProtocol& reply) {
        if (!reply.succeeded() && !reply.getResponseBuffer()->isBad()) answered(false);
    }
    /// When the answer has come with its result and, for a failure, its reason. A success has told the new name; a
    /// failure changed nothing, so a change still unconfirmed from before stands.
    void answered(bool renamed) {
        if (!std::exchange(m_isAsked, false)) return;
        s_pending = renamed ? std::nullopt : std::move(m_earlier);
    }

    /// A login under the former name was accepted, so the pending change was not made.
    static void formerNameAccepted(const std::string& userName) {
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
        return Outcome::AddressTakenUp;
    }

private:
    struct Change {
        std::string formerName, newName, password;
    };
    static inline std::optional<Change> s_pending;

    std::optional<Change> m_earlier;
    bool m_isAsked = false;
};
