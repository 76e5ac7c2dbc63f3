/// The gifts that every member of an alliance may open once.

#include "standin/core/Clock.h"
#include "standin/modules/Modules.h"
#include "standin/rules/Hooks.h"
#include "standin/rules/Membership.h"
#include "standin/rules/Players.h"
#include "standin/rules/Post.h"
#include "standin/rules/Records.h"

#include <algorithm>

namespace standin {
namespace {

constexpr Amount kExpPerGift = 100;

Amount expForNextLevel(int level) {
    const Element& game = tables::game();
    Amount needed = 10 * game.number("alliance_member_max_base") * game.number("alliance_member_max_base");
    while (--level > 0) needed *= game.number("alliance_gift_exp_factor");
    return needed;
}

void addGiftExp(Alliance& alliance, Amount exp) {
    alliance.giftExp += exp;
    if (alliance.giftLevel >= tables::game().number("alliance_gift_level_max")) return;
    if (alliance.giftExp < expForNextLevel(alliance.giftLevel)) return;
    alliance.giftExp -= expForNextLevel(alliance.giftLevel++);
    for (Player* member : membersOf(alliance)) notify(*member, Usage::GiftLevelUp, alliance.giftLevel);
}

void writeGiftLevel(Writer& out, const Alliance& alliance, const Player& member) {
    writeAffairs(out, member);
    out.i32(alliance.giftLevel).i64(alliance.giftExp);
}

void listGifts(Call& call, Player& player) {
    const Alliance* alliance = allianceOf(player);
    if (!alliance) return call.fail(Reason::NotFound);
    writeGiftLevel(call.out, *alliance, player);
    call.out.count(alliance->gifts.size());
    for (const Gift& gift : alliance->gifts) {
        call.out.i32(gift.id).str(gift.from).i32(gift.quality).i32(gift.level).i64(timeUntil(gift.expiresAt));
        call.out.flag(std::ranges::count(gift.claimedBy, player.id) > 0);
    }
}

void claimGift(Call& call, Player& player, int id) {
    Alliance* alliance = allianceOf(player);
    if (!alliance) return call.fail(Reason::NotFound);
    const auto gift = std::ranges::find(alliance->gifts, id, &Gift::id);
    if (gift == alliance->gifts.end() || gift->expiresAt <= now()) return call.fail(Reason::Limit);
    if (!canClaim(player, *gift)) return call.fail(Reason::AlreadyDone);

    gift->claimedBy.push_back(player.id);
    const Amount worth = (gift->quality + 1) * gift->level;
    addGiftExp(*alliance, kExpPerGift * (gift->quality + 1));
    writeGiftLevel(call.out, *alliance, player);
    grant(call.out, player, {rewardOf(status::Loyalty, 50 * worth), rewardOf(status::Silver, 200 * worth)});
}

void giveGift(Player& player, const Element& item) {
    if (Alliance* alliance = allianceOf(player)) addGift(*alliance, player.nickname, item.integer("param"));
}

} // namespace

void installAllianceGifts() {
    handle(40307, claimGift);
    handle(40314, listGifts);
    hooks().giveAllianceGift = giveGift;
}

} // namespace standin
