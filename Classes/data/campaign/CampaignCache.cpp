/*
 * Builds campaigns, their levels and their drop lists from XML and answers lookups across them.
 * Each record reads its attributes in one chain of `&&`, so the first missing one ends the reading
 * and makes the record incomplete. A campaign holds its levels, while a level has only a plain
 * pointer back, which the campaign sets after reading and clears when it is destroyed.
 */
#include "data/campaign/CampaignCache.h"

#include "data/player/RewardKey.h"
#include "data/text/StringResCache.h"
#include "engine/core/Log.h"
#include "yk/util/Layout.h"

#include <algorithm>

namespace {

// An unknown name is only logged: the attribute still counts as present, so the record is kept
// with type `None`.
RewardType parseRewardType(const std::string& name) {
    const RewardType type = Reward::str2Type(name);
    if (type == RewardType::None) logLine("wrong level reward type : %s", name.c_str());
    return type;
}

// Fits the list to the array: "5,10" becomes 5, 10, 0, and a fourth number is dropped. Resizing
// first keeps the copy inside the array.
bool requireThresholds(const XmlElement& xml, const char* name, CampaignCache::Thresholds& thresholds) {
    std::vector<int> numbers;
    if (!xml.require(name, numbers)) return false;
    numbers.resize(thresholds.size());
    std::ranges::copy(numbers, thresholds.begin());
    return true;
}

} // namespace

bool LevelReward::init(const XmlElement& xml) {
    // Uses `m_type` at the time of the call, so `reward_type` must be read before `reward_params`.
    const auto parseParams = [this](std::string_view list) { return RewardKey::parseIds(m_type, list); };
    return xml.require("reward_type", m_type, parseRewardType) && xml.require("reward_params", m_params, parseParams)
           && xml.require("reward_single_amount", m_singleAmount);
}

std::vector<Ref<Reward>> LevelReward::getMayDropRewardArray() const {
    std::vector<Ref<Reward>> rewards;
    for (const int id : m_params)
        if (Ref<Reward> reward = RewardKey{m_type, id}.createReward(0)) rewards.push_back(std::move(reward));
    return rewards;
}

bool Level::init(const XmlElement& xml) {
    return xml.require("id", m_id) && xml.require("name", m_name) && xml.require("energy", m_energy)
           && xml.require("floor_count", m_floorCount) && xml.require("clear_times_max", m_clearTimesMax)
           && xml.require("stronghold_level", m_strongholdLevel) && xml.children("level_reward", m_rewards);
}

std::vector<Ref<Reward>> Level::getMayDropRewardArray() const {
    std::vector<Ref<Reward>> rewards;
    // A reward that two entries list appears twice.
    for (const LevelReward* entry : m_rewards)
        std::ranges::copy(entry->getMayDropRewardArray(), std::back_inserter(rewards));
    return rewards;
}

int Level::getRewardSingleAmount(const Reward* reward) const {
    // `reward` must not be null; one that has no key gives 0.
    const auto key = RewardKey::of(*reward);
    if (!key) return 0;
    const LevelReward* listing = Utils::findFirst(m_rewards, [&](const LevelReward* entry) {
        return entry->getRewardType() == key->type && std::ranges::count(entry->getRewardParamArray(), key->id) > 0;
    });
    return listing ? listing->getRewardSingleAmount() : 0;
}

Campaign::~Campaign() {
    // A `LevelData` may keep a level alive longer than its campaign, and the pointer back would
    // then dangle.
    for (Level* level : getLevelArray()) level->setCampaign(nullptr);
}

bool Campaign::init(const XmlElement& xml) {
    const bool isComplete =
        xml.require("id", m_id) && xml.require("name_res_id", m_name, StringResCache::getTextByResName)
        && xml.require("pos_x", m_posX) && xml.require("pos_y", m_posY) && xml.require("image", m_imageName)
        && xml.require("level_image_index", m_levelImageIndex)
        && xml.children("campaign_reward", m_rankRewards, Reward::createFromXml) && xml.children("level", m_levels);
    // Done for an incomplete campaign too; its destructor clears the pointers again.
    for (Level* level : getLevelArray()) level->setCampaign(this);
    return isComplete;
}

Size Campaign::getDisplaySize(Node* node) const {
    const CampaignCache* table = CampaignCache::getInstance();
    return Utils::getSizeToScale(m_imageName, table->getImageHeightMax(), table->getImagePixelHeightMax(), node);
}

bool CampaignCache::read(const XmlElement& root) {
    // The base class reads last, so a missing setting fails the table before that step.
    return requireThresholds(root, "campaign_reward_threshold", m_rewardThresholds)
           && requireThresholds(root, "campaign_rank_threshold", m_rankThresholds)
           && root.require("title_bg_height", m_titleBgHeight) && root.require("image_height_max", m_imageHeightMax)
           && root.require("image_pixel_height_max", m_imagePixelHeightMax) && RecordTable::read(root);
}

Level* CampaignCache::getLevel(int id) const {
    // If two campaigns share a level id, the earlier campaign wins.
    for (const Campaign* campaign : records())
        if (Level* level = campaign->getLevel(id)) return level;
    return nullptr;
}
