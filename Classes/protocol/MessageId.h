/*
 * Gives each request and push a fixed number by which both ends of the connection recognise it.
 * The ranges tell the kinds apart: 30001 to 30003 for the update server, 40001 to 40807 for the
 * game's requests, 50003 to 51023 for pushes. ValdruneNotifyProtocolHeaderDecoder turns the push
 * ids into message objects. Every value is written out, so adding or removing a name leaves the
 * others as they are.
 */
#pragma once

#include <cstdint>

/// The first word of every request and push. An id is named like its class, without "Protocol".
enum class MessageId : int32_t {
    // Stands outside the numbered ranges. Being zero, it is also what MessageId{} gives.
    KeepAlive = 0,

    // The update server
    QueryResListFile = 30001,
    QueryResFile = 30002,
    QueryWaitingQueue = 30003,

    // Account and player
    Register = 40001,
    Login = 40002,
    // Sent by a shop row to buy one offer. QueryPurchase, close to it in name, is what
    // PurchasePopupLayer sends before it shows a group.
    Purchase = 40003,
    ClaimDailyReward = 40004,
    QueryPurchase = 40005,
    QueryInventory = 40006,
    // The shop sends this in place of Purchase when an item is used from the player's stock.
    UseItem = 40007,
    QueryPlayerStatus = 40008,
    PlayerChangeNickname = 40009,
    PlayerChangePortrait = 40010,
    PlayerChooseReligion = 40011,
    HeroSkillLevelUp = 40012,
    HeroSkillReset = 40013,
    PlayerReligionReset = 40014,
    // Follows 40014 directly, with 40015 left out. The numbers have gaps, so do not loop over them
    // or use them as an index.
    GoldDust2Gold = 40016,

    // Casino
    BlackjackStart = 40051,
    BlackjackHit = 40052,
    BlackjackStand = 40053,
    BlackjackResume = 40054,
    BlackjackCheat = 40055,
    ClaimOnlineReward = 40056,
    ClaimSpecialOnlineReward = 40057,

    // Chat
    SendChat = 40101,
    SelectChatChannel = 40102,
    QueryChat = 40103,

    // Contacts
    AddContact = 40151,
    DeleteContact = 40152,
    QueryContact = 40153,

    // Mail
    QueryMailList = 40201,
    QueryMailDetail = 40202,
    SendMail = 40203,
    RemoveMail = 40204,
    SaveMail = 40205,
    ForwardMail = 40206,
    HandleBatchMail = 40207,
    ClaimMailReward = 40208,

    // Bindings, gift codes, notifications and purchases
    BindEmail = 40251,
    UnbindEmail = 40252,
    GiftCode = 40253,
    QueryNotifySettings = 40254,
    ConfigNotifySettings = 40255,
    BindFacebook = 40256,
    ClaimShareReward = 40257,
    RestorePurchase = 40258,
    RefreshPurchase = 40259,

    // Alliance
    AllianceCreate = 40301,
    AllianceSearch = 40302,
    AllianceJoin = 40303,
    AllianceQueryMember = 40304,
    AllianceAcceptMember = 40305,
    AllianceQueryShop = 40306,
    AllianceClaimGift = 40307,
    AllianceChangeName = 40308,
    AllianceChangePortrait = 40309,
    AllianceChangeRecruitType = 40310,
    AllianceChangeTitle = 40311,
    AllianceQuit = 40312,
    AllianceExpel = 40313,
    AllianceQueryGift = 40314,
    AllianceQueryApplication = 40315,
    AllianceChangeDescription = 40316,
    AllianceQueryWar = 40317,
    AllianceInvite = 40318,
    ReinforcementQuery = 40319,
    ReinforcementQueryAlliance = 40320,
    AllianceUnlockRallySlot = 40321,
    AllianceArmyJoin = 40322,

    // Gear
    GearForge = 40351,
    GearBreak = 40352,
    // The numbers jump here from 40352 to 40354, and after GearUse from 40355 to 40358. Closing
    // such a gap would turn a request into a different one for the server.
    GearEmbed = 40354,
    GearUse = 40355,
    QueryObtain = 40358,
    GearEmbedGem = 40359,
    GearRemoveGem = 40360,
    GearEnhance = 40361,
    GearEvolve = 40362,

