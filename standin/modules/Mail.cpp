/// The three mailboxes, and writing to other players.

#include "standin/core/Clock.h"
#include "standin/core/Control.h"
#include "standin/core/Text.h"
#include "standin/modules/Modules.h"
#include "standin/rules/Membership.h"
#include "standin/rules/Players.h"
#include "standin/rules/Post.h"
#include "standin/rules/Records.h"

#include <algorithm>

namespace standin {
namespace {

// At most this many mails go into one reply; a client gets older ones by asking again with the id
// of the last mail it received.
constexpr std::size_t kPageSize = 10;
// Requests send these as plain numbers, 0 and 1, so their order must stay. handleBox refuses any
// other number.
enum Batch { DeleteAll, MarkAllRead };

/// How requests name a mail. Ids are unique across the boxes, so a mail that was just saved is still found.
struct MailReference {
    std::int64_t id = kNone;
};

// The box comes first in the request and has to be read to reach the id, but the lookup doesn't
// use it.
void read(Reader& in, MailReference& mail) {
    in.i32(); // its box
    mail.id = in.i64();
}

// The pointer leads into player.mails, so don't use it once mails have been added or erased.
Mail* findMail(Player& player, std::int64_t id) {
    const auto found = std::ranges::find(player.mails, id, &Mail::id);
    return found == player.mails.end() ? nullptr : &*found;
}

// The answer decides two things: whether openMail writes a claimed flag and rewards, and whether a
// mail can be kept from deletion by an open claim.
bool carriesRewards(Usage usage) {
    static constexpr int kUsages[] = {1, 45, 48, 49, 50, 52, 53};
    return std::ranges::count(kUsages, static_cast<int>(usage)) > 0;
}

bool awaitsClaim(const Mail& mail) {
    return carriesRewards(mail.usage) && !mail.claimed;
}

// The badge is brought up to date first. Saved mails have no count of their own here.
void writeUnread(Writer& out, Player& player) {
    updateMailBadge(player);
    out.i32(unreadIn(player, Mailbox::Inbox)).i32(unreadIn(player, Mailbox::Reports));
}

// The flag tells the reader whether a sender block follows. Without a known sender the title comes
// right after it.
Writer& writeHead(Writer& out, const Mail& mail) {
    const Player* sender = findPlayer(mail.senderId);
    out.i64(mail.id).flag(sender != nullptr);
    if (sender) writeBasic(out, *sender);
    return out.str(mail.title);
}

/// Ids rise with time, so the page after a mail is found even when that mail is gone.
void listMails(Call& call, Player& player, int box, std::int64_t after) {
    // Takes the first matches in list order, so paging relies on player.mails running from newest
    // to oldest. With ids 30, 20 and 10, a request after 20 yields just 10.
    std::vector<const Mail*> page;
    for (const Mail& mail : player.mails)
        if (mail.box == Mailbox{box} && (after == kNone || mail.id < after) && page.size() < kPageSize)
            page.push_back(&mail);
    writeUnread(call.out, player);
    call.out.count(page.size());
    // Sends each mail's age instead of the time it was sent.
    for (const Mail* mail : page)
        writeHead(call.out.i32(mail->usage), *mail).i64(now() - mail->sentAt).flag(mail->read).i32(mail->param);
}

void openMail(Call& call, Player& player, MailReference reference) {
    Mail* mail = findMail(player, reference.id);
    if (!mail) return call.fail(Reason::NotFound);
    // Must come before writeUnread, or the counts would still include this mail.
    mail->read = true;
    writeUnread(call.out, player);
    writeHead(call.out, *mail).str(mail->content).i64(now() - mail->sentAt).flag(mail->shared).i32(mail->box);
    if (carriesRewards(mail->usage)) writeRewards(call.out.flag(mail->claimed), mail->rewards);
    // The report is kept as hex text. If it can't be decoded, nothing is appended.
    call.out.raw(fromHex(mail->report).value_or(""));
}

bool hasBlocked(const Player& reader, const Player& sender) {
    return std::ranges::count(reader.blocked, sender.id) > 0;
}

// `limit` is the name of a setting in the game table. A text of exactly that length still fits.
bool fits(const std::string& text, std::string_view limit) {
    return characterCount(text) <= tables::game().number(limit);
}

/// Without a recipient it goes to the whole alliance.
void sendMail(Call& call, Player& player, PlayerId recipientId, const std::string& title, const std::string& content) {
    // An unknown id that isn't kNone finds neither recipient nor alliance and fails, so a mistaken
    // id never turns into a mail to everybody.
    Player* recipient = findPlayer(recipientId);
    const Alliance* alliance = recipientId == kNone ? allianceOf(player) : nullptr;
    if (!recipient && !alliance) return call.fail(Reason::NotFound);
    if (recipient && hasBlocked(*recipient, player)) return call.fail(Reason::NoRight);
    if (!fits(title, "mail_title_length_max") || !fits(content, "mail_content_length_max"))
        return call.fail(Reason::Limit);
    // A single recipient's block has already failed the call above; in an alliance, members who
    // blocked the sender are skipped without notice.
    for (Player* reader : alliance ? membersOf(*alliance) : std::vector{recipient})
        if (!hasBlocked(*reader, player)) deliver(*reader, {Usage::Letter, player.id, title, content});
}

void removeMail(Call& call, Player& player, MailReference reference) {
    const Mail* mail = findMail(player, reference.id);
    if (!mail) return call.fail(Reason::NotFound);
    if (awaitsClaim(*mail)) return call.fail(Reason::WrongState);
    // `mail` must not be used after this, as the list has changed.
    std::erase_if(player.mails, [&](const Mail& other) { return other.id == reference.id; });
    writeUnread(call.out, player);
}

void saveMail(Call& call, Player& player, MailReference reference) {
    Mail* mail = findMail(player, reference.id);
    if (!mail) return call.fail(Reason::NotFound);
    // Saving a mail that is already saved succeeds even when the box is full. With a maximum of 3,
    // the third mail still goes in and the fourth is refused.
    if (mail->box != Mailbox::Saved
        && std::ranges::count(player.mails, Mailbox::Saved, &Mail::box) >= tables::game().number("mail_saved_max"))
        return call.fail(Reason::Limit);
    // The mail may be leaving a box whose unread mails are counted, hence the badge update that
    // follows.
    mail->box = Mailbox::Saved;
    updateMailBadge(player);
}

/// A reward cannot be claimed from the copy.
void forwardMail(Call& call, Player& player, MailReference reference, PlayerId recipientId, const std::string& title) {
    const Mail* mail = findMail(player, reference.id);
    Player* recipient = findPlayer(recipientId);
    if (!mail || !recipient) return call.fail(Reason::NotFound);
    if (hasBlocked(*recipient, player)) return call.fail(Reason::NoRight);
    if (!fits(title, "mail_title_length_max")) return call.fail(Reason::Limit);
    // Working on a copy leaves the player's own mail, with its read and claimed marks, as it was.
    Mail copy = *mail;
    copy.senderId = player.id;
    copy.read = false;
    copy.claimed = true;
    // An invitation's title is the alliance's id.
    if (copy.usage != Usage::Invitation) copy.title = title;
    deliver(*recipient, copy);
}

void handleBox(Call& call, Player& player, int box, int operation) {
    if (operation != DeleteAll && operation != MarkAllRead) return call.fail(Reason::OutOfRange);
    // Passes over every mail, but changes only unread ones in the given box, and only for
    // MarkAllRead.
    for (Mail& mail : player.mails) mail.read = mail.read || (operation == MarkAllRead && mail.box == Mailbox{box});
    // Mails with an unclaimed reward survive, as they do in removeMail.
    if (operation == DeleteAll)
        std::erase_if(player.mails, [&](const Mail& mail) { return mail.box == Mailbox{box} && !awaitsClaim(mail); });
    listMails(call, player, box, kNone);
}

void claimReward(Call& call, Player& player, std::int64_t id) {
    Mail* mail = findMail(player, id);
    if (!mail) return call.fail(Reason::NotFound);
    // Also the answer for a mail whose usage carries no rewards.
    if (!awaitsClaim(*mail)) return call.fail(Reason::AlreadyDone);
    // Marked before the rewards are given, so that a repeated request ends at the check above.
    mail->claimed = true;
    Notices(player).give(mail->rewards).write(call.out);
}

void addMail(Command& command, Player& player, int usage, const std::string& title, const std::string& content,
             const std::optional<std::string>& sender) {
    Mail mail{Usage{usage}, sender ? rivalNamed(*sender, 4).id : kNone, title, content};
    if (mail.usage == Usage::CombatReport || mail.usage == Usage::ScoutReport)
        return command.fail("only a fight or a scout makes a report");
    // Gives such a mail something to claim, since the command has no argument for rewards.
    if (carriesRewards(mail.usage)) mail.rewards = {rewardOf(status::Gold, 10)};
    deliver(player, mail);
}

} // namespace

void installMail() {
    handle(40201, listMails);
    handle(40202, openMail);
    handle(40203, sendMail);
    handle(40204, removeMail);
    handle(40205, saveMail);
    handle(40206, forwardMail);
    handle(40207, handleBox);
    handle(40208, claimReward);

    command("mail USAGE TITLE CONTENT [SENDER]", addMail);
}

} // namespace standin
