/*
 * Alliance membership is stored on the player as an alliance id, so member lists are worked out by
 * going through all the players. The alliance itself holds ranks, applicants, invitations,
 * experience and gifts. Joining and leaving push the changed id to the player, settle who leads,
 * and then run a hook for the other modules. The badge and the tab counts come from one shared
 * tally, so they agree.
 */
#include "standin/rules/Membership.h"

#include "standin/core/Clock.h"
#include "standin/rules/Hooks.h"
#include "standin/rules/Marches.h"
#include "standin/rules/Players.h"
#include "standin/rules/Post.h"
#include "standin/state/State.h"

#include <algorithm>

namespace standin {
namespace {

constexpr std::size_t kGiftsKept = 20;

struct Affairs {
    Amount wars = 0;
    Amount applicants = 0;
    Amount gifts = 0;
};

// A player without an alliance gets zeros. A threatened wonder counts as one war however many
// marches are on it.
Affairs affairsOf(const Player& member) {
    const Alliance* alliance = allianceOf(member);
    if (!alliance) return {};
    const Wars wars = warsOf(member);
    return {(wars.wonderThreatened ? 1 : 0) + std::ssize(wars.attacks) + std::ssize(wars.rallies),
            std::ssize(alliance->applicants),
            std::ranges::count_if(alliance->gifts, [&](const Gift& gift) { return canClaim(member, gift); })};
}

} // namespace

Alliance* findAlliance(AllianceId id) {
    const auto found = state().alliances.find(id);
    return found == state().alliances.end() ? nullptr : &found->second;
}

std::vector<Player*> membersOf(const Alliance& alliance) {
    std::vector<Player*> members = allPlayers();
    std::erase_if(members, [&](const Player* player) { return player->allianceId != alliance.id; });
    return members;
}

// Level 1 has the base size and each further level adds one step: base 20 with 5 per level gives
// 30 places at level 3.
bool isFull(const Alliance& alliance) {
    const Element& game = tables::game();
    return std::ssize(membersOf(alliance)) >= game.number("alliance_member_max_base")
                                                  + (alliance.level - 1) * game.number("alliance_member_max_per_level");
}

Alliance& foundAlliance(AllianceId id, const std::string& name, int portrait) {
    Alliance& alliance = state().alliances[id];
    alliance.id = id;
    alliance.name = name;
    alliance.portrait = portrait;
    return alliance;
}

// Applications to every alliance are dropped, but only this alliance's invitation is. The id is
// set before the rank and the hook, so both see the player as a member.
void joinAlliance(Player& player, Alliance& alliance) {
    for (auto& [id, other] : state().alliances) std::erase(other.applicants, player.id);
    std::erase(alliance.invited, player.id);
    setAndPush(player, status::AllianceId, alliance.id);
    if (alliance.leaderId == kNone) setRank(alliance, player, Rank::Leader);
    hooks().joinedAlliance(player);
}

void leaveAlliance(Player& player) {
    Alliance* alliance = allianceOf(player);
    // Must come before membersOf() below, or the leaver would still be counted and could inherit
    // the alliance.
    setAndPush(player, status::AllianceId, kNone);
    player.loyaltyEarned = 0;
    if (!alliance) return;

    std::erase(alliance->chancellors, player.id);
    const std::vector<Player*> members = membersOf(*alliance);
    if (members.empty()) {
        // The id is copied because the original lies inside the entry being erased. From here on
        // `alliance` dangles and must not be used.
        state().alliances.erase(AllianceId{alliance->id});
    } else if (alliance->leaderId == player.id) {
        // The chancellor who has been longest in the list inherits, or else the first member in
        // the order of allPlayers().
        Player& heir = alliance->chancellors.empty() ? *members.front() : *findPlayer(alliance->chancellors.front());
        setRank(*alliance, heir, Rank::Leader);
        notify(heir, Usage::BecameLeader, alliance->name);
    }
    hooks().leftAlliance(player);
}

Rank rankIn(const Alliance& alliance, const Player& member) {
    if (alliance.leaderId == member.id) return Rank::Leader;
    return std::ranges::count(alliance.chancellors, member.id) > 0 ? Rank::Chancellor : Rank::Member;
}

// The leader is kept in the chancellors list as well, which is why the old leader is erased from
// it here and why rankIn() tests for the leader first. Erasing the member before adding him
// prevents duplicates.
void setRank(Alliance& alliance, const Player& member, Rank rank) {
    if (rank == Rank::Leader) {
        std::erase(alliance.chancellors, alliance.leaderId);
        alliance.leaderId = member.id;
    }
    std::erase(alliance.chancellors, member.id);
    if (rank != Rank::Member) alliance.chancellors.push_back(member.id);
}

void creditLoyalty(Player& member, Amount loyalty) {
    Alliance* alliance = allianceOf(member);
    if (!alliance) return;
    member.loyaltyEarned += loyalty;
    alliance->exp += loyalty;
    const std::vector<Amount> needed = tables::game().numbers("alliance_exp_max");
    // One credit can raise several levels. With needs of 100, 200 and 300, level 1 and 320
    // experience end at level 3 with 20 left; the last need is not spent, as the level stops at
    // the list's length.
    while (alliance->level < std::ssize(needed) && alliance->exp >= needed[alliance->level - 1]) {
        alliance->exp -= needed[alliance->level++ - 1];
        for (Player* ally : membersOf(*alliance)) notify(*ally, Usage::AllianceLevelUp, alliance->level);
    }
}

void addGift(Alliance& alliance, const std::string& from, int quality, Millis lifetime) {
    // Newest first, so that the gift dropped beyond the limit is the oldest. The gift keeps the
    // alliance's gift level of this moment.
    alliance.gifts.insert(alliance.gifts.begin(), {newId(), from, quality, alliance.giftLevel, now() + lifetime});
    if (alliance.gifts.size() > kGiftsKept) alliance.gifts.pop_back();
}

bool canClaim(const Player& member, const Gift& gift) {
    return gift.expiresAt > now() && std::ranges::count(gift.claimedBy, member.id) == 0;
}

void writeAffairs(Writer& out, const Player& member) {
    const Affairs affairs = affairsOf(member);
    out.i32(affairs.wars).i32(affairs.applicants).i32(affairs.gifts);
}

void updateAffairsBadge(Player& player) {
    const Affairs affairs = affairsOf(player);
    setBadge(player, status::AllianceAffairs, affairs.wars + affairs.applicants + affairs.gifts);
}

} // namespace standin
