/*
 * Reads lair kinds and lair levels from one XML file, sorting the elements into two lists by their
 * tag.
 */
#include "data/worldmap/MapLairCache.h"

#include "data/player/RewardKey.h"
#include "data/text/StringResCache.h"

bool MapLair::init(const XmlElement& xml) {
    // Looks at m_rewardType at the moment it is called, so reward_type has to be read before
    // reward_param. For a type other than Resource or Item the text is ignored and the list stays
    // empty, which makes getDescription answer an empty text for any index.
    const auto parseParams = [this](std::string_view list) {
        const bool hasParams = m_rewardType == RewardType::Resource || m_rewardType == RewardType::Item;
        return hasParams ? RewardKey::parseIds(m_rewardType, list) : std::vector<int>();
    };
    return xml.require("id", m_id) && xml.require("name_res_id", m_name, StringResCache::getTextByResName)
           && xml.require("image", m_imageName) && xml.require("clear_times_max", m_clearTimesMax)
           && xml.require("reward_type", m_rewardType, Reward::str2Type)
           && xml.require("reward_param", m_rewardParams, parseParams);
}

std::string MapLair::getDescription(int paramIndex) const {
    if (paramIndex < 0 || paramIndex >= std::ssize(m_rewardParams)) return {};
    return tr("map_lair_description", RewardKey{m_rewardType, m_rewardParams[paramIndex]}.getName());
}

void MapLairCache::unload() {
    m_lairs.clear();
    m_levels.clear();
}

bool MapLairCache::read(const XmlElement& root) {
    return root.forEachChild(nullptr, [this](const XmlElement& xml) {
        if (xml.name() == "map_lair") return xml.appendTo(m_lairs);
        if (xml.name() == "map_lair_level") return xml.appendTo(m_levels);
        // An element with another tag is passed over and does not count as a failure.
        return true;
    });
}
