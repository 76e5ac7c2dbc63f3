#pragma once
/// The signed-in player's whole state, and, in other instances, the summary of any other player.
///
/// Player.cpp holds the lists and their lookups, PlayerDecode.cpp what the server sends, PlayerResources.cpp the
/// stocks that grow with time, PlayerEffects.cpp the bonuses and what follows from them, and PlayerStatus.cpp the
/// values and texts by status code. Main thread only. Times are client milliseconds.

#include "data/orders/OrderType.h"
#include "data/player/Effect.h"
#include "data/player/Status.h"
#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class BuildingData;
class CampaignData;
class Chat;
class GearCraftData;
class GearData;
class GemShopItemData;
class Hero;
class ItemData;
class PendingOrder;
class PurchaseData;
class QuestData;
class ResearchData;
class Reward;
class TroopData;
class WonderTitle;
class WorldMapBookmark;
class YkSocketBuffer;
enum class BuildingId : int;
enum class GearType : int;
enum class ItemCategory : int;

class Player final : public Object {
public:
    static constexpr int64_t kNoAlliance = -1;

    /// The signed-in player; null before the first login.
    static Player* getInstance();
    /// Makes `player` the signed-in player; null signs out.
    static void reset(Player* player);
    /// Whether a summary, which may be null, is that of the signed-in player.
    static bool isSignedIn(const Player* player) {
        return player && getInstance() && player->m_id == getInstance()->m_id;
    }
    /// Empty for null.
    static std::string nicknameOf(const Player* player) { return player ? player->m_nickName : ""; }

    // ---- Status codes ----

    /// The code of a name in a definition file; `Status::Unknown` for any other text.
    static int str2Status(std::string_view name);
    /// The text key of a code's label; empty when it has none.
    static std::string status2Str(int code);
    static std::string status2ImageName(int code);
    static std::string status2Text(int code);
    /// The current value of a resource, counter or detail line, or the count of an item.
    int64_t getStatus(int code);
    std::string getStatusText(int code);

    // ---- Decoding ----
    // An update stores nothing of a value, entry or replaced list during which the buffer went bad.

    /// Reads the login record into a fresh player, which must not be installed if the buffer is bad afterwards.
    void decode(YkSocketBuffer* buffer);
    /// Reads one status update and returns its code.
    int decodeStatus(YkSocketBuffer* buffer);
    void decodeItemStatus(YkSocketBuffer* buffer);
    void decodeShopItemPurchaseStatus(YkSocketBuffer* buffer);
    void decodeQuestStatus(YkSocketBuffer* buffer);
    void decodeEventStatus(YkSocketBuffer* buffer);
    /// Lets `read` change a player entry by entry without a block that is cut short changing anything: it reads into
    /// a throwaway player first and, only if every byte was there, reads the same bytes again into this one.
    void decodeWhole(YkSocketBuffer* buffer, const std::function<void(Player&)>& read);
    // These two merge into what is held, and only a whole list.
    void decodeInventory(YkSocketBuffer* buffer);
    void decodeTroopData(YkSocketBuffer* buffer);
    // These replace what is held.
    void decodeGearData(YkSocketBuffer* buffer);
    void decodeGearCraftData(YkSocketBuffer* buffer);
    void decodeBuildingData(YkSocketBuffer* buffer);
    void decodeResearchData(YkSocketBuffer* buffer);
    void decodePendingOrder(YkSocketBuffer* buffer);
    void decodeEffectData(YkSocketBuffer* buffer);
    void decodeBookmark(YkSocketBuffer* buffer);
    void decodeGemShopItemData(YkSocketBuffer* buffer);
    void decodeCampaignData(YkSocketBuffer* buffer);
    // Summaries of other players, each read into a fresh record.
    void decodeBasic(YkSocketBuffer* buffer);
    void decodeContact(YkSocketBuffer* buffer);
    void decodeAllianceMember(YkSocketBuffer* buffer);
    void decodeMap(YkSocketBuffer* buffer);
    void decodePrisoner(YkSocketBuffer* buffer);
    void decodeRandomEvent(YkSocketBuffer* buffer);
    void decodeGlobalEvent(YkSocketBuffer* buffer);

