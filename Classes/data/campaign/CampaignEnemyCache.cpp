/*
 * Reads an enemy's id, name and image, failing if one of them is missing.
 */
#include "data/campaign/CampaignEnemyCache.h"

#include "data/text/StringResCache.h"

bool CampaignEnemy::init(const XmlElement& xml) {
    return xml.require("id", m_id) && xml.require("name_res_id", m_name, StringResCache::getTextByResName)
           && xml.require("image", m_image);
}
