/*
 * Keeps the settings of the game in one process-wide object and hands them out through small
 * getters. load clears the values and lets the base class find the file and call the private read,
 * which fills m_values. Most getters return what is stored there; the level counts are list sizes,
 * and the cost of founding an alliance is worked out on each call. Before the first load the
 * numbers are 0 and the lists empty, so code that runs early gets zeros rather than an error.
 */
#pragma once

#include "data/DefinitionTable.h"

// Declared only, because this header does no more than hold references to rewards. Code that looks
// inside one includes data/player/Reward.h itself.
class Reward;

/// The game-wide constants. Durations are milliseconds and costs are gold. A list is as long as the file made it, so
/// index it with `Utils::elementOrZero`.
class GameData final : public DefinitionTable<GameData> {
public:
    // Public because getInstance, which belongs to the base class template, builds the one object
    // and could not reach a private constructor. The first argument is the file name that
    // getFileName returns, the second the label.
    GameData() : DefinitionTable("gamedata.xml", "GameData") {}

    /// Unlike the other tables, this one is empty after a load that finds no file.
    bool load() override;
    // Replaces the whole struct, so a field added to Values is reset without a change here. The
    // lists are emptied in place: a reference to one stays bound and shows the new contents after
    // the next load, but pointers and iterators to its elements do not survive.
    void unload() override { m_values = {}; }

    /// "5 minutes ago", in the largest unit that fits.
    static std::string timeElapsed2Str(int64_t millis);
    /// "5 minutes left", in the largest unit that fits.
    static std::string timeRemain2Str(int64_t millis);

    // Accounts and names
    const std::string& getPayPrefix() const { return m_values.payPrefix; }
    // The length limits are handed out as read. Nothing in this class checks a text against them,
    // or that a minimum lies below its maximum.
    int getUsernameLengthMin() const { return m_values.usernameLengthMin; }
    int getUsernameLengthMax() const { return m_values.usernameLengthMax; }
    int getPasswordLengthMin() const { return m_values.passwordLengthMin; }
    int getPasswordLengthMax() const { return m_values.passwordLengthMax; }
    int getNicknameLengthMin() const { return m_values.nicknameLengthMin; }
    int getNicknameLengthMax() const { return m_values.nicknameLengthMax; }
    int getNicknameChangeCost() const { return m_values.nicknameChangeCost; }
    int getPortraitChangeCost() const { return m_values.portraitChangeCost; }
    int getPortraitIdMax() const { return m_values.portraitIdMax; }
    // Empty as well when a constant was missing from the file, since the rewards are read only
    // after all of the constants were found.
    const std::vector<Ref<Reward>>& getEmailBindRewardArray() const { return m_values.emailBindRewards; }
    const std::vector<Ref<Reward>>& getFacebookBindRewardArray() const { return m_values.facebookBindRewards; }
    int getShareRewardClaimMax() const { return m_values.shareRewardClaimMax; }

    // The hero. The lists have one entry for each level, from level 1.
    int getHeroLevelMax() const { return static_cast<int>(m_values.heroExpMax.size()); }
    // Its length is the highest hero level, for which the file has no attribute of its own. Level
    // 1 is at index 0, so level 5 is at index 4.
    const std::vector<int64_t>& getHeroExpMax() const { return m_values.heroExpMax; }
    // Brought to the length of the experience list while loading; a level that the file leaves out
    // gives 0 points.
    const std::vector<int>& getHeroSkillPointPerLevel() const { return m_values.heroSkillPointPerLevel; }
    /// The points that a hero of each level has gained in all.
    const std::vector<int>& getHeroSkillPointTotal() const { return m_values.heroSkillPointTotal; }
    // By hero level and with the same length as the experience list. A level without an entry in
    // the file costs 0.
    const std::vector<int>& getHeroSkillResetCost() const { return m_values.heroSkillResetCost; }
    int getEnergyMax() const { return m_values.energyMax; }
    /// For one point.
    int64_t getEnergyRestoreDuration() const { return m_values.energyRestoreDuration; }
    int getStaminaMax() const { return m_values.staminaMax; }
    /// For one point.
    int64_t getStaminaRecoverDuration() const { return m_values.staminaRecoverDuration; }
    int getGearMax() const { return m_values.gearMax; }
    int getGemMerchantRelationMax() const { return m_values.gemMerchantRelationMax; }

    // Power
    int getPowerBuildingLevelFactor() const { return m_values.powerBuildingLevelFactor; }
    int getPowerSkillPointFactor() const { return m_values.powerSkillPointFactor; }
    int getPowerResearchFactor() const { return m_values.powerResearchFactor; }
    int getPowerGearFactorA() const { return m_values.powerGearFactorA; }
    int getPowerGearFactorB() const { return m_values.powerGearFactorB; }
    int getPowerGearFactorC() const { return m_values.powerGearFactorC; }

