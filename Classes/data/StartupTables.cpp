/*
 * Gathers the definition tables into one list whose order is the order of loading. The tables have
 * different types but share the base DefinitionFile, so the caller can load each through the same
 * virtual call, and one with its own load, such as GameData, still gets it. Nothing is loaded
 * here.
 */
#include "data/StartupTables.h"

#include "data/GameData.h"
#include "data/campaign/CampaignCache.h"
#include "data/campaign/CampaignEnemyCache.h"
#include "data/campaign/CampaignSkillCache.h"
#include "data/campaign/ScrollCache.h"
#include "data/city/Building.h"
#include "data/city/Research.h"
#include "data/city/ResearchGraph.h"
#include "data/hero/HeroSkill.h"
#include "data/hero/HeroSkillGraph.h"
#include "data/items/Boost.h"
#include "data/items/Charge.h"
#include "data/items/Gear.h"
#include "data/items/GearCraft.h"
#include "data/items/Item.h"
#include "data/items/Shop.h"
#include "data/items/VIP.h"
#include "data/progress/DailyReward.h"
#include "data/progress/Event.h"
#include "data/progress/FeatureUnlock.h"
#include "data/progress/Quest.h"
#include "data/settings/AccountCache.h"
#include "data/settings/PlatformParam.h"
#include "data/settings/ServerInfo.h"
#include "data/social/ChatChannelCache.h"
#include "data/social/PrisonerParam.h"
#include "data/text/BanWordCache.h"
#include "data/text/HelpGroup.h"
#include "data/text/RandomNameCache.h"
#include "data/text/StringResCache.h"
#include "data/troops/TroopCache.h"
#include "data/worldmap/MapLairCache.h"
#include "data/worldmap/WonderParam.h"

// A new table belongs behind all those that its read consults. ServerInfoCache therefore stands
// before AccountCache, ItemCache before GameData with its rewards, and GearCraftCache before
// GearCache. The texts come near the top because many others may need them. Each call builds a new
// vector, but the pointers in it lead to the same shared tables, which the caller does not own and
// must not delete.
std::vector<DefinitionFile*> startupTables() {
    // clang-format off
    return {
        PlatformParamCache::getInstance(),
        StringResCache::getInstance(),
        ServerInfoCache::getInstance(),
        AccountCache::getInstance(),
        ItemCache::getInstance(),
        GameData::getInstance(),
        Shop::getInstance(),
        ChargeCache::getInstance(),
        VIPCache::getInstance(),
        ChatChannelCache::getInstance(),
        BanWordCache::getInstance(),
        DailyRewardCache::getInstance(),
        CampaignSkillCache::getInstance(),
        GearCraftCache::getInstance(),
        GearCache::getInstance(),
        RandomNameCache::getInstance(),
        HeroSkillCache::getInstance(),
        HeroSkillGraphCache::getInstance(),
        BuildingCache::getInstance(),
        ResearchCache::getInstance(),
        TroopCache::getInstance(),
        CampaignEnemyCache::getInstance(),
        CampaignCache::getInstance(),
        ScrollCache::getInstance(),
        BoostCache::getInstance(),
        ResearchGraphCache::getInstance(),
        MapLairCache::getInstance(),
        WonderParam::getInstance(),
        PrisonerParam::getInstance(),
        FeatureUnlockCache::getInstance(),
        QuestGroupCache::getInstance(),
        HelpGroupCache::getInstance(),
        EventCache::getInstance(),
    };
    // clang-format on
}
