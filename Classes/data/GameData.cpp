/*
 * Fills the game-wide constants from the definition file and turns durations into short texts. A
 * load first clears the old values, then the base class finds and parses the file and hands the
 * root to read. That reads the constants in a fixed order, derives the hero and gift lists from
 * them, and last reads the two reward lists. The derived lists are appended to, so they rely on
 * the clearing before. The time helpers are static and use none of the loaded constants, only the
 * text table.
 */
#include "data/GameData.h"

#include "data/Arithmetic.h"
#include "data/player/OwnBonus.h"
#include "data/player/Reward.h"
#include "data/text/StringResCache.h"
#include "engine/core/Clock.h"

#include <algorithm>

namespace {

/// Keeps a mistyped `alliance_gift_level_max` from filling the memory.
constexpr int kGiftLevelLimit = 10'000;

// One step of the time scale: its length, and the text keys for a time that has passed and for one
// that is left. Both keys go to tr together with the count.
struct TimeUnit {
    int64_t millis;
    const char* elapsedKey;
    const char* remainKey;
};

constexpr TimeUnit kSecond{1'000, "sec_ago", "sec_remain"};
constexpr TimeUnit kMinute{kMillisPerMinute, "min_ago", "min_remain"};
constexpr TimeUnit kHour{kMillisPerHour, "hour_ago", "hour_remain"};
constexpr TimeUnit kDay{kMillisPerDay, "day_ago", "day_remain"};

// Tries the units from the longest down, so the first that fits is the largest; in another order a
// day would already match as minutes. 7,200,000 ms is below a day and gives hours, 90,000 ms gives
// minutes.
TimeUnit largestUnitIn(int64_t millis) {
    for (const TimeUnit& unit : {kDay, kHour, kMinute})
        if (millis >= unit.millis) return unit;
    // Also reached for 0 and for negative times, so there is a unit for whatever is passed in, and
    // its length is never 0 for the division that follows.
    return kSecond;
}

} // namespace

bool GameData::load() {
    // Must come before the base class looks for the file, because that leaves the contents alone
    // when there is none.
    unload();
    return DefinitionTable::load();
}

bool GameData::read(const XmlElement& root) {
    // The result is kept rather than returned at once, since the derived lists below are wanted in
    // either case.
    const bool isComplete = readConstants(root);
    // Also after a gap, so that what was read before it is usable.
    deriveHeroLists();
    deriveGiftExp();
    // With a constant missing, neither reward list is read. A failure among the email rewards
    // likewise leaves the Facebook ones unread.
    return isComplete && root.children("bind_email_reward", m_values.emailBindRewards, Reward::createFromXml)
           && root.children("bind_facebook_reward", m_values.facebookBindRewards, Reward::createFromXml);
}

// The chain stops at the first attribute that is absent, and the fields after it keep the defaults
// that unload gave them. The order here therefore decides what survives a gap: without energy_max
// the name limits are set, but the hero lists stay empty. An attribute that is present but is no
// number does not stop the chain; its field stays 0.
bool GameData::readConstants(const XmlElement& root) {
    // clang-format off
    return root.require("pay_prefix", m_values.payPrefix)
        && root.require("username_length_min", m_values.usernameLengthMin)
        && root.require("username_length_max", m_values.usernameLengthMax)
        && root.require("password_length_min", m_values.passwordLengthMin)
        && root.require("password_length_max", m_values.passwordLengthMax)
        && root.require("nickname_length_min", m_values.nicknameLengthMin)
        && root.require("nickname_length_max", m_values.nicknameLengthMax)
        && root.require("nickname_change_cost", m_values.nicknameChangeCost)
        && root.require("portrait_change_cost", m_values.portraitChangeCost)
        && root.require("portrait_id_max", m_values.portraitIdMax)
        && root.require("energy_max", m_values.energyMax)
        && root.require("energy_restore_duration", m_values.energyRestoreDuration)
        && root.require("gear_max", m_values.gearMax)
        && root.require("gem_merchant_relation_max", m_values.gemMerchantRelationMax)
        && root.require("hero_exp_max", m_values.heroExpMax)
        && root.require("share_reward_claim_max", m_values.shareRewardClaimMax)
        && root.require("hero_skill_point_per_level", m_values.heroSkillPointPerLevel)
        && root.require("hero_skill_reset_cost", m_values.heroSkillResetCost)
        && root.require("power_building_level_factor", m_values.powerBuildingLevelFactor)
        && root.require("power_skill_point_factor", m_values.powerSkillPointFactor)
        && root.require("power_research_factor", m_values.powerResearchFactor)
        && root.require("power_gear_factor_a", m_values.powerGearFactorA)
        && root.require("power_gear_factor_b", m_values.powerGearFactorB)
        && root.require("power_gear_factor_c", m_values.powerGearFactorC)
        && root.require("gold_dust_2_gold_rate", m_values.goldDust2GoldRate)
        && root.require("stamina_max", m_values.staminaMax)
        && root.require("stamina_recover_duration", m_values.staminaRecoverDuration)
        && root.require("book_of_leadership_factor", m_values.bookOfLeadershipFactor)
        && root.require("book_of_leadership_exceed_factor", m_values.bookOfLeadershipExceedFactor)
        && root.require("stronghold_level_of_harvest_protection", m_values.strongholdLevelOfHarvestProtection)
        && root.require("chat_text_length_max", m_values.chatTextLengthMax)
        && root.require("chat_cooldown", m_values.chatCooldown)
        && root.require("friend_max", m_values.friendMax)
        && root.require("block_max", m_values.blockMax)
        && root.require("mail_title_length_max", m_values.mailTitleLengthMax)
        && root.require("mail_content_length_max", m_values.mailContentLengthMax)
        && root.require("mail_saved_max", m_values.mailSavedMax)
        && root.require("bookmark_max", m_values.bookmarkMax)
        && root.require("bookmark_alias_length_max", m_values.bookmarkAliasLengthMax)
        && root.require("alliance_create_cost", m_values.allianceCreateCost)
        && root.require("alliance_change_name_cost", m_values.allianceChangeNameCost)
        && root.require("alliance_change_portrait_cost", m_values.allianceChangePortraitCost)
        && root.require("alliance_portrait_id_max", m_values.alliancePortraitIdMax)
        && root.require("alliance_member_max_base", m_values.allianceMemberMaxBase)
        && root.require("alliance_member_max_per_level", m_values.allianceMemberMaxPerLevel)
        && root.require("alliance_name_length_max", m_values.allianceNameLengthMax)
        && root.require("alliance_description_length_max", m_values.allianceDescriptionLengthMax)
        && root.require("alliance_chancellor_max", m_values.allianceChancellorMax)
        && root.require("alliance_gift_level_max", m_values.allianceGiftLevelMax)
        && root.require("alliance_gift_exp_factor", m_values.allianceGiftExpFactor)
        && root.require("alliance_exp_max", m_values.allianceExpMax)
        && root.require("blackjack_multipliers", m_values.blackjackMultipliers)
        && root.require("blackjack_cheating_poker_cost", m_values.blackjackCheatingPokerCost)
        && root.require("troop_upgrade_chance_minimal", m_values.troopUpgradeChanceMinimal)
        && root.require("pending_order_free_speed_up_duration", m_values.pendingOrderFreeSpeedUpDuration)
        && root.require("war_rally_duration", m_values.warRallyDuration)
        && root.require("combat_ani_duration", m_values.combatAniDuration)
        && root.require("world_map_size", m_values.worldMapSize)
        && root.require("world_map_tile_size", m_values.worldMapTileSize)
        && root.require("world_map_query_tile_column_count", m_values.worldMapQueryTileColumnCount)
        && root.require("world_map_query_tile_row_count", m_values.worldMapQueryTileRowCount)
        && root.require("world_map_resource_harvest_base", m_values.worldMapResourceHarvestBase)
        && root.require("world_map_gold_dust_harvest_base", m_values.worldMapGoldDustHarvestBase)
        && root.require("lair_attack_times_costs", m_values.lairAttackTimesCosts);
    // clang-format on
}

// The experience list sets the number of levels. The other two lists are cut or filled up with
// zeros to its length, so one level index fits all of them. With 60 experience entries and 58
// reset costs, the last two levels cost 0.
void GameData::deriveHeroLists() {
    m_values.heroSkillPointPerLevel.resize(m_values.heroExpMax.size());
    m_values.heroSkillResetCost.resize(m_values.heroExpMax.size());
    int64_t total = 0;
    for (const int points : m_values.heroSkillPointPerLevel) {
        // Running sum: 3, 3 and 4 points for the first three levels give totals of 3, 6 and 10.
        total += points;
        m_values.heroSkillPointTotal.push_back(static_cast<int>(total));
    }
}

// The first level takes ten times the square of the base member count, and each further level the
// previous amount times the factor. A base of 50, a factor of 2 and three levels give 25,000,
// 50,000, 100,000 and then -1.
void GameData::deriveGiftExp() {
    const int64_t members = m_values.allianceMemberMaxBase;
    // The member count is widened to 64 bits above, so that 10 * members cannot overflow before
    // the call.
    int64_t exp = saturatedProduct(10 * members, members);
    for (int level = 0; level < std::min(m_values.allianceGiftLevelMax, kGiftLevelLimit); ++level) {
        m_values.allianceGiftExpMax.push_back(exp);
        exp = saturatedProduct(exp, m_values.allianceGiftExpFactor);
    }
    // Added even when the loop did not run, so after a load that reached read the list has at
    // least this end mark.
    m_values.allianceGiftExpMax.push_back(-1);
}

int GameData::getAllianceCreateCost() const {
    // Asked anew on each call, so the price follows the player's current bonus without a reload.
    const bool isFree = ownBonus(EffectType::CreateAllianceForFree) != 0;
    return isFree ? 0 : m_values.allianceCreateCost;
}

std::string GameData::timeElapsed2Str(int64_t millis) {
    // The division drops the remainder: 119,000 ms reads as 1 minute, and 900 ms as 0 seconds.
    const TimeUnit unit = largestUnitIn(millis);
    return tr(unit.elapsedKey, millis / unit.millis);
}

std::string GameData::timeRemain2Str(int64_t millis) {
    // Rounds down like the elapsed time, so the text can name less than is really left: 7,100,000
    // ms shows as 1 hour.
    const TimeUnit unit = largestUnitIn(millis);
    return tr(unit.remainKey, millis / unit.millis);
}