    // City
    int getGoldDust2GoldRate() const { return m_values.goldDust2GoldRate; }
    int getBookOfLeadershipFactor() const { return m_values.bookOfLeadershipFactor; }
    int getBookOfLeadershipExceedFactor() const { return m_values.bookOfLeadershipExceedFactor; }
    /// Per mille.
    int getTroopUpgradeChanceMinimal() const { return m_values.troopUpgradeChanceMinimal; }
    int getStrongholdLevelOfHarvestProtection() const { return m_values.strongholdLevelOfHarvestProtection; }
    /// For a player without a VIP level.
    int64_t getPendingOrderFreeSpeedUpDuration() const { return m_values.pendingOrderFreeSpeedUpDuration; }
    /// The stakes on offer.
    const std::vector<int>& getBlackjackMultipliers() const { return m_values.blackjackMultipliers; }
    /// By win streak, at the first stake.
    const std::vector<int>& getBlackjackCheatingPokerCost() const { return m_values.blackjackCheatingPokerCost; }

    // Chat, contacts and mail
    int getChatTextLengthMax() const { return m_values.chatTextLengthMax; }
    int64_t getChatCooldown() const { return m_values.chatCooldown; }
    int getFriendMax() const { return m_values.friendMax; }
    int getBlockMax() const { return m_values.blockMax; }
    int getMailTitleLengthMax() const { return m_values.mailTitleLengthMax; }
    int getMailContentLengthMax() const { return m_values.mailContentLengthMax; }
    int getMailSavedMax() const { return m_values.mailSavedMax; }

    // Alliances
    /// 0 while the signed-in player may found one for free.
    int getAllianceCreateCost() const;
    int getAllianceChangeNameCost() const { return m_values.allianceChangeNameCost; }
    int getAllianceChangePortraitCost() const { return m_values.allianceChangePortraitCost; }
    int getAlliancePortraitIdMax() const { return m_values.alliancePortraitIdMax; }
    // Besides being a limit, this is the number from which the experience for the first gift level
    // is derived.
    int getAllianceMemberMaxBase() const { return m_values.allianceMemberMaxBase; }
    int getAllianceMemberMaxPerLevel() const { return m_values.allianceMemberMaxPerLevel; }
    int getAllianceNameLengthMax() const { return m_values.allianceNameLengthMax; }
    int getAllianceDescriptionLengthMax() const { return m_values.allianceDescriptionLengthMax; }
    int getAllianceChancellorMax() const { return m_values.allianceChancellorMax; }
    // The number as read, while the list of gift experience stops at 10,000 levels. With 20,000
    // here that list has 10,001 entries, the closing -1 included.
    int getAllianceGiftLevelMax() const { return m_values.allianceGiftLevelMax; }
    // What the experience for one gift level is multiplied by to get that for the next. It is a
    // whole number, so it cannot express a growth of, say, one and a half.
    int getAllianceGiftExpFactor() const { return m_values.allianceGiftExpFactor; }
    /// By gift level, from level 1; -1 follows the highest level's entry.
    const std::vector<int64_t>& getAllianceGiftExpMax() const { return m_values.allianceGiftExpMax; }
    // Follows from the length of the experience list, so adding an entry to the file raises the
    // highest level.
    int getAllianceLevelMax() const { return static_cast<int>(m_values.allianceExpMax.size()); }
    /// By alliance level, from level 1.
    const std::vector<int64_t>& getAllianceExpMax() const { return m_values.allianceExpMax; }

