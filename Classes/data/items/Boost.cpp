/*
 * Reads one boost row; the effect and shop group names become enum values, and the description
 * becomes display text.
 */
#include "data/items/Boost.h"

#include "data/items/Shop.h"
#include "data/text/StringResCache.h"

bool Boost::init(const XmlElement& xml) {
    return xml.require("image", m_imageName) && xml.require("effect_type", m_effectType, Effect::str2Type)
           && xml.require("shop_group_type", m_shopGroupType, ShopGroup::str2Type)
           && xml.require("description_res_id", m_description, StringResCache::getTextByResName);
}
