/*
 * Stores mail newest first and keeps the unread badge in step. deliver stamps a mail, picks its
 * box, has makeRoom drop an old one if needed, inserts at the front and then recounts. The box
 * must be set before makeRoom runs, since the limit counts per box.
 */
#include "standin/rules/Post.h"

#include "standin/core/Clock.h"
#include "standin/rules/Goods.h"
#include "standin/state/State.h"

#include <algorithm>

namespace standin {
namespace {

constexpr int kMailsPerBox = 100;

bool isReport(Usage usage) {
    using enum Usage;
    return usage == HarvestReport || usage == CombatReport || usage == ScoutReport || usage == ScoutFailed;
}

/// The oldest mail of a full box goes, unless its reward still waits.
void makeRoom(Player& reader, Mailbox box) {
    if (std::ranges::count(reader.mails, box, &Mail::box) < kMailsPerBox) return;
    const auto oldest = std::find_if(reader.mails.rbegin(), reader.mails.rend(), [&](const Mail& mail) {
        return mail.box == box && (mail.claimed || mail.rewards.empty());
    });
    // base() lies one past the found mail in forward order, hence std::prev. If all mails in the
    // box hold unclaimed rewards, nothing goes and the box grows past the limit.
    if (oldest != reader.mails.rend()) reader.mails.erase(std::prev(oldest.base()));
}

} // namespace

void deliver(Player& reader, Mail mail) {
    if (reader.isRival()) return;
    mail.id = newId();
    mail.sentAt = now();
    // A report that carries a sender goes to the inbox instead.
    mail.box = isReport(mail.usage) && mail.senderId == kNone ? Mailbox::Reports : Mailbox::Inbox;
    makeRoom(reader, mail.box);
    reader.mails.insert(reader.mails.begin(), std::move(mail));
    updateMailBadge(reader);
}

int unreadIn(const Player& player, Mailbox box) {
    return static_cast<int>(
        std::ranges::count_if(player.mails, [&](const Mail& mail) { return mail.box == box && !mail.read; }));
}

void updateMailBadge(Player& player) {
    setAndPush(player, status::UnreadMails, unreadIn(player, Mailbox::Inbox) + unreadIn(player, Mailbox::Reports));
}

} // namespace standin
