// Chat, contacts, mail and the alliance.

#include "protocol/alliance/ProtocolAllianceAcceptMember.h"
#include "protocol/alliance/ProtocolAllianceChangeDescription.h"
#include "protocol/alliance/ProtocolAllianceChangeName.h"
#include "protocol/alliance/ProtocolAllianceChangePortrait.h"
#include "protocol/alliance/ProtocolAllianceChangeRecruitType.h"
#include "protocol/alliance/ProtocolAllianceChangeTitle.h"
#include "protocol/alliance/ProtocolAllianceClaimGift.h"
#include "protocol/alliance/ProtocolAllianceCreate.h"
#include "protocol/alliance/ProtocolAllianceExpel.h"
#include "protocol/alliance/ProtocolAllianceInvite.h"
#include "protocol/alliance/ProtocolAllianceJoin.h"
#include "protocol/alliance/ProtocolAllianceQueryApplication.h"
#include "protocol/alliance/ProtocolAllianceQueryGift.h"
#include "protocol/alliance/ProtocolAllianceQueryMember.h"
#include "protocol/alliance/ProtocolAllianceQueryShop.h"
#include "protocol/alliance/ProtocolAllianceQueryWar.h"
#include "protocol/alliance/ProtocolAllianceQuit.h"
#include "protocol/alliance/ProtocolAllianceSearch.h"
#include "protocol/alliance/ProtocolAllianceUnlockRallySlot.h"
#include "protocol/alliance/ProtocolReinforcementQuery.h"
#include "protocol/alliance/ProtocolReinforcementQueryAlliance.h"
#include "protocol/chat/ProtocolQueryChat.h"
#include "protocol/chat/ProtocolSelectChatChannel.h"
#include "protocol/chat/ProtocolSendChat.h"
#include "protocol/contacts/ProtocolAddContact.h"
#include "protocol/contacts/ProtocolDeleteContact.h"
#include "protocol/contacts/ProtocolQueryContact.h"
#include "protocol/mail/ProtocolClaimMailReward.h"
#include "protocol/mail/ProtocolForwardMail.h"
#include "protocol/mail/ProtocolHandleBatchMail.h"
#include "protocol/mail/ProtocolQueryMailDetail.h"
#include "protocol/mail/ProtocolQueryMailList.h"
#include "protocol/mail/ProtocolRemoveMail.h"
#include "protocol/mail/ProtocolSaveMail.h"
#include "protocol/mail/ProtocolSendMail.h"
#include "support/messages/Samples.h"

