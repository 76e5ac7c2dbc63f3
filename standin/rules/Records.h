#pragma once
/// The blocks that several messages share.

#include "standin/core/Server.h"
#include "standin/rules/Goods.h"

namespace standin {

/// A status code and its value fields. An item id, for which the block has no room, is sent as gold.
void writeStatus(Writer& out, const Player& player, int code);
void writeItem(Writer& out, const Player& player, int itemId);
/// The commonest tail: after Reason::NotEnough, what the player has of one status or item.
template <int Code>
void lacking(Call& call, Player& player) {
    if (call.failedWith(Reason::NotEnough)) (status::isItem(Code) ? writeItem : writeStatus)(call.out, player, Code);
}
/// The first cost that the player cannot pay; the first of all when a test forced the failure.
void writeMissingCost(Writer& out, const Player& player, const Costs& costs);
/// Includes the items that are used up, because the client never forgets one by itself.
void writeInventory(Writer& out, const Player& player);

void writeReward(Writer& out, const Reward& reward);
void writeRewards(Writer& out, const Rewards& rewards);
void writeEffect(Writer& out, const std::string& name, const TimedEffect& effect);

void writeGear(Writer& out, const Gear& gear);
void writeGears(Writer& out, const Player& player);
/// A count, then each id with its amount or level.
void writePairs(Writer& out, const std::map<int, int>& pairs);

void writeHero(Writer& out, const Hero& hero);
/// Level, experience and skill points.
void writeHeroProgress(Writer& out, const Player& player);
void pushHeroProgress(const Player& player);

/// Id, title, nickname, country, gold charged and cell: how every summary of a player begins.
void writeIdentity(Writer& out, const Player& player);
/// The identity, then the hero's portrait, level and captured flag.
void writeBasic(Writer& out, const Player& player);
/// The basic summary, then the alliance's name and the power.
void writeContact(Writer& out, const Player& player);

} // namespace standin
