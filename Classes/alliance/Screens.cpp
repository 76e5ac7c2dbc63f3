#include "shell/Screens.h"

#include "protocol/mail/MailBlocks.h"
#include "shell/NotYetBuilt.h"

namespace screens {

ValdrunePopupLayer* createAlliance(Alliance* /*alliance*/) {
    return notYetBuilt();
}

ValdrunePopupLayer* createNoAlliance(const std::vector<Ref<Alliance>>& /*offered*/) {
    return notYetBuilt();
}

ValdrunePopupLayer* createMailList(const std::vector<Ref<Mail>>& /*mails*/, int /*unreadMails*/,
                                   int /*unreadReports*/) {
    return notYetBuilt();
}

MailBoxType getMailboxType() {
    return MailBoxType::Inbox;
}

ValdrunePopupLayer* createMailWrite(Player* /*recipient*/) {
    return notYetBuilt();
}

ValdrunePopupLayer* createContacts(const std::vector<Ref<Player>>& /*friends*/) {
    return notYetBuilt();
}

ChatStrip* createChatStrip(const Rect& bounds, Node* parent) {
    return notYetBuilt(bounds, parent);
}

} // namespace screens