    // ---- Identity and account ----

    int64_t getID() const { return m_id; }
    void setID(int64_t value) { m_id = value; }
    const std::string& getUserName() const { return m_userName; }
    void setUserName(std::string value) { m_userName = std::move(value); }
    const std::string& getPassword() const { return m_password; }
    void setPassword(std::string value) { m_password = std::move(value); }
    const std::string& getNickName() const { return m_nickName; }
    void setNickName(std::string value) { m_nickName = std::move(value); }
    /// The nickname, followed by the wonder title in brackets while the player holds one.
    std::string getFullNickname() const;
    const std::string& getCountry() const { return m_country; }
    const std::string& getFacebookId() const { return m_facebookId; }
    void setFacebookId(std::string value) { m_facebookId = std::move(value); }
    int getEmailBindTimes() const { return m_emailBindTimes; }
    void setEmailBindTimes(int value) { m_emailBindTimes = value; }
    int getNicknameChangeTimes() const { return m_nicknameChangeTimes; }
    void setNicknameChangeTimes(int value) { m_nicknameChangeTimes = value; }
    int getPortraitChangeTimes() const { return m_portraitChangeTimes; }
    void setPortraitChangeTimes(int value) { m_portraitChangeTimes = value; }
    int getPositionRow() const { return m_positionRow; }
    void setPositionRow(int value) { m_positionRow = value; }
    int getPositionColumn() const { return m_positionColumn; }
    void setPositionColumn(int value) { m_positionColumn = value; }
    int getReligionId() const { return m_religionId; }
    void setReligionId(int value) { m_religionId = value; }
    int getPiety() const { return m_piety; }
    void setPiety(int value) { m_piety = value; }
    /// Null when the record had none.
    Hero* getCurrentHero() const;
    void setCurrentHero(Hero* hero);
    WonderTitle* getWonderTitle() const;
    void setWonderTitle(WonderTitle* title);
    Player* getSuperiorLordPlayer() const { return m_superiorLord; }
    /// The power as sent in a summary; the signed-in player's own is `getFinalPower`.
    int64_t getPower() const { return m_power; }
    /// Until when the owner of a map cell cannot be attacked again.
    int64_t getAttackTime() const { return m_attackTime; }
    int64_t getLastLoginTimeElapsed() const { return m_lastLoginTimeElapsed; }
    void setLastLoginTimeElapsed(int64_t value) { m_lastLoginTimeElapsed = value; }

    // ---- Currencies and counters ----

    int getGold() const { return m_gold; }
    void setGold(int value) { m_gold = value; }
    int64_t getGoldDust() const { return m_goldDust; }
    void setGoldDust(int64_t value) { m_goldDust = value; }
    /// All gold ever bought with money; it sets the VIP level.
    int getGoldCharged() const { return m_goldCharged; }
    void setGoldCharged(int value) { m_goldCharged = value; }
    int getGearEssence() const { return m_gearEssence; }
    void setGearEssence(int value) { m_gearEssence = value; }
    int getRuneEssence() const { return m_runeEssence; }
    void setRuneEssence(int value) { m_runeEssence = value; }
    int getHonor() const { return m_honor; }
    void setHonor(int value) { m_honor = value; }
    int getPrestige() const { return m_prestige; }
    void setPrestige(int value) { m_prestige = value; }

    // ---- Stocks that grow with time ----
    // Reading them, or any sum with items, may drop a timed effect that has run out; hence not const.

    int64_t getFood();
    int64_t getSilver();
    int64_t getOre();
    int64_t getMilitia();
    /// Banks what has been produced so far. Call it before changing a rate, an upkeep, a capacity or a worker count.
    void refreshResources();

    int64_t getFinalFoodWorkerProduction() const;
    int64_t getFinalSilverWorkerProduction() const;
    int64_t getFinalOreWorkerProduction() const;
    int64_t getFinalMilitiaWorkerProduction() const;
    int64_t getFinalFoodProduction(bool withItems);
    int64_t getFinalSilverProduction(bool withItems);
    int64_t getFinalOreProduction(bool withItems);
    int64_t getFinalMilitiaProduction(bool withItems);
    int64_t getTotalTroopUpkeep() const;
    int64_t getFinalFoodUpkeep(bool withItems);

