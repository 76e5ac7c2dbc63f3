/*
 * Asks for one page of a mail box, starting from a mail id, and keeps the titles that come back.
 * The box and the start id go out in that order, and the reply fills both the unread counts and
 * the list.
 */
#pragma once

#include "data/social/Mail.h"
#include "protocol/Blocks.h"
#include "protocol/WithUserObject.h"
#include "protocol/mail/MailBlocks.h"

/// Reads one page of a mailbox.
class ProtocolQueryMailList final : public YkProtocolResponse, public WithUnreadCounts, public WithUserObject {
public:
    ProtocolQueryMailList(MailBoxType box, bool isSwitching, int64_t mailIdStart)
        : YkProtocolResponse(MessageId::QueryMailList), m_box(box), m_isSwitching(isSwitching),
          m_mailIdStart(mailIdStart) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeInt(static_cast<int>(m_box));
        request->writeLongLong(m_mailIdStart);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // The lambda captures `reply` by reference, so it may run only before this method returns.
        readUnreadCounts(reply, [&] { m_mails = readMailTitles(reply); });
    }

    MailBoxType getMailBoxType() const { return m_box; }
    /// Whether an open mailbox asked, to change its tab. Not sent.
    bool getIsSwitching() const { return m_isSwitching; }
    /// The last mail already listed, or `kNewestPage`.
    int64_t getMailIdStart() const { return m_mailIdStart; }
    // Empty until a reply has been decoded. The reference lives no longer than this request.
    const std::vector<Ref<Mail>>& getMailArray() const { return m_mails; }

    // Sent as the start id when no mail is listed yet.
    static constexpr int64_t kNewestPage = -1;

private:
    MailBoxType m_box;
    bool m_isSwitching;
    int64_t m_mailIdStart;
    std::vector<Ref<Mail>> m_mails;
};
