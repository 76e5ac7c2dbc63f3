/// What ties an account to the outside: e-mail, Facebook, gift codes, notifications and sharing.

#include "standin/core/Digest.h"
#include "standin/core/Server.h"
#include "standin/core/Text.h"
#include "standin/modules/Accounts.h"
#include "standin/modules/Modules.h"
#include "standin/rules/Records.h"

#include <algorithm>

namespace standin {
namespace {

constexpr Amount kGoldForSharing = 20;

// This is also how unbindEmail tells whether an address is bound at all.
bool isEmail(const std::string& userName) {
    return userName.find('@') != userName.npos;
}

// The limit is the common start of two settings: "username_length" is read as username_length_min
// and username_length_max. Both bounds are themselves allowed.
bool hasLength(const std::string& text, const std::string& limit) {
    const int length = characterCount(text);
    return length >= tables::game().number(limit + "_min") && length <= tables::game().number(limit + "_max");
}

/// An empty list is followed by no notice group.
void grantBindingRewards(Writer& out, Player& player, const Rewards& rewards) {
    if (rewards.empty())
        writeRewards(out, rewards);
    else
        grant(out, player, rewards);
}

// An address that is already bound may be replaced by another in the same way. All checks precede
// the first change, so a refused request leaves the account as it was.
void bindEmail(Call& call, Player& player, const std::string& userName, const std::string& password) {
    Account& account = player.account;
    if (!isEmail(userName) || !hasLength(userName, "username_length") || !hasLength(password, "password_length"))
        return call.fail(Reason::Limit);
    // Names have to be unique only within one server.
    if (findAccount(account.serverId, &Account::userName, userName)) return call.fail(Reason::Taken);

    account.userName = userName;
    account.passwordHash = hashPassword(password);
    // Drops the issued passwords once the player has chosen one, so that their hashes do not
    // remain beside the new one.
    account.issuedPasswordHash.clear();
    account.earlierIssuedPasswordHashes.clear();
    // The old value is compared and then raised: 0 makes this the first binding and leaves 1, so a
    // later one finds 1 and brings an empty reward list. Unbinding does not reset the counter.
    const bool first = account.emailBindings++ == 0;
    grantBindingRewards(call.out, player, first ? rewardsOf(tables::game(), "bind_email_reward") : Rewards());
}

// Needs a bound address and the right password. Only the name is replaced, by the guest name that
// the reply also carries; the password stays.
void unbindEmail(Call& call, Player& player, const std::string& password) {
    if (!isEmail(player.account.userName)) return call.fail(Reason::Taken);
    if (!isPasswordOf(player.account, password)) return call.fail(Reason::WrongState);
    call.out.str(player.account.userName = guestName(player));
}

// An account that already has an id is refused, so no count of bindings is needed to keep the
// reward from being given again.
void bindFacebook(Call& call, Player& player, const std::string& facebookId) {
    Account& account = player.account;
    // An empty id is how an account without a binding is recognised below, so it must not be
    // accepted as one.
    if (facebookId.empty()) return call.fail(Reason::NotFound);
    if (!account.facebookId.empty()) return call.fail(Reason::AlreadyDone);
    if (findAccount(account.serverId, &Account::facebookId, facebookId)) return call.fail(Reason::Taken);
    account.facebookId = facebookId;
    grantBindingRewards(call.out, player, rewardsOf(tables::game(), "bind_facebook_reward"));
}

void redeemGiftCode(Call& call, Player& player, const std::string& code) {
    // A reference, so that the code added below is remembered in the account and refused the next
    // time.
    std::vector<std::string>& used = player.account.giftCodes;
    if (code != "WELCOME") return call.fail(Reason::NotFound);
    if (std::ranges::count(used, code) > 0) return call.fail(Reason::AlreadyDone);
    used.push_back(code);
    grant(call.out, player, {rewardOf(status::Gold, 200), rewardOf(item::CasinoChip, 50)});
}

void queryNotifications(Call& call, Player& player) {
    call.out.str(player.account.notifySwitches);
}

void setNotifications(Call& call, Player& player, const std::string& switches) {
    // The new text must be as long as the stored one and hold nothing but 0 and 1, so the number
    // of switches never changes here. If "0110" is stored, "1111" is accepted while "011" and
    // "0120" are refused.
    if (switches.size() != player.account.notifySwitches.size() || switches.find_first_not_of("01") != switches.npos)
        return call.fail(Reason::OutOfRange);
    player.account.notifySwitches = switches;
}

// The limit applies to the player's count of rewards, not to the single mail.
void claimShareReward(Call& call, Player& player, int /*count*/, int mailId) {
    if (has(player, status::ShareRewards, tables::game().number("share_reward_claim_max")))
        return call.fail(Reason::Limit);
    // Mails marked earlier keep their mark.
    for (Mail& mail : player.mails) mail.shared = mail.shared || mail.id == mailId;
    add(player, status::ShareRewards, 1);
    call.out.i32(amountOf(player, status::ShareRewards));
    // The gold is pushed separately; the reply itself holds only the new count.
    Notices(player).add(status::Gold, kGoldForSharing).push();
}

} // namespace

void installBinding() {
    handle(40251, bindEmail);
    handle(40252, unbindEmail);
    handle(40253, redeemGiftCode);
    handle(40254, queryNotifications);
    handle(40255, setNotifications);
    handle(40256, bindFacebook);
    handle(40257, claimShareReward);
}

} // namespace standin
