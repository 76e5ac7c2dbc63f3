/*
 * Sends a mailbox and what to do with it, then reads the unread counts and the titles of the mails
 * that the box now holds.
 */
#pragma once

#include "data/social/Mail.h"
#include "protocol/Blocks.h"
#include "protocol/mail/MailBlocks.h"

// The numbers are sent as they stand, so they must stay the same as the server's.
enum class MailOperation : int { DeleteAll = 0, ReadAll = 1 };

/// Deletes a whole mailbox or marks it as read.
class ProtocolHandleBatchMail final : public YkProtocolResponse, public WithUnreadCounts {
public:
    ProtocolHandleBatchMail(MailBoxType box, MailOperation operation)
        : YkProtocolResponse(MessageId::HandleBatchMail), m_box(box), m_operation(operation) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeInt(static_cast<int>(m_box));
        request->writeInt(static_cast<int>(m_operation));
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // The titles are read inside the call, so the badge changes after the whole reply has been
        // read, and not at all if it is bad.
        readUnreadCounts(reply, [&] { m_mails = readMailTitles(reply); });
    }

    MailOperation getOperation() const { return m_operation; }
    /// The mailbox afterwards.
    const std::vector<Ref<Mail>>& getMailArray() const { return m_mails; }

private:
    MailBoxType m_box;
    MailOperation m_operation;
    std::vector<Ref<Mail>> m_mails;
};