    // World map
    int getWorldMapSize() const { return m_values.worldMapSize; }
    /// The cells along one side of a query tile.
    int getWorldMapTileSize() const { return m_values.worldMapTileSize; }
    int getWorldMapQueryTileColumnCount() const { return m_values.worldMapQueryTileColumnCount; }
    int getWorldMapQueryTileRowCount() const { return m_values.worldMapQueryTileRowCount; }
    /// By site level, from level 1.
    const std::vector<int>& getWorldMapResourceHarvestBase() const { return m_values.worldMapResourceHarvestBase; }
    int getWorldMapGoldDustHarvestBase() const { return m_values.worldMapGoldDustHarvestBase; }
    int getBookmarkMax() const { return m_values.bookmarkMax; }
    int getBookmarkAliasLengthMax() const { return m_values.bookmarkAliasLengthMax; }
    const std::vector<int64_t>& getWarRallyDuration() const { return m_values.warRallyDuration; }
    int64_t getCombatAniDuration() const { return m_values.combatAniDuration; }
    const std::vector<int>& getLairAttackTimesCosts() const { return m_values.lairAttackTimesCosts; }
    // The costs are the last constant to be read, so a gap anywhere among the constants leaves the
    // list empty and this at 0.
    int getLairAttackTimesCostCount() const { return static_cast<int>(m_values.lairAttackTimesCosts.size()); }

private:
    // All that a load fills, kept in one struct so that a single assignment resets it. Each number
    // needs its initializer: it is what a getter returns before a load, for an attribute behind a
    // gap, and for one whose text is no number.
    struct Values {
        std::string payPrefix;
        int usernameLengthMin = 0;
        int usernameLengthMax = 0;
        int passwordLengthMin = 0;
        int passwordLengthMax = 0;
        int nicknameLengthMin = 0;
        int nicknameLengthMax = 0;
        int nicknameChangeCost = 0;
        int portraitChangeCost = 0;
        int portraitIdMax = 0;
        int energyMax = 0;
        int64_t energyRestoreDuration = 0;
        int gearMax = 0;
        int gemMerchantRelationMax = 0;
        // Sets the length of the two skill lists below and of the totals, so it has to be read
        // before those are derived.
        std::vector<int64_t> heroExpMax;
        int shareRewardClaimMax = 0;
        std::vector<int> heroSkillPointPerLevel;
        std::vector<int> heroSkillResetCost;
        int powerBuildingLevelFactor = 0;
        int powerSkillPointFactor = 0;
        int powerResearchFactor = 0;
        int powerGearFactorA = 0;
        int powerGearFactorB = 0;
        int powerGearFactorC = 0;
        int goldDust2GoldRate = 0;
        int staminaMax = 0;
        int64_t staminaRecoverDuration = 0;
        int bookOfLeadershipFactor = 0;
        int bookOfLeadershipExceedFactor = 0;
        int strongholdLevelOfHarvestProtection = 0;
        int chatTextLengthMax = 0;
        int64_t chatCooldown = 0;
        int friendMax = 0;
        int blockMax = 0;
        int mailTitleLengthMax = 0;
        int mailContentLengthMax = 0;
        int mailSavedMax = 0;
        int bookmarkMax = 0;
        int bookmarkAliasLengthMax = 0;
        int allianceCreateCost = 0;
        int allianceChangeNameCost = 0;
        int allianceChangePortraitCost = 0;
        int alliancePortraitIdMax = 0;
        int allianceMemberMaxBase = 0;
        int allianceMemberMaxPerLevel = 0;
        int allianceNameLengthMax = 0;
        int allianceDescriptionLengthMax = 0;
        int allianceChancellorMax = 0;
        // Not limited here; the cap applies only while the gift experience is derived.
        int allianceGiftLevelMax = 0;
        int allianceGiftExpFactor = 0;
        std::vector<int64_t> allianceExpMax;
        std::vector<int> blackjackMultipliers;
        std::vector<int> blackjackCheatingPokerCost;
        int troopUpgradeChanceMinimal = 0;
        int64_t pendingOrderFreeSpeedUpDuration = 0;
        std::vector<int64_t> warRallyDuration;
        int64_t combatAniDuration = 0;
        int worldMapSize = 0;
        int worldMapTileSize = 0;
        int worldMapQueryTileColumnCount = 0;
        int worldMapQueryTileRowCount = 0;
        std::vector<int> worldMapResourceHarvestBase;
        int worldMapGoldDustHarvestBase = 0;
        std::vector<int> lairAttackTimesCosts;

        // From here on the fields have no attribute of their own. The first two are computed from
        // the constants above, and the last two come from child elements of the root.
        std::vector<int> heroSkillPointTotal;
        std::vector<int64_t> allianceGiftExpMax;
        std::vector<Ref<Reward>> emailBindRewards;
        std::vector<Ref<Reward>> facebookBindRewards;
    };

    // False when a constant is missing or a reward cannot be read. What was read until then stays
    // in place, derived lists included.
    bool read(const XmlElement& root) override;
    // Stops at the first missing attribute and then returns false. It touches neither the derived
    // lists nor the rewards.
    bool readConstants(const XmlElement& root);
    // Needs the experience list and both skill lists as read. It appends to the totals, so a
    // second call without unload would double them.
    void deriveHeroLists();
    // Needs the base member count, the gift level limit and the factor. It appends too, so it must
    // run once for each unload.
    void deriveGiftExp();

    // The only state that this class adds to its base.
    Values m_values;
};
