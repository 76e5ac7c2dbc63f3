/*
 * Shows one mail box at a time as a tabbed table that fetches further pages as the reader scrolls,
 * with unread badges on the inbox and report tabs. Taps and scrolling just send requests; the rows
 * change when the replies reach `onReceiveNetResponse`, which also renews the unread counts. The
 * shared `s_mailboxType` is set from the arriving page, not on the tap, so it keeps naming the box
 * whose rows are in the table. The tabs and the table must be built before the badges are updated
 * or a reply is handled.
 */
#include "alliance/MailListPopupLayer.h"

#include "alliance/MailDetailPopupLayer.h"
#include "alliance/MailWritePopupLayer.h"
#include "alliance/SocialUi.h"
#include "data/GameData.h"
#include "protocol/mail/ProtocolHandleBatchMail.h"
#include "protocol/mail/ProtocolQueryMailDetail.h"
#include "protocol/mail/ProtocolQueryMailList.h"
#include "protocol/mail/ProtocolRemoveMail.h"
#include "shell/widgets/CircleNumSprite.h"
#include "shell/widgets/PersonCard.h"
#include "yk/ui/YkConnectingLayer.h"
#include "yk/ui/YkMainLayer.h"

namespace {

constexpr int64_t kPagingPauseMillis = 1000;
constexpr int64_t kNewestPage = ProtocolQueryMailList::kNewestPage;

// The tabs run from the top down, and the boxes are numbered from the bottom up.

constexpr int kLastTab = static_cast<int>(MailBoxType::Saved);

// Saved gives tab 0, and each box numbered one lower sits one tab further down. `boxOf` undoes it
// with the same subtraction, so both must change together.
int tabOf(MailBoxType box) {
    return kLastTab - static_cast<int>(box);
}

MailBoxType boxOf(int tab) {
    return MailBoxType{kLastTab - tab};
}

} // namespace

// The table reads the `Mail` records each time a card is filled, so a change to a record shows
// once the cells are refreshed. It turns to the popup for further pages, and so relies on the
// popup outliving it.
class MailListTableView final : public CardTableView<Mail, PersonCard> {
public:
    explicit MailListTableView(MailListPopupLayer* popup) : CardTableView(kCardRow), m_popup(popup) {}

private:
    void fillCard(PersonCard* card, Mail* mail) override {
        card->setPicture(mail->getIsRead() ? "bg_mail_read.png" : "bg_mail_unread.png");
        card->setPerson(mail->getAddressNickname(), mail->getAddresser());
        card->setDetail(mail->getTitle());
        card->setNote(GameData::timeElapsed2Str(mail->getSentTime()));
    }

    // The tap asks for the details and opens nothing itself. The popup's reply handler shows the
    // mail once they have arrived.
    void touchChildCallback(Node*, Mail* mail) override {
        sendRequest<ProtocolQueryMailDetail>(MailListPopupLayer::s_mailboxType, mail);
    }

    void pageDown() override {
        // Scrolling can ask again and again, so a page is requested just when none is awaited and
        // more than a second has passed. After a request at 5000 ms, one at 6000 is still ignored
        // and one at 6001 goes out.
        if (m_popup->getIsQuerying() || timeSince(m_lastPagingTime) <= kPagingPauseMillis) return;
        const std::vector<Ref<Mail>> mails = getRows();
        // The last row's id marks where the next page starts. An empty table has no such row and
        // asks for the newest page.
        m_popup->queryPage(mails.empty() ? kNewestPage : mails.back()->getId());
        m_lastPagingTime = Utils::currentTimeMillis();
    }

    MailListPopupLayer* m_popup;
    int64_t m_lastPagingTime = 0;
};

MailListPopupLayer* MailListPopupLayer::create(const std::vector<Ref<Mail>>& mails, int unreadMails,
                                               int unreadReports) {
    return makeTemporary<MailListPopupLayer>(mails, unreadMails, unreadReports);
}

MailListPopupLayer::MailListPopupLayer(std::vector<Ref<Mail>> mails, int unreadMails, int unreadReports)
    : m_firstMails(std::move(mails)), m_unreadMails(unreadMails), m_unreadReports(unreadReports) {
    setTag(kTag);
}

void MailListPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::titledPanel(this, tr("mail"), 0.7f);
    addTabs(width);
    m_table = ui::table<MailListTableView>(this, {0.5f, 0.516f, 0.9f * width, 0.6075f}, {.rowsInView = 3.5f}, this);
    // The exchange leaves `m_firstMails` empty, so that the popup doesn't hold on to mails that
    // the table may drop later.
    m_table->setDataArray(std::exchange(m_firstMails, {}));
    addButtons(width);
    refreshScene();
}

