/*
 * Writes definition tables as XML strings and loads them straight into the table singletons, with
 * no file involved. The record builders return text that can be joined with + and handed to a
 * loader, which adds the root attributes. Buildings must be loaded and a player signed in before a
 * building level is set.
 */
#pragma once
/// Definition tables of a few records, written out in the test that needs them.

#include "data/city/Building.h"
#include "data/items/Item.h"
#include "data/player/Player.h"
#include "data/text/StringResCache.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace small {

/// Loads a table from its root's children and attributes.
template <class Table>
bool load(const std::string& children, const std::string& attributes = "") {
    return Table::getInstance()->loadText("<root " + attributes + ">" + children + "</root>");
}

inline void texts(std::initializer_list<std::pair<const char*, const char*>> rows) {
    std::string xml;
    // Key and text go into the XML as they are, so a character such as & or < has to be written as
    // an entity.
    for (const auto& [key, text] : rows) xml += formatText("<string name='%s'>%s</string>", key, text);
    load<StringResCache>(xml);
}

/// An item whose name has the key "item_<id>" and whose description has the key "about_<id>".
inline std::string item(int id, const std::string& type = "currency", const std::string& param = "0", int subParam = 0,
                        const std::string& more = "obtain_text_res_id=''") {
    // For id 30 the keys are item_30 and about_30. A caller who passes more replaces the default
    // and has to include obtain_text_res_id if the item needs it. param is a string because a gem
    // names its effect there, for example troop_attack.
    return formatText("<item id='%d' bg_image='' tag_image='' name_res_id='item_%d' description_res_id='about_%d' "
                      "type='%s' category='special' param='%s' sub_param='%d' duration='0' %s/>",
                      id, id, id, type, param, subParam, more);
}

inline bool loadItems(const std::string& items) {
    return load<ItemCache>(items, "gem_merge_cost='1' gem_level_max='3'");
}

inline std::string building(BuildingId id, const std::string& nameKey, const std::string& children = "") {
    // The name key also names the picture: "farm" gives farm.png.
    return formatText(
        "<building id='%d' pos_x='0' pos_y='0' name_pos_y='0' not_build_name_pos_y='0' "
        "not_build_image_pos_y='0' z_order='0' name_res_id='%s' image='%s.png' name_image='' shadow_image='' "
        "not_build_image='' not_build_height='0' unlock_level='2'>%s</building>",
        static_cast<int>(id), nameKey, nameKey, children);
}

inline bool loadBuildings(const std::string& buildings) {
    return load<BuildingCache>(
        buildings, "name_bg_height='0' build_height_max='0.5' image_height_max='400' soldier_z_order='0' "
                   "food_production_each_farmer_per_hour='1' ore_production_each_miner_per_hour='1' "
                   "silver_production_each_merchant_per_hour='1' militia_production_each_officer_every_ten_hour='1' "
                   "casino_chip_production_per_hour='1' casino_chip_capacity='1' extra_casino_chip_gold_cost='1' "
                   "worker_reset_cost_factor='1' worker_reset_cost='1'");
}

inline std::string platform(const std::string& loginType, const std::string& system, const std::string& rateUrl) {
    return formatText("<platform_param login_type='%s' platform='%s' rate_url='%s' forum_url='' share_url='' "
                      "news_url='' download_url='' share_image_name='' share_image_url='' pay_url='' new_feature='' "
                      "contact_ways='' is_ad_available='0' version_code='0'/>",
                      loginType, system, rateUrl);
}

/// Signs in a player who has nothing.
inline Player* signIn() {
    // Puts a new player in place of the current one, so levels and items set earlier do not carry
    // over.
    Player::reset(makeRef<Player>());
    return Player::getInstance();
}

inline void setBuildingLevel(BuildingId id, int level) {
    Player* player = Player::getInstance();
    // The record is created on the first call for a building; later calls find it and only change
    // the level, which may also go down.
    if (!player->getBuildingData(id))
        player->addBuildingData(makeRef<BuildingData>(BuildingCache::getInstance()->getBuilding(id)));
    player->getBuildingData(id)->setLevel(level);
}

} // namespace small