namespace sample {
namespace {

// Makes a new player with id 66, the one the model lists under "blocked66". The rows call it
// inside MAKE, so each run gets its own object.
Player* blockedPlayer() {
    Player* player = makeTemporary<Player>();
    player->setID(66);
    return player;
}

void addChatMessages(Table& table) {
    // One line comes from the blocked player 66 and one from player 8, so that a message which
    // filters blocked senders gives a different count from one which does not.
    const Wire lines = fields({2, chatLine(66, "spam"), chatLine(8, "hello")});

    // The failure's tail {3} is the level that the getter must return; after a success it stays 0.
    // The hasChatted mark is expected for the success alone.
    table.request(40101, MAKE(ProtocolSendChat, "hello"), {0, "hello"})
        .telling(GETTERS(ProtocolSendChat, m.getChatStrongholdLevelMin()))
        .succeeds({}, "hasChatted=1", "0")
        .fails(20025, {3}, "", "3");
    // Both lines count here, that of player 66 included: "3 2" is channel 3 with two lines.
    table.request(40102, MAKE(ProtocolSelectChatChannel, 2), {2})
        .telling(GETTERS(ProtocolSelectChatChannel, m.getChatChannelId(), m.getChatArray()))
        .succeeds({3, lines}, "", "3 2");
    // The same two lines shrink to one, because the line from player 66 is left out. That is why
    // at(0) must be "hello" although "spam" comes first in the bytes.
    table.request(40103, MAKE(ProtocolQueryChat, true, false), {1})
        .telling(GETTERS(ProtocolQueryChat, m.getNeedSelectChannel(), m.getChannelId(), m.getChatArray(),
                         m.getChatArray().at(0)->getText()))
        .succeeds({1, 3, lines}, "", "1 3 1 hello");
    // The flag decides the effect. Adding player 66 with true lifts the block, while adding player
    // 8 with false, in the next row, sets one. An id may have several rows, so a row cannot be
    // looked up by id alone.
    table.request(40151, MAKE(ProtocolAddContact, blockedPlayer(), true), {i64(66), 1}).succeeds({}, "blocked66=gone");
    table.request(40151, MAKE(ProtocolAddContact, given().other, false), {i64(8), 0}).succeeds({}, "blocked8=1");
    // Deleting with false takes 66 off the blocked list. With true, in the next row, the block
    // must stay, so no change is expected.
    table.request(40152, MAKE(ProtocolDeleteContact, blockedPlayer(), false), {i64(66), 0})
        .succeeds({}, "blocked66=gone");
    table.request(40152, MAKE(ProtocolDeleteContact, blockedPlayer(), true), {i64(66), 1}).succeeds();
    // The second constructor argument, 2, does not appear in the request, which holds just the
    // flag.
    table.request(40153, MAKE(ProtocolQueryContact, true, 2), {1})
        .telling(GETTERS(ProtocolQueryContact, m.getContactArray()))
        .succeeds({2, contact(8, "Bo"), contact(9, "Cy")}, "", "2");
}

void addMailMessages(Table& table) {
    // Two mails. Each starts with its usage and id, 0 and 52, then 12 and 53. Next comes a 1 with
    // the sender's summary, or a 0 with no summary, as in the second mail.
    const Wire mails =
        fields({2, 0, i64(52), 1, summary(8, "Bo"), "Hi", i64(0), 0, 0, 12, i64(53), 0, "", i64(0), 1, 1});

    // The reply's 2 and 3 are the unread mails and reports, and the model shows their sum,
    // unread=5. The 12 is the usage of the second mail, which proves that the first one, with its
    // optional sender, was read to its exact end.
    table.request(40201, MAKE(ProtocolQueryMailList, MailBoxType::Reports, false, -1), {1, i64(-1)})
        .telling(GETTERS(ProtocolQueryMailList, m.getUnreadMailCount(), m.getUnreadReportCount(),
                         m.getMailArray().at(1)->getUsage()))
        .succeeds({2, 3, mails}, "unread=5", "2 3 12");
    // The box goes out as a number, 2 for Saved and 1 for Reports, followed by the mail's id. The
    // reply repeats id 51, and the text lands in the given mail, which also becomes read.
    table.request(40202, MAKE(ProtocolQueryMailDetail, MailBoxType::Saved, given().mail), {2, i64(51)})
        .succeeds({2, 3, i64(51), 0, "Hi", "Text", i64(0), 0, 0}, "unread=5 mailText=Text mailRead=1");
    table.request(40203, MAKE(ProtocolSendMail, given().other, "Hi", "Text"), {i64(8), "Hi", "Text"}).succeeds();
    // Without a recipient the id goes out as -1, and an empty subject is still sent as a string.
    table.request(40203, MAKE(ProtocolSendMail, nullptr, "", "Text"), {i64(-1), "", "Text"}).succeeds();
    // The constructor takes the mail before the box, but the bytes hold the box first, as for the
    // other mail requests with a box.
    table.request(40204, MAKE(ProtocolRemoveMail, given().mail, MailBoxType::Saved), {2, i64(51)})
        .succeeds({2, 3}, "unread=5");
    table.request(40205, MAKE(ProtocolSaveMail, given().mail, MailBoxType::Reports), {1, i64(51)}).succeeds();
    table
        .request(40206, MAKE(ProtocolForwardMail, MailBoxType::Reports, given().mail, given().other, "Look"),
                 {1, i64(51), i64(8), "Look"})
        .succeeds();
    // ReadAll is sent as 1 after the box. The reply has the same layout as the list query: two
    // unread counts, then the mails.
    table.request(40207, MAKE(ProtocolHandleBatchMail, MailBoxType::Saved, MailOperation::ReadAll), {2, 1})
        .telling(GETTERS(ProtocolHandleBatchMail, m.getMailArray()))
        .succeeds({2, 3, mails}, "unread=5", "2");
    table.request(40208, MAKE(ProtocolClaimMailReward, given().mail), {i64(51)}).succeeds({goldNotices(8)}, "gold=8");
}

void addMembershipMessages(Table& table) {
    // Name, status and members together. In the rows below the header accounts for
    // allianceName=Hawks, the status for affairs=6 and the members for the new chancellors.
    const Wire whole = fields({allianceHeader("Hawks"), allianceStatus(), allianceMembers(8)});

    // The new alliance is reached through the getter. The given alliance is a different record, so
    // its name is not among the changes.
    table.request(40301, MAKE(ProtocolAllianceCreate, "Hawks", 2), {"Hawks", 2})
        .telling(GETTERS(ProtocolAllianceCreate, m.getAlliance()->getName()))
        .succeeds({i64(12), gold(7), whole}, "allianceId=12 gold=7 affairs=6", "Hawks");
    // Both answers are successes. The first value says whether an alliance follows: 1 with an
    // entry gives "some", 0 alone gives "none".
    table.request(40302, MAKE(ProtocolAllianceSearch, 12), {i64(12)})
        .telling(GETTERS(ProtocolAllianceSearch, m.getAlliance()))
        .succeeds({1, allianceListEntry()}, "", "some")
        .succeeds({0}, "", "none");
    // The 0 reply is a success that brings no alliance, so the player's allianceId must stay as it
    // was.
    table.request(40303, MAKE(ProtocolAllianceJoin, 12), {i64(12)})
        .telling(GETTERS(ProtocolAllianceJoin, m.getAlliance()))
        .succeeds({1, i64(12), 1, "Larks", "", 3, 1, i64(0), 0, i64(0), allianceStatus(), allianceMembers(8)},
                  "allianceId=12 affairs=6", "some")
        .succeeds({0}, "", "none");
    // The reply is written into the given alliance: its chancellors go from 7 and 9 to 7 and 8.
    table.request(40304, MAKE(ProtocolAllianceQueryMember, given().alliance, false))
        .succeeds({1, whole}, "allianceName=Hawks affairs=6 chancellors=7,8");
    // With no alliance to fill, the message makes its own and the given one keeps its name. A
    // reply that starts with 0 brings a list of alliances instead, here two, and leaves the model
    // alone.
    table.request(40304, MAKE(ProtocolAllianceQueryMember, nullptr, false))
        .telling(GETTERS(ProtocolAllianceQueryMember, m.getAlliance(), m.getAllianceArray()))
        .succeeds({1, whole}, "affairs=6", "some 0")
        .succeeds({0, 2, allianceListEntry(), allianceListEntry()}, "", "none 2");
    // The flag shapes the reply as well: with 1 the header comes before the status, with 0 the
    // status comes alone, so the name does not change.
    table.request(40305, MAKE(ProtocolAllianceAcceptMember, given().alliance, given().other, true), {i64(8), 1})
        .succeeds({allianceHeader("Hawks"), allianceStatus()}, "allianceName=Hawks affairs=6");
    table.request(40305, MAKE(ProtocolAllianceAcceptMember, given().alliance, given().other, false), {i64(8), 0})
        .succeeds({allianceStatus()}, "affairs=6");
    // Titles go out as 0 for Member, 1 for Leader and 2 for Chancellor. The replies are empty, so
    // the message itself has to update the alliance. Here 9 drops out of 7 and 9.
    table
        .request(
            40311,
            MAKE(ProtocolAllianceChangeTitle, given().alliance, given().alliance->getMember(9), AllianceTitle::Member),
            {i64(9), 0})
        .succeeds({}, "chancellors=7");
    table
        .request(40311, MAKE(ProtocolAllianceChangeTitle, given().alliance, given().other, AllianceTitle::Leader),
                 {i64(8), 1})
        .succeeds({}, "leader=8 chancellors=9,8");
    // Player 7 is a chancellor already. The id is taken out and put back at the end, so 7,9
    // becomes 9,7 with no duplicate.
    table
        .request(40311, MAKE(ProtocolAllianceChangeTitle, given().alliance, given().self, AllianceTitle::Chancellor),
                 {i64(7), 2})
        .succeeds({}, "chancellors=9,7");
    // An empty changes string is a check too: the model must be the same after this reply as
    // before it.
    table.request(40312, MAKE(ProtocolAllianceQuit)).succeeds();
    table.request(40313, MAKE(ProtocolAllianceExpel, given().other), {i64(8)}).succeeds();
    table.request(40315, MAKE(ProtocolAllianceQueryApplication, given().alliance))
        .succeeds({allianceStatus(), 1, contact(10, "Di")}, "affairs=6 applicants=1");
    table.request(40318, MAKE(ProtocolAllianceInvite, given().other), {i64(8)}).succeeds();
}

void addAlliancePageMessages(Table& table) {
    table.request(40306, MAKE(ProtocolAllianceQueryShop, given().alliance))
        .succeeds({allianceHeader("Hawks"), allianceStatus(), gold(7)}, "allianceName=Hawks affairs=6 gold=7");
    // The failures have empty tails, yet they change the gift: 20019 leaves it as a successful
    // claim does, 1/9000, while 20011 resets it to 0/0. The message must derive both from the
    // reason alone.
    table.request(40307, MAKE(ProtocolAllianceClaimGift, given().alliance, given().gift), {41})
        .telling(GETTERS(ProtocolAllianceClaimGift, m.getRewardArray(), m.getNoticeGroup()->getNoticeArray()))
        .succeeds({allianceStatus(), 2, i64(30), rewards(), goldNotices(8)},
                  "gift=1/9000 affairs=6 giftLevel=2 giftExp=30 gold=8", "1 1")
        .fails(20019, {}, "gift=1/9000")
        .fails(20011, {}, "gift=0/0");
    // The reply carries just the gold. The new name comes from the message's own argument, as do
    // the portrait, recruiting rule and description in the rows below.
    table.request(40308, MAKE(ProtocolAllianceChangeName, given().alliance, "Hawks"), {"Hawks"})
        .succeeds({gold(7)}, "gold=7 allianceName=Hawks");
    table.request(40309, MAKE(ProtocolAllianceChangePortrait, given().alliance, 3), {3})
        .succeeds({gold(7)}, "gold=7 alliancePortrait=3");
    // Application is sent as 1 and the level as a 64-bit 800; the last argument is not sent.
    table
        .request(40310, MAKE(ProtocolAllianceChangeRecruitType, given().alliance, RecruitType::Application, 800, false),
                 {1, i64(800)})
        .succeeds({}, "recruiting=1/800");
    table.request(40314, MAKE(ProtocolAllianceQueryGift, given().alliance))
        .succeeds({allianceStatus(), 2, i64(30), 1, 42, "Bo", 1, 1, i64(9000), 0},
                  "affairs=6 giftLevel=2 giftExp=30 gifts=1");
    table.request(40316, MAKE(ProtocolAllianceChangeDescription, given().alliance, "Screech"), {"Screech"})
        .succeeds({}, "description=Screech");
    table.request(40317, MAKE(ProtocolAllianceQueryWar, given().alliance))
        .succeeds({allianceStatus(), 1, 1, campedArmy(), 0, 1, campedArmy()}, "affairs=6 rallies=3");
    // Two blocks, each with its own count: two entries for Bo with amounts 0 and 4, then one for
    // Cy with 6. That makes three entries, but the getter must give 2.
    table.request(40319, MAKE(ProtocolReinforcementQuery))
        .telling(GETTERS(ProtocolReinforcementQuery, m.getReinforcementUnitArray()))
        .succeeds({2, 2, i64(8), "Bo", 201, 0, i64(8), "Bo", 301, 4, 1, i64(9), "Cy", 201, 6}, "", "2");
    table.request(40320, MAKE(ProtocolReinforcementQueryAlliance, given().other), {i64(8)})
        .telling(GETTERS(ProtocolReinforcementQueryAlliance, m.getAmount(), m.getCapacity()))
        .succeeds({10, 90}, "", "10 90");
    // The army goes out as 1, 3, 4, then come the slot index 2 and the flag. The reason decides
    // how the tail is read: 20019 brings the slot without an item, 20013 an item and its count
    // without a slot.
    table.request(40321, MAKE(ProtocolAllianceUnlockRallySlot, given().army, 2, given().slot, true), {1, 3, 4, 2, 1})
        .succeeds({3000, 1, 1, "", i64(-1), 0}, "item3000=1 slot=1")
        .fails(20019, {1, "", i64(-1), 0}, "slot=1")
        .fails(20013, {3000, 0}, "item3000=0");
}

} // namespace

void addSocialRows(Table& table) {
    addChatMessages(table);
    addMailMessages(table);
    addMembershipMessages(table);
    addAlliancePageMessages(table);
}

} // namespace sample