    // Campaign
    QueryCampaignData = 40451,
    QueryLevelData = 40452,
    QueryDropLevelData = 40453,
    LevelDataReset = 40454,
    LevelAttack = 40455,
    LevelAttackResult = 40456,
    LevelAutoRun = 40457,
    ClaimCampaignReward = 40458,

    // Buildings and timed orders
    BuildingLevelUp = 40501,
    PendingOrderCancel = 40503,
    PendingOrderSpeedUp = 40504,
    BuildingQueryWorker = 40505,
    BuildingAssignWorker = 40506,
    BuildingResetWorker = 40507,
    // Easily confused with PendingOrderHelp, which differs by one word in name and by one in
    // value. The pushes NotifyOrderForHelp and NotifyOrderHelp form the same kind of pair.
    PendingOrderForHelp = 40508,
    PendingOrderHelp = 40509,
    PendingOrderQueryHelp = 40510,
    ResearchLevelUp = 40511,
    BuildingTrainTroop = 40512,
    BuildingDeleteTroop = 40513,
    BuildingHealWounded = 40514,
    BuildingQueryStronghold = 40515,

    // Wonder
    BuildingQueryWonder = 40516,
    BuildingQueryWonderTitle = 40517,
    BuildingQueryWonderEnemies = 40518,
    BuildingWonderTax = 40519,
    AssignWonderTitle = 40520,
    UnassignWonderTitle = 40521,
    BuildingQueryWonderGarrison = 40522,

    // Gems
    GemMerge = 40551,
    GemShopQuery = 40552,
    GemShopPurchase = 40553,
    GemShopRefresh = 40554,

    // World map
    MapQuery = 40601,
    MapBookmarkSave = 40602,
    MapBookmarkQuery = 40603,
    MapBookmarkDelete = 40604,
    MapHarvest = 40605,
    MapPlayerQuery = 40606,
    MapAttackCity = 40607,
    MapScout = 40608,
    MapCamp = 40609,
    MapGarrison = 40610,
    MapAttackLair = 40611,
    MapAttackLairLevel = 40612,
    MapAttackLairResult = 40613,
    MapAttackWonder = 40614,
    MapAttackCamp = 40615,
    MapTeleport = 40616,
    MapLairAutoRun = 40617,

    // Armies
    ArmyQueryList = 40651,
    ArmyQueryDetail = 40652,
    ArmyReturn = 40653,
    ArmyQueryRallyStatus = 40654,

    // Prisoners and noble titles
    PrisonerRelease = 40701,
    PrisonerExecute = 40702,
    PrisonerQuery = 40703,
    PrisonerSelfQuery = 40704,
    PrisonerRescue = 40705,
    // Begins a range of its own at 40751, although it is listed with the prisoners, who end at
    // 40705.
    NobleTitleQuery = 40751,

    // Quests and events
    QuestQuery = 40801,
    QuestComplete = 40802,
    EventQuery = 40803,
    EventReward = 40804,
    RandomEventQuery = 40805,
    RandomEventRankQuery = 40806,
    GlobalEventRankQuery = 40807,

    // Pushes about the login and the connection
    NotifyConcurrentLogin = 50003,
    NotifyShutdown = 50004,
    NotifyCharge = 50005,
    NotifyLoginResult = 50006,

    // Pushes about the game
    NotifyChat = 51000,
    NotifyNoticeGroup = 51001,
    NotifyOrderComplete = 51002,
    NotifyOrderForHelp = 51003,
    NotifyOrderHelp = 51004,
    NotifyOrderChange = 51005,
    NotifyTroopData = 51006,
    NotifyAttack = 51007,
    NotifyAttackLairStatus = 51008,
    NotifyWonderTitleChange = 51009,
    NotifyBroadcastNewKing = 51010,
    NotifyHeroBack = 51011,
    NotifyHeroEscaped = 51012,
    NotifyHeroCaptured = 51013,
    NotifyHeroReleased = 51014,
    NotifyHeroExecuted = 51015,
    NotifyRename = 51016,
    NotifyEffectData = 51017,
    NotifyHeroExp = 51018,
    NotifyQuestStatus = 51019,
    NotifyEventStatus = 51020,
    NotifyPrisonerCount = 51021,
    NotifyHarvestAttack = 51022,
    NotifyRandomEventStatus = 51023,
};
