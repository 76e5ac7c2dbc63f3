#pragma once
/// Who belongs to which alliance, and in what rank.

#include "standin/core/Wire.h"
#include "standin/state/Player.h"

namespace standin {

constexpr Amount kLoyaltyPerHelp = 10;

Alliance* findAlliance(AllianceId id);
inline Alliance* allianceOf(const Player& player) {
    return findAlliance(player.allianceId);
}
std::vector<Player*> membersOf(const Alliance& alliance);
bool isFull(const Alliance& alliance);
/// A player is his own ally.
inline bool areAllies(const Player& one, const Player& other) {
    return one.id == other.id || (one.allianceId != kNone && one.allianceId == other.allianceId);
}

/// It has no members yet; the first to join leads it.
Alliance& foundAlliance(AllianceId id, const std::string& name, int portrait);
void joinAlliance(Player& player, Alliance& alliance);
/// A leader hands over to the next in rank, and the last member takes the alliance with him.
void leaveAlliance(Player& player);

enum class Rank { Member, Leader, Chancellor };
Rank rankIn(const Alliance& alliance, const Player& member);
/// A new leader makes the old one a plain member.
void setRank(Alliance& alliance, const Player& member, Rank rank);

/// Loyalty that a member has earned also counts as the alliance's experience.
void creditLoyalty(Player& member, Amount loyalty);

void addGift(Alliance& alliance, const std::string& from, int quality, Millis lifetime = kDay);
bool canClaim(const Player& member, const Gift& gift);

/// Wars, applicants and gifts that wait for the member: the counts on the alliance's tabs.
void writeAffairs(Writer& out, const Player& member);
void updateAffairsBadge(Player& player);

} // namespace standin