    int64_t getFoodCapacity() { return effect(EffectType::FoodCapacity); }
    int64_t getSilverCapacity() { return effect(EffectType::SilverCapacity); }
    int64_t getOreCapacity() { return effect(EffectType::OreCapacity); }
    int64_t getMilitiaCapacity() { return effect(EffectType::MilitiaCapacity); }
    int64_t getTrapCapacity() { return effect(EffectType::TrapCapacity); }
    int64_t getOreProtection() { return effect(EffectType::OreProtection); }
    int64_t getFoodProtection() { return effect(EffectType::FoodProtection); }

    int getEnergy() const;
    int getStamina();
    int getStaminaMax();
    int64_t getStaminaRecoverDuration() const;
    int getStaminaBase() const { return m_stamina.amount; }
    void setStaminaBase(int value) { m_stamina.amount = value; }
    int64_t getStaminaRecoverTimeBegin() const { return m_stamina.since; }
    void setStaminaRecoverTimeBegin(int64_t value) { m_stamina.since = value; }

    int getFinalCasinoChipProduce();
    void refreshCasinoChip();
    int getCasinoChipProduce() const { return m_casinoChips.amount; }
    void setCasinoChipProduce(int value) { m_casinoChips.amount = value; }
    int64_t getCasinoChipProduceTimeBegin() const { return m_casinoChips.since; }
    void setCasinoChipProduceTimeBegin(int64_t value) { m_casinoChips.since = value; }

    // ---- Workers ----

    int getFarmer() const { return m_farmers; }
    void setFarmer(int value) { m_farmers = value; }
    int getMerchant() const { return m_merchants; }
    void setMerchant(int value) { m_merchants = value; }
    int getMiner() const { return m_miners; }
    void setMiner(int value) { m_miners = value; }
    int getOfficer() const { return m_officers; }
    void setOfficer(int value) { m_officers = value; }
    int getFarmerMax() { return static_cast<int>(effect(EffectType::FarmerMax)); }
    int getMerchantMax() { return static_cast<int>(effect(EffectType::MerchantMax)); }
    int getMinerMax() { return static_cast<int>(effect(EffectType::MinerMax)); }
    int getOfficerMax() { return static_cast<int>(effect(EffectType::BarrackWorkerMax)); }
    /// The workers without a job; may be negative.
    int getWorkerAvailable();
    int64_t getWorkerResetCoolTime() const { return m_workerResetCoolTime; }
    void setWorkerResetCoolTime(int64_t value) { m_workerResetCoolTime = value; }
    int64_t getWorkerResetTimeRemain() const;

    // ---- Effects ----

    /// One kind of bonus over all sources. A starving army has no combat bonuses.
    int64_t getEffectParamFromAll(EffectType type, bool withItems);
    int64_t getEffectParamFromBuilding(EffectType type) const;
    int64_t getEffectParamFromResearch(EffectType type) const;
    int64_t getEffectParamFromSkill(EffectType type) const;
    int64_t getEffectParamFromVIP(EffectType type) const;
    int64_t getEffectParamFromHeroGear(EffectType type) const;
    int64_t getEffectParamFromHero(EffectType type) const;
    int64_t getEffectParamFromTitle(EffectType type) const;
    int64_t getEffectParamFromPrestigeLevel(EffectType type) const;
    int64_t getEffectParamFromItem(EffectType type) const;
    bool isEffectExistInResearch(EffectType type, int param) const;

    const std::vector<Ref<EffectData>>& getEffectDataArray() const { return m_timedEffects; }
    /// The timed effect of a type, even if it has run out.
    EffectData* getEffectDataByType(EffectType type) const;
    int getActiveEffectDataCount() const;
    /// Banks the resources, then replaces the timed effect of the same type.
    void addEffectData(Ref<EffectData> timedEffect);
    void removeEffectData(EffectType type);

    int64_t getBuildTime(int64_t duration);
    int64_t getResearchTime(int64_t duration);
    int64_t getTrapBuildTime(int64_t duration);
    int64_t getFreeSpeedUpTime();
    int64_t getFinalPower() const;

    // ---- Buildings, research and timed orders ----