void MailListPopupLayer::addTabs(float width) {
    const auto query = [this](int tab) {
        // The tab travels with the request and comes back as the page's user object, by which
        // `showPage` tells a change of tab from paging.
        social::queryForTab<ProtocolQueryMailList>(m_tabs.getTab(tab), boxOf(tab), true, kNewestPage);
    };
    // The captions must stand in the order that `tabOf` counts in, with saved at the top.
    m_tabs.addColumn(this, width, {tr("saved"), tr("report"), tr("mail")}, query, 0.147f);
    m_tabs.select(tabOf(s_mailboxType));
    m_mailBadge = social::addBadge(m_tabs.getTab(tabOf(MailBoxType::Inbox)));
    m_reportBadge = social::addBadge(m_tabs.getTab(tabOf(MailBoxType::Reports)));
}

void MailListPopupLayer::addButtons(float width) {
    const auto add = [&](const char* key, float offset, MenuCallback onTap) {
        ui::whiteButton(this, "bg_button_7.png", tr(key), {0.5f + offset * width, 0.142f}, 0.0931f, std::move(onTap));
    };
    add("write_mail", -0.3f,
        [this] { showNextPopupLayer(MailWritePopupLayer::create(nullptr), PopupMode::StepAside); });
    // The box is read at the tap, not when the button is made, so the operation goes to the box
    // shown at that moment. The same holds for removing all.
    add("read_all", 0, [] { sendRequest<ProtocolHandleBatchMail>(s_mailboxType, MailOperation::ReadAll); });
    add("remove_all", 0.3f, [] { sendRequest<ProtocolHandleBatchMail>(s_mailboxType, MailOperation::DeleteAll); });
}

void MailListPopupLayer::updateByData() {
    m_mailBadge->setNum(m_unreadMails);
    m_reportBadge->setNum(m_unreadReports);
}

void MailListPopupLayer::refreshMailNumSprite(const WithUnreadCounts& counts) {
    // Both counts are stored before the refresh, because `updateByData` draws the badges from
    // them.
    m_unreadMails = counts.getUnreadMailCount();
    m_unreadReports = counts.getUnreadReportCount();
    refreshScene();
}

void MailListPopupLayer::queryPage(int64_t lastMailId) {
    sendRequest<ProtocolQueryMailList>(s_mailboxType, true, lastMailId);
    // The connecting layer is picked up after the request is sent, as it stands for that request's
    // wait.
    if (const YkMainLayer* scene = YkMainLayer::currentMainLayer()) m_pagingWait = scene->getConnectingLayer();
}

bool MailListPopupLayer::getIsQuerying() const {
    // The reference keeps the layer valid after it has left the scene, so it can still be asked
    // whether it is running.
    return m_pagingWait && m_pagingWait->isRunning();
}

bool MailListPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    // A list reply that isn't marked as switching passes through to the end and leaves this table
    // alone.
    if (const auto* page = reply->as<ProtocolQueryMailList>(); page && page->getIsSwitching()) {
        if (page->succeeded()) showPage(*page);
        return true;
    }
    if (const auto* opened = reply->as<ProtocolQueryMailDetail>()) {
        if (!opened->succeeded()) return true;
        showNextPopupLayer(MailDetailPopupLayer::create(opened->getMail(), opened->getMailBoxType()),
                           PopupMode::StepAside);
        // Fills the visible cards again, so that a mail whose record now says it is read gets the
        // other picture.
        m_table->refreshAllCells();
        refreshMailNumSprite(*opened);
        return true;
    }
    if (const auto* batch = reply->as<ProtocolHandleBatchMail>()) {
        if (!batch->succeeded()) return true;
        // The returned array replaces all rows, which serves both reading all and removing all.
        m_table->setDataArray(batch->getMailArray());
        refreshMailNumSprite(*batch);
        return true;
    }
    // Falls through to false even when handled, because the opened mail's popup closes on the same
    // reply.
    if (const auto* removal = reply->as<ProtocolRemoveMail>(); removal && removal->succeeded()) {
        m_table->removeCellByData(removal->getMail());
        refreshMailNumSprite(*removal);
    }
    return false;
}

void MailListPopupLayer::showPage(const ProtocolQueryMailList& page) {
    s_mailboxType = page.getMailBoxType();
    const Object* tab = page.getUserObject();
    if (tab) m_tabs.select(m_tabs.indexOf(tab));

    // A page for a tab starts from nothing, while a further page is put behind the present rows:
    // 20 rows and a page of 10 make 30.
    std::vector<Ref<Mail>> mails = tab ? std::vector<Ref<Mail>>() : m_table->getRows();
    mails.insert(mails.end(), page.getMailArray().begin(), page.getMailArray().end());
    m_table->setDataArray(mails);
    m_table->stopScrolling();
    // Paging from an empty table also starts at the newest page, so it ends up at the top like a
    // change of tab.
    if (page.getMailIdStart() == kNewestPage) {
        m_table->scrollToTop();
    } else {
        m_table->setContentOffset(m_table->clampOffset({})); // the last row
    }
    refreshMailNumSprite(page);
}
