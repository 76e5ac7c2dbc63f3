/*
 * Loads the wonder's rules and the titles from one XML root.
 */
#include "data/worldmap/WonderParam.h"

#include "data/text/StringResCache.h"

bool WonderTitle::init(const XmlElement& xml) {
    return xml.require("id", m_id) && xml.require("name_res_id", m_name, StringResCache::getTextByResName)
           && xml.require("image", m_imageName) && xml.children("effect", m_effects);
}

bool WonderParam::read(const XmlElement& root) {
    // Titles come last and their order in the file matters, since isKingTitle looks at the first.
    return root.require("distance", m_distance) && root.require("win_duration", m_winDuration)
           && RecordTable::read(root);
}