    const std::vector<Ref<BuildingData>>& getBuildingDataArray() const { return m_buildings; }
    BuildingData* getBuildingData(BuildingId id) const;
    /// 0 without a record of that building.
    int getBuildingLevel(BuildingId id) const;
    void addBuildingData(BuildingData* building);
    const std::vector<Ref<ResearchData>>& getResearchDataArray() const { return m_researches; }
    ResearchData* getResearchData(int researchId) const;
    void addResearchData(ResearchData* research);

    const std::vector<Ref<PendingOrder>>& getPendingOrderArray() const { return m_orders; }
    PendingOrder* getPendingOrderById(int orderId) const;
    PendingOrder* getPendingOrderByType(OrderType type) const;
    /// The order on one building; only `OrderType::Building` finds anything.
    PendingOrder* getPendingOrder(OrderType type, BuildingId id) const;
    int getPendingOrderCount(OrderType type) const;
    /// Ignores null, which is what a bad order record decodes to.
    void addPendingOrder(PendingOrder* order);
    void removePendingOrder(int orderId);

    // ---- Troops and armies ----

    /// In the order first received. Every record has its troop.
    const std::vector<Ref<TroopData>>& getTroopDataArray() const { return m_troops; }
    TroopData* getTroopData(int troopId) const;
    /// Takes over the counts of a received record and returns the held one; null for an unknown troop.
    TroopData* mergeTroopData(TroopData* received);
    // Traps count only in `getTotalTrap`.
    int64_t getTotalTroop() const;
    int64_t getTotalTrap() const;
    int64_t getWounded() const;
    int64_t getTotalDispatch() const;
    int64_t getTotalTroopLoad();

    int getTroopSize() const { return m_troopSize; }
    void setTroopSize(int value) { m_troopSize = value; }
    int64_t getFinalTroopSize();
    int getTroopSizeUpgradeChance() const { return m_troopSizeUpgradeChance; }
    void setTroopSizeUpgradeChance(int value) { m_troopSizeUpgradeChance = value; }
    /// Per mille, given the buildings' sum of `EffectType::TroopSizeUpgradeChance`.
    int getFinalTroopSizeUpgradeChance(int64_t buildingEffect) const;
    int getFinalTroopSizeUpgradeChance() const;

    int64_t getHealCoolTime() const { return m_healCoolTime; }
    void setHealCoolTime(int64_t value) { m_healCoolTime = value; }
    int64_t getHealCoolTimeRemain() const;
    int getStationedTroopAmount() const { return m_stationedTroopAmount; }
    void setStationedTroopAmount(int value) { m_stationedTroopAmount = value; }
    int getArmyCount() const { return m_armyCount; }
    void setArmyCount(int value) { m_armyCount = value; }
    int getAttackLairArmyCount() const { return m_attackLairArmyCount; }
    void setAttackLairArmyCount(int value) { m_attackLairArmyCount = value; }
    bool getHasEnemyArmy() const { return m_hasEnemyArmy; }
    void setHasEnemyArmy(bool value) { m_hasEnemyArmy = value; }

    const std::vector<Ref<WorldMapBookmark>>& getBookmarkArray() const { return m_bookmarks; }
    WorldMapBookmark* getBookmark(int row, int column) const;
    void addBookmark(WorldMapBookmark* bookmark);
    void removeBookmark(int row, int column);

    // ---- Items and gear ----

    /// In the order first received, used-up entries included. Every entry has its item.
    const std::vector<Ref<ItemData>>& getInventoryDictionary() const { return m_inventory; }
    int getItemCount(int itemId) const;
    /// The items of a category of which the player holds at least one.
    std::vector<Ref<ItemData>> getItemDataArray(ItemCategory category) const;
    /// Today's purchases by shop item id.
    std::unordered_map<int, Ref<PurchaseData>>& getPurchaseDictionary() { return m_purchases; }
    int getItemPurchaseCount(int shopItemId) const;

