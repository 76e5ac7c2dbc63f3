#pragma once
/// The mailboxes, and the blocks that the mail messages share.

#include "data/Arithmetic.h"
#include "data/social/Mail.h"
#include "protocol/Blocks.h"

#include <functional>

enum class MailBoxType : int { Inbox = 0, Reports = 1, Saved = 2 };

/// A reply that opens with how much is still unread. The sum goes to the player's mail badge.
class WithUnreadCounts {
public:
    int getUnreadMailCount() const { return m_unreadMails; }
    int getUnreadReportCount() const { return m_unreadReports; }

protected:
    /// Reads the counts, then what follows them. The badge takes the sum only from a reply that was read whole.
    void readUnreadCounts(YkSocketBuffer* reply, const std::function<void()>& readRest = {}) {
        reply->readInto(m_unreadMails);
        reply->readInto(m_unreadReports);
        if (readRest) readRest();
        if (!reply->isBad()) ownPlayer()->setUnReadMailCount(saturatedInt(int64_t{m_unreadMails} + m_unreadReports));
    }

private:
    int m_unreadMails = 0;
    int m_unreadReports = 0;
};

inline std::vector<Ref<Mail>> readMailTitles(YkSocketBuffer* reply) {
    std::vector<Ref<Mail>> mails;
    reply->readList([&] {
        const Ref<Mail> mail = Mail::createFromUsage(MailUsage{reply->readInt()});
        mail->decodeTitle(reply);
        if (!reply->isBad()) mails.push_back(mail);
    });
    return mails;
}
