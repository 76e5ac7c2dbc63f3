/*
 * Implements the functions of shell/Screens.h by forwarding to the popups of this directory.
 * Callers get base types such as ValdrunePopupLayer and ChatStrip, so they need not include the
 * concrete classes, and a popup can be replaced here without touching them.
 */
#include "shell/Screens.h"

#include "alliance/AlliancePopupLayer.h"
#include "alliance/ContactPopupLayer.h"
#include "alliance/MailListPopupLayer.h"
#include "alliance/MailWritePopupLayer.h"
#include "alliance/NoAlliancePopupLayer.h"
#include "alliance/ValdruneChatSprite.h"

namespace screens {

ValdrunePopupLayer* createAlliance(Alliance* alliance) {
    return AlliancePopupLayer::create(alliance);
}

ValdrunePopupLayer* createNoAlliance(const std::vector<Ref<Alliance>>& offered) {
    return NoAlliancePopupLayer::create(offered);
}

ValdrunePopupLayer* createMailList(const std::vector<Ref<Mail>>& mails, int unreadMails, int unreadReports) {
    return MailListPopupLayer::create(mails, unreadMails, unreadReports);
}

// The type is a static member of the list, so it can be read while no mail list is open.
MailBoxType getMailboxType() {
    return MailListPopupLayer::s_mailboxType;
}

ValdrunePopupLayer* createMailWrite(Player* recipient) {
    return MailWritePopupLayer::create(recipient);
}

ValdrunePopupLayer* createContacts(const std::vector<Ref<Player>>& friends) {
    return ContactPopupLayer::create(false, friends);
}

ChatStrip* createChatStrip(const Rect& bounds, Node* parent) {
    return ValdruneChatSprite::create(bounds, parent);
}

} // namespace screens