    const std::vector<Ref<GearData>>& getGearDataArray() const { return m_gear; }
    GearData* getGearDataById(int gearDataId) const;
    std::vector<Ref<GearData>> getGearArrayByType(GearType type, const std::vector<Ref<GearData>>& excluded = {}) const;
    /// One entry for each gear type: the equipped piece, or an empty record.
    std::vector<Ref<GearData>> getUsedGearDataArray() const;
    void addGearData(GearData* gear);
    void removeGearData(int gearDataId);
    /// Moves the equipped gear to the front, in the order of the gear types.
    void sortGearData();

    const std::vector<Ref<GearCraftData>>& getGearCraftDataArray() const { return m_gearCrafts; }
    GearCraftData* getGearCraftDataById(int gearCraftId) const;
    std::vector<Ref<GearCraftData>> getGearCraftArrayByType(GearType type) const;
    /// Reads one gear-craft record into the held one, or appends it. Returns the held record; null if it was bad.
    GearCraftData* decodeGearCraftStatus(YkSocketBuffer* buffer);

    const std::vector<Ref<GemShopItemData>>& getGemShopItemDataArray() const { return m_gemShopItems; }
    GemShopItemData* getGemShopItemData(int id) const;
    bool getIsGemShopQueried() const { return m_isGemShopQueried; }
    void setIsGemShopQueried(bool value) { m_isGemShopQueried = value; }
    int getGemMerchantRelation() const { return m_gemMerchantRelation; }
    void setGemMerchantRelation(int value) { m_gemMerchantRelation = value; }
    int getGemMerchantRefreshCost() const { return m_gemMerchantRefreshCost; }
    void setGemMerchantRefreshCost(int value) { m_gemMerchantRefreshCost = value; }
    int64_t getStatusRefreshTime() const { return m_statusRefreshTime; }
    void setStatusRefreshTime(int64_t value) { m_statusRefreshTime = value; }

    // ---- Alliance, chat and mail ----

    int64_t getAllianceId() const { return m_allianceId; }
    void setAllianceId(int64_t value) { m_allianceId = value; }
    bool hasAlliance() const { return m_allianceId != kNoAlliance; }
    const std::string& getAllianceName() const { return m_allianceName; }
    void setAllianceName(std::string value) { m_allianceName = std::move(value); }
    int64_t getAllianceLoyalty() const { return m_allianceLoyalty; }
    void setAllianceLoyalty(int64_t value) { m_allianceLoyalty = value; }
    int64_t getAllianceLoyaltyTotal() const { return m_allianceLoyaltyTotal; }
    void setAllianceLoyaltyTotal(int64_t value) { m_allianceLoyaltyTotal = value; }
    int getUnhandledAllianceAffairCount() const { return m_allianceAffairCount; }
    void setUnhandledAllianceAffairCount(int value) { m_allianceAffairCount = value; }
    int getUnhandledAllianceHelpCount() const { return m_allianceHelpCount; }
    void setUnhandledAllianceHelpCount(int value) { m_allianceHelpCount = value; }
    int getUnReadMailCount() const { return m_unreadMailCount; }
    void setUnReadMailCount(int value) { m_unreadMailCount = value; }

    Chat* getLastAllianceChat() const;
    void setLastAllianceChat(Chat* chat);
    Chat* getLastKingdomChat() const;
    void setLastKingdomChat(Chat* chat);
    int64_t getLastChatTime() const { return m_lastChatTime; }
    void setLastChatTime(int64_t value) { m_lastChatTime = value; }

    const std::vector<int64_t>& getBlockPlayerIdArray() const { return m_blockedIds; }
    bool isPlayerIdBlocked(int64_t playerId) const;
    void addBlock(int64_t playerId);
    void deleteBlock(int64_t playerId);

    // ---- Prisoners ----

    int getPrisonerCount() const { return m_prisonerCount; }
    void setPrisonerCount(int value) { m_prisonerCount = value; }
    int getHeroCaptureCount() const { return m_heroCaptureCount; }
    void setHeroCaptureCount(int value) { m_heroCaptureCount = value; }
    int getHeroExecuteCount() const { return m_heroExecuteCount; }
    void setHeroExecuteCount(int value) { m_heroExecuteCount = value; }
    int getHeroBeCapturedCount() const { return m_heroBeCapturedCount; }
    void setHeroBeCapturedCount(int value) { m_heroBeCapturedCount = value; }
    int getHeroBeExecutedCount() const { return m_heroBeExecutedCount; }
    void setHeroBeExecutedCount(int value) { m_heroBeExecutedCount = value; }

