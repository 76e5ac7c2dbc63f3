#pragma once
/// Finding and creating players, and the values that follow from what they own.

#include "standin/core/Tables.h"
#include "standin/state/Player.h"

namespace standin {

/// These hand out players whose production is settled up to now.
Player* findPlayer(PlayerId id);
Player* findPlayerByNickname(std::string_view nickname);
std::vector<Player*> allPlayers();
/// The other members of the player's alliance.
std::vector<Player*> alliesOf(const Player& player);

/// A newcomer on a vacant cell, with a starter's stock and no account: a rival until it is given one.
Player& createPlayer(const std::string& nickname);
/// Raises buildings, research, hero, workers, troops and stock to what fits a stronghold of that level.
void growCity(Player& player, int strongholdLevel);
/// The rival of that name, created with a city of that level if there is none yet.
Player& rivalNamed(const std::string& nickname, int strongholdLevel);

/// The sum of an effect, by its name in the definition files, over all of the player's sources.
Amount effect(const Player& player, std::string_view name);
/// `value` raised by a bonus in per mille; a reduction is a negative bonus.
constexpr Amount withBonus(Amount value, Amount perMille) {
    return value * (1000 + perMille) / 1000;
}

inline int strongholdLevel(const Player& player) {
    return valueOf(player.buildings, building::Stronghold);
}
/// The definition of the player's VIP level, or null.
const Element* vipOf(const Player& player);
Amount powerOf(const Player& player);
/// The most troops that one march or level run may take.
Amount marchSize(const Player& player);
int prisonerCount(const Player& player);
std::string allianceNameOf(const Player& player);

/// Adds experience, with level-ups and their skill points. The caller tells the client.
void addHeroExp(Player& player, Amount exp);
void setHeroLevel(Player& player, int level);

/// Counts something the player did towards quests and events. A deed is named like its quest type ("harvest",
/// "attack_player"); a colon and a number follow where it matters which: "train_troop:201", "attack_lair_level:3".
void recordDeed(Player& player, const std::string& deed, Amount amount = 1);

} // namespace standin
