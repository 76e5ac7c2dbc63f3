#pragma once
/// The state from which every sample message starts, and a way to see what a message has changed in it.

#include "data/campaign/CampaignData.h"
#include "data/player/Player.h"
#include "data/settings/ServerInfo.h"
#include "data/social/Alliance.h"
#include "data/social/Mail.h"
#include "data/troops/TroopParam.h"
#include "data/worldmap/TroopArmy.h"
#include "data/worldmap/Wonder.h"
#include "data/worldmap/WorldMap.h"

#include <map>

namespace sample {

/// The records that screens would hand to requests.
struct Given {
    Ref<ServerInfo> server;
    Ref<Player> self;
    Ref<Player> other;       ///< Player 8, "Bo", at (30, 40).
    Ref<PendingOrder> order; ///< The player's order 21.
    Ref<PendingOrder> allyOrder;
    Ref<Alliance> alliance; ///< Its chancellors are 7 and 9.
    Ref<AllianceGift> gift;
    Ref<Mail> mail;
    Ref<LevelData> level; ///< Level 101, cleared twice today.
    Ref<WorldMap> map;
    Ref<TroopArmy> army;
    Ref<TroopArmySlot> slot;
    Ref<Wonder> wonder;
    Ref<WonderTitleData> title;          ///< Title 1, held by player 9.
    std::vector<Ref<TroopParam>> troops; ///< 12 warriors and 0 archers.
};

const Given& given();

/// Loads the shipped definitions; once in a process.
void loadTables();
/// Signs the sample player in with a saved account, deals a hand, starts a run and makes the given records.
void resetModel();
/// Takes the player, the account, the hand and the run away again; the given records stay.
void signOut();

/// What the sample player has that no login record brings back.
inline const std::string kFreshRecord = " bookmarks= bought1100=gone offer10=gone offer11=gone";

/// Named values. Times count from now.
using Snapshot = std::map<std::string, std::string>;
Snapshot snapshot();
/// "gold=7 order21=gone", by name.
std::string changesSince(const Snapshot& before);

} // namespace sample