    // ---- Rewards, quests, events and campaigns ----

    const std::vector<Ref<Reward>>& getCurrentRewardArray() const { return m_currentRewards; }
    /// 1 while today's reward can be claimed.
    int getDailyRewardAvailable() const { return m_dailyRewardAvailable; }
    void setDailyRewardAvailable(int value) { m_dailyRewardAvailable = value; }
    int getSuccessiveLoginTimes() const { return m_successiveLoginTimes; }
    void setSuccessiveLoginTimes(int value) { m_successiveLoginTimes = value; }
    int getShareRewardClaimed() const { return m_shareRewardClaimed; }
    void setShareRewardClaimed(int value) { m_shareRewardClaimed = value; }
    QuestData* getMainQuestData() const;
    void setMainQuestData(QuestData* quest);
    int getQuestCompleteCount() const { return m_questCompleteCount; }
    void setQuestCompleteCount(int value) { m_questCompleteCount = value; }
    int getEventRewardAvailableCount() const { return m_eventRewardAvailableCount; }
    void setEventRewardAvailableCount(int value) { m_eventRewardAvailableCount = value; }
    bool getHasNewEvent() const { return m_hasNewEvent; }
    void setHasNewEvent(bool value) { m_hasNewEvent = value; }
    int64_t getRandomEventProgress() const { return m_randomEventProgress; }
    void setRandomEventProgress(int64_t progress) { m_randomEventProgress = progress; }
    const std::vector<Ref<Reward>>& getRandomEventRewardArray() const { return m_randomEventRewards; }
    void setRandomEventRewardArray(std::vector<Ref<Reward>> rewards) { m_randomEventRewards = std::move(rewards); }
    int64_t getGlobalEventProgress() const { return m_globalEventProgress; }
    void setGlobalEventProgress(int64_t value) { m_globalEventProgress = value; }

    const std::vector<Ref<CampaignData>>& getCampaignDataArray() const { return m_campaigns; }
    CampaignData* getCampaignData(int campaignId) const;
    /// Of the signed-in player.
    static CampaignData* getLastUnlockedCampaignData();

private:
    /// An amount that changes with time, and the moment at which it was true.
    template <typename Amount>
    struct Anchored {
        Amount amount = 0;
        int64_t since = 0;
    };
    /// What the divisions of a stock's growth left over when it was last re-anchored, each in its division's units:
    /// unit-milliseconds per hour for what was produced and eaten, thousandths of a unit for the shares of them. They
    /// go into the next count, so that re-anchoring, however often, loses nothing that was made or eaten.
    struct Leftovers {
        int64_t produced = 0;
        int64_t boost = 0;
        int64_t used = 0;
        int64_t rebate = 0;
        int64_t upkeepBoost = 0;
    };
    struct Stock {
        int64_t amount = 0;
        int64_t since = 0;
        Leftovers left; ///< None when the amount has just arrived.
    };
    static constexpr size_t kGearSlots = 6;

    int64_t effect(EffectType type) { return getEffectParamFromAll(type, true); }
    int64_t lastingEffect(EffectType type) const;
    void dropEffectIfExpired(EffectType type);
    bool isStarving();

    Stock& stock(int status) { return m_stocks[static_cast<size_t>(status - Status::Food)]; }
    const Stock& stock(int status) const { return m_stocks[static_cast<size_t>(status - Status::Food)]; }
    /// The stock as re-anchoring it now would store it.
    Stock currentStock(int status);
    int64_t foodEatenSince(int64_t since, Leftovers& left) const;
    int64_t boostShare(EffectType type, int64_t amount, int64_t since, int64_t& left) const;
    void dropEffectIfEndedBy(EffectType type, int64_t time);

    int64_t sumOverSoldiers(int64_t (*valueOf)(const TroopData&)) const;
    std::array<GearData*, kGearSlots> equippedGear() const;
    void setItemCount(int itemId, int amount);

