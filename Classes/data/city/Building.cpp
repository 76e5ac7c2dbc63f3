/*
 * Loads the building definitions and answers questions about levels, prerequisites, names and
 * picture sizes. BuildingCache holds the definitions and the settings shared by all buildings; a
 * BuildingData points to one of those definitions and adds the player's level.
 * BuildingData::decode looks its definition up by id, so the cache has to be filled before player
 * data is read. Unlocking depends on the signed-in player as well, through ownBuildingLevel.
 */
#include "data/city/Building.h"

#include "data/city/GfxEffectParam.h"
#include "data/player/Player.h"
#include "data/text/StringResCache.h"
#include "yk/network/YkSocketBuffer.h"
#include "yk/util/Layout.h"

#include <algorithm>

namespace {

/// The buildings that a building's first level names, over all groups.
std::vector<const BuildingPrerequisite*> buildingsNeededFirst(const Building* building) {
    // The list only borrows its entries, which belong to the building's first level.
    std::vector<const BuildingPrerequisite*> needed;
    if (!building || building->getLevelArray().empty()) return needed;
    // The empty check above must come first, since front() needs at least one level. The groups
    // are flattened into one list, so alternatives within a group are all returned.
    for (const BuildingPrerequisiteGroup* group : building->getLevelArray().front()->getPrerequisiteGroupArray())
        for (const BuildingPrerequisite* member : group->getPrerequisiteArray())
            if (member->getType() == PrerequisiteType::BuildingLevel) needed.push_back(member);
    return needed;
}

} // namespace

bool Building::init(const XmlElement& xml) {
    // The chain stops at the first attribute that fails, which leaves the later fields at their
    // defaults and makes init return false. Decorations go through createFromXml because their
    // class depends on their type.
    return xml.require("id", m_id) && xml.require("pos_x", m_posX) && xml.require("pos_y", m_posY)
           && xml.require("name_pos_y", m_namePosY) && xml.require("not_build_name_pos_y", m_notBuildNamePosY)
           && xml.require("not_build_image_pos_y", m_notBuildImagePosY) && xml.require("z_order", m_zOrder)
           && xml.require("name_res_id", m_name, StringResCache::getTextByResName) && xml.require("image", m_imageName)
           && xml.require("name_image", m_nameImageName) && xml.require("shadow_image", m_shadowImageName)
           && xml.require("not_build_image", m_notBuildImageName) && xml.require("not_build_height", m_notBuildHeight)
           && xml.require("unlock_level", m_unlockLevel)
           && xml.children("gfx_effect_param", m_decorations, GfxEffectParam::createFromXml)
           && xml.children("building_level", m_levels);
}

bool Building::isUnlocked() const {
    // Without a player the stronghold level is 0, so just the buildings with an unlock level of 0
    // or less count as unlocked.
    return ownBuildingLevel(BuildingId::Stronghold) >= m_unlockLevel;
}

Size Building::getDisplaySize(Node* node) const {
    const BuildingCache* table = BuildingCache::getInstance();
    return Utils::getSizeToScale(m_imageName, table->getBuildingHeightMax(), table->getImageHeightMax(), node);
}

std::vector<std::string> Building::getEffectResArray() const {
    std::vector<std::string> images;
    for (const GfxEffectParam* decoration : m_decorations)
        std::ranges::move(decoration->getImageNameArray(), std::back_inserter(images));
    return images;
}

Effect* Building::getPrevEffect(int index, const Effect* effect) const {
    // The index is a position and not a level number: 0 means level 1.
    const BuildingLevel* level = Utils::elementOrZero(m_levels, index);
    return level ? level->getEffectLike(effect) : nullptr;
}

int Building::getBuildingLevelByEffect(EffectType type, int64_t value) const {
    // The value must match exactly. If levels 1 to 3 grant 10, 20 and 30 of a type, 20 gives level
    // 2 and 25 gives -1.
    for (const BuildingLevel* level : m_levels)
        for (const Effect* effect : level->getEffectArray())
            if (effect->getType() == type && effect->getParam() == value) return level->getLevel();
    return -1;
}

std::string Building::id2WorkerName(BuildingId id) {
    switch (id) {
    case BuildingId::Mine: return tr("miner");
    case BuildingId::Marketplace: return tr("merchant");
    case BuildingId::Farm: return tr("farmer");
    case BuildingId::Barrack: return tr("officer");
    default: return {};
    }
}

bool BuildingCache::read(const XmlElement& root) {
    // The shared settings are read before the buildings, and a single missing one skips
    // RecordTable::read, so no building is loaded.
    return root.require("name_bg_height", m_nameBgHeight) && root.require("build_height_max", m_buildingHeightMax)
           && root.require("image_height_max", m_imageHeightMax) && root.require("soldier_z_order", m_soldierZOrder)
           && root.require("food_production_each_farmer_per_hour", m_foodPerFarmer)
           && root.require("ore_production_each_miner_per_hour", m_orePerMiner)
           && root.require("silver_production_each_merchant_per_hour", m_silverPerMerchant)
           && root.require("militia_production_each_officer_every_ten_hour", m_militiaPerOfficer)
           && root.require("casino_chip_production_per_hour", m_casinoChipsPerHour)
           && root.require("casino_chip_capacity", m_casinoChipCapacity)
           && root.require("extra_casino_chip_gold_cost", m_extraCasinoChipGoldCost)
           && root.require("worker_reset_cost_factor", m_workerResetCostFactor)
           && root.require("worker_reset_cost", m_workerResetCost) && RecordTable::read(root);
}

std::string BuildingCache::getBuildingName(BuildingId id) const {
    const Building* building = getBuilding(id);
    return building ? building->getName() : "";
}

void BuildingData::decode(YkSocketBuffer* buffer) {
    const BuildingId id{buffer->readInt()};
    buffer->readInto(m_level);
    // The check follows both reads, so a message that breaks off after the id keeps the old
    // building. An id that the table does not know sets the building to null, which the methods
    // below allow for.
    if (!buffer->isBad()) m_building = BuildingCache::getInstance()->getBuilding(id);
}

BuildingLevel* BuildingData::getCurrentBuildingLevel() const {
    // With three levels defined, level 3 gives the last of them, while 0 and 4 give null.
    return m_building ? Utils::entryNumbered(m_building->getLevelArray(), m_level).get() : nullptr;
}

bool BuildingData::isFirstLevelBuildingPrerequisiteMeet() const {
    // An empty list passes, so a building that names no other building, or a null one, meets its
    // prerequisites.
    return std::ranges::all_of(buildingsNeededFirst(m_building), &BuildingPrerequisite::isQualified);
}

std::string BuildingData::getFirstLevelBuildingPrerequisiteText() const {
    // The list is a temporary, but the pointer taken from it stays valid because the building's
    // definition keeps the prerequisite alive.
    const BuildingPrerequisite* first = Utils::elementOrZero(buildingsNeededFirst(m_building), 0);
    if (!first) return {};
    // For this type of prerequisite getParam holds the id of the needed building, and the text
    // takes getSubParam beside its name.
    const std::string name = BuildingCache::getInstance()->getBuildingName(BuildingId{first->getParam()});
    return tr("build_building_prerequisite", name, first->getSubParam());
}

int ownBuildingLevel(BuildingId id) {
    const Player* player = Player::getInstance();
    return player ? player->getBuildingLevel(id) : 0;
}
