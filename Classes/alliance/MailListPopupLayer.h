#pragma once

#include "protocol/mail/MailBlocks.h"
#include "shell/ValdrunePopupLayer.h"
#include "shell/widgets/TabGroup.h"

class CircleNumSprite;
class MailListTableView;
class ProtocolQueryMailList;
class YkConnectingLayer;

/// The mailbox: the inbox, the reports or the saved mails, fetched a page at a time.
class MailListPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 1400000;

    /// The box that was shown last, in which the mailbox opens again.
    static inline MailBoxType s_mailboxType = MailBoxType::Inbox;

    static MailListPopupLayer* create(const std::vector<Ref<Mail>>& mails, int unreadMails, int unreadReports);
    MailListPopupLayer(std::vector<Ref<Mail>> mails, int unreadMails, int unreadReports);

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByData() override;
    std::string getHelpFileName() const override { return "mail_list.hlp"; }

    /// Asks for the mails after that one.
    void queryPage(int64_t lastMailId);
    /// Whether a page is awaited. However the wait ends, the connecting layer goes with it.
    bool getIsQuerying() const;

private:
    void addTabs(float width);
    void addButtons(float width);
    void showPage(const ProtocolQueryMailList& page);
    void refreshMailNumSprite(const WithUnreadCounts& counts);

    std::vector<Ref<Mail>> m_firstMails;
    int m_unreadMails;
    int m_unreadReports;
    Ref<YkConnectingLayer> m_pagingWait;

    TabGroup m_tabs;
    CircleNumSprite* m_mailBadge = nullptr;
    CircleNumSprite* m_reportBadge = nullptr;
    MailListTableView* m_table = nullptr;
};