    void decodeAccount(YkSocketBuffer* buffer);
    void decodeEconomy(YkSocketBuffer* buffer);
    void decodeBadges(YkSocketBuffer* buffer);
    void decodeSocial(YkSocketBuffer* buffer);
    void decodeTallies(YkSocketBuffer* buffer);
    void decodeIdentity(YkSocketBuffer* buffer);

    int64_t m_id = 0;
    std::string m_userName;
    std::string m_password;
    std::string m_nickName;
    std::string m_country;
    std::string m_facebookId;
    int m_emailBindTimes = 0;
    int m_nicknameChangeTimes = 0;
    int m_portraitChangeTimes = 0;
    int m_positionRow = -1;
    int m_positionColumn = -1;
    int m_religionId = -1;
    int m_piety = 0;
    Ref<Hero> m_hero;
    Ref<WonderTitle> m_wonderTitle;
    Ref<Player> m_superiorLord;
    int64_t m_power = 0;
    int64_t m_attackTime = 0;
    int64_t m_lastLoginTimeElapsed = 0;

    int m_gold = 0;
    int64_t m_goldDust = 0;
    int m_goldCharged = 0;
    int m_gearEssence = 0;
    int m_runeEssence = 0;
    int m_honor = 0;
    int m_prestige = 0;

    std::array<Stock, 4> m_stocks; ///< Food, silver, ore, militia.
    Anchored<int> m_energy;
    Anchored<int> m_stamina;
    Anchored<int> m_casinoChips;
    int m_farmers = 0;
    int m_merchants = 0;
    int m_miners = 0;
    int m_officers = 0;
    int64_t m_workerResetCoolTime = 0;

    std::vector<Ref<EffectData>> m_timedEffects;
    std::vector<Ref<BuildingData>> m_buildings;
    std::vector<Ref<ResearchData>> m_researches;
    std::vector<Ref<PendingOrder>> m_orders;

    std::vector<Ref<TroopData>> m_troops;
    std::unordered_map<int, TroopData*> m_troopsById;
    int m_troopSize = 0;
    int m_troopSizeUpgradeChance = 0;
    int64_t m_healCoolTime = 0;
    int m_stationedTroopAmount = 0;
    int m_armyCount = 0;
    int m_attackLairArmyCount = 0;
    bool m_hasEnemyArmy = false;
    std::vector<Ref<WorldMapBookmark>> m_bookmarks;

    std::vector<Ref<ItemData>> m_inventory;
    std::unordered_map<int, ItemData*> m_inventoryById;
    std::unordered_map<int, Ref<PurchaseData>> m_purchases;
    std::vector<Ref<GearData>> m_gear;
    std::vector<Ref<GearCraftData>> m_gearCrafts;
    std::vector<Ref<GemShopItemData>> m_gemShopItems;
    bool m_isGemShopQueried = false;
    int m_gemMerchantRelation = 0;
    int m_gemMerchantRefreshCost = 0;
    int64_t m_statusRefreshTime = 0;

    int64_t m_allianceId = kNoAlliance;
    std::string m_allianceName;
    int64_t m_allianceLoyalty = 0;
    int64_t m_allianceLoyaltyTotal = 0;
    int m_allianceAffairCount = 0;
    int m_allianceHelpCount = 0;
    int m_unreadMailCount = 0;
    Ref<Chat> m_lastAllianceChat;
    Ref<Chat> m_lastKingdomChat;
    int64_t m_lastChatTime = 0;
    std::vector<int64_t> m_blockedIds;

    int m_prisonerCount = 0;
    int m_heroCaptureCount = 0;
    int m_heroExecuteCount = 0;
    int m_heroBeCapturedCount = 0;
    int m_heroBeExecutedCount = 0;

    std::vector<Ref<Reward>> m_currentRewards;
    int m_dailyRewardAvailable = 0;
    int m_successiveLoginTimes = 0;
    int m_shareRewardClaimed = 0;
    Ref<QuestData> m_mainQuest;
    int m_questCompleteCount = 0;
    int m_eventRewardAvailableCount = 0;
    bool m_hasNewEvent = false;
    int64_t m_randomEventProgress = 0;
    std::vector<Ref<Reward>> m_randomEventRewards;
    int64_t m_globalEventProgress = 0;
    std::vector<Ref<CampaignData>> m_campaigns;
};
