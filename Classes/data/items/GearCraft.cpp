/*
 * Builds the forging materials and their costs per tier from XML, and decodes a player's stack of
 * one material from a network buffer. A stack refers to the shared definition and uses that
 * definition's tier to ask the table for its costs, so the table has to be loaded before stacks
 * are decoded.
 */
#include "data/items/GearCraft.h"

#include "data/items/Gear.h"
#include "data/text/StringResCache.h"
#include "yk/network/YkSocketBuffer.h"
#include "yk/util/Utils.h"

bool GearCraft::init(const XmlElement& xml) {
    return xml.require("id", m_id) && xml.require("type", m_type, Gear::str2Text)
           && xml.require("name_res_id", m_name, StringResCache::getTextByResName)
           && (xml.require("image", m_imageFileName) || failedToInit(Gear::kLabel))
           && xml.require("description_res_id", m_description, StringResCache::getTextByResName)
           && xml.require("tier", m_tier);
}

void GearCraftCache::unload() {
    RecordTable::unload();
    m_forgeCraftCosts.clear();
    m_forgeSilverCosts.clear();
}

// The limits and cost lists are read before the rows; a missing one ends the load with false
// before a material is built.
bool GearCraftCache::read(const XmlElement& root) {
    return root.require("tier_max", m_tierMax) && root.require("forge_gear_craft_costs", m_forgeCraftCosts)
           && root.require("forge_silver_costs", m_forgeSilverCosts) && RecordTable::read(root);
}

int GearCraftCache::getForgeGearCraftCosts(int tier) const {
    return Utils::entryNumbered(m_forgeCraftCosts, tier);
}

int64_t GearCraftCache::getForgeSilverCosts(int tier) const {
    return Utils::entryNumbered(m_forgeSilverCosts, tier);
}

// The id waits in a local until the whole message has proved readable, so a truncated one leaves
// the old material in place. An unknown id gives a null material, for which both costs are 0.
void GearCraftData::decode(YkSocketBuffer* buffer) {
    const int id = buffer->readInt();
    buffer->readInto(m_amount);
    if (!buffer->isBad()) m_craft = GearCraftCache::getInstance()->getGearCraft(id);
}

int GearCraftData::getForgeCraftCost() const {
    return m_craft ? GearCraftCache::getInstance()->getForgeGearCraftCosts(m_craft->getTier()) : 0;
}

int64_t GearCraftData::getForgeSilverCost() const {
    return m_craft ? GearCraftCache::getInstance()->getForgeSilverCosts(m_craft->getTier()) : 0;
}
