/*
 * Builds one list of sheets, sounds and images, partly from fixed names and partly from the image
 * names in the game's data tables. keptResources hands the names over group by group to a local
 * function, which drops the empty and repeated ones and wraps the rest in resources. The result
 * holds a name once, in the place where it first came up. The tables are read at each call, so
 * they must be filled beforehand, or their images are missing from the list.
 */
#include "shell/start/KeptResources.h"

#include "data/GameData.h"
#include "data/campaign/CampaignSkillCache.h"
#include "data/hero/Hero.h"
#include "data/items/Gear.h"
#include "data/items/GearCraft.h"
#include "data/items/Item.h"
#include "data/troops/TroopCache.h"

#include <unordered_set>

namespace {

// clang-format off
constexpr const char* kSheets[] = {
    "world_map.plist", "poker.plist", "building_ani_res.plist",
};

// The type of a resource comes from the call in keptResources that takes the array, not from the
// file's ending, so only sounds belong here.
constexpr const char* kSounds[] = {
    "common_button_click.mp3", "common_close.mp3", "common_tab.mp3", "order_complete.mp3", "start_build_building.mp3",
    "start_research.mp3", "start_train_troop.mp3",
};

// Goes in ahead of the table images. A name that stands in a later group too keeps its place from
// here.
constexpr const char* kStatusImages[] = {
    "tag_gold.png", "tag_gold_dust.png", "tag_energy.png", "tag_worker.png", "tag_farmer.png", "tag_miner.png",
    "tag_merchant.png", "tag_officer.png", "tag_food.png", "tag_ore.png", "tag_silver.png", "tag_militia.png",
    "tag_prestige.png", "tag_exp.png", "tag_pointer.png", "tag_honor.png", "tag_global_event_progress.png",
    "tag_stamina.png", "bg_tex_0.png", "bg_gold_dust.png", "bg_red.png",
};

// Goes in last, so a name that a table has already given is dropped here. A name may therefore
// stand here even if some item or troop uses the same image.
constexpr const char* kWidgetImages[] = {
    "strong_vs_weak.png", "tag_plus.png", "tag_vip.png", "tag_campaign.png", "tag_alliance.png", "tag_contact.png",
    "tag_demesne.png", "tag_inventory.png", "tag_mail.png", "tag_quest.png", "tag_rank.png", "tag_settings.png",
    "tag_help.png", "tag_shop.png", "tag_tick.png", "tag_chest_small.png", "shine_gold_small.png",
    "tag_arrow_gold_right.png", "tag_gear.png", "tag_forge.png", "tag_alliance_loyalty.png", "tag_title_leader.png",
    "tag_title_chancellor.png", "tag_star_light.png", "tag_star_dark.png", "tag_star_gray.png", "tag_equipped.png",
    "tag_gear_essence.png", "tag_rune_essence.png", "tag_arrow_left.png", "tag_wing.png", "tag_ally_help.png",
    "tag_gem_merchant.png", "tag_news.png", "tag_army_normal.png", "tag_skill_point_plus.png",
    "tag_skill_point_plus_bg.png", "tag_main_quest.png", "tag_event.png", "tag_locked.png", "face_weapon.png",
    "face_armor.png", "face_helmet.png", "face_boot.png", "face_necklace.png", "face_ring.png", "face_mask.png",
    "face_mask_full.png", "face_mask_2_line.png", "face_unknown.png", "npc_0.png", "bar_bg_1.png", "bar_bg_3.png",
    "bar_blue_1.png", "bar_green.png", "bar_thumb_0.png", "bar_purple.png", "button_help.png", "button_page_up.png",
    "button_page_down.png", "button_chat.png", "button_fold.png", "button_on.png", "button_off.png", "button_city.png",
    "button_map.png", "button_wait.png", "button_up.png", "title_text_bg_3.png", "title_text_bg_4.png",
    "bg_editbox_gray.png", "bg_editbox_white.png", "bg_popup_1.png", "bg_popup_2.png", "bg_popup_4.png",
    "bg_popup_5.png", "bg_popup_6.png", "bg_popup_7.png", "bg_popup_8.png", "bg_popup_9.png", "bg_popup_10.png",
    "bg_text_0.png", "bg_text_1.png", "bg_text_2.png", "bg_text_3.png", "bg_text_4.png", "bg_text_6.png",
    "bg_text_7.png", "bg_text_8.png", "bg_text_9.png", "bg_text_10.png", "bg_text_11.png", "bg_text_12.png",
    "bg_text_13.png", "bg_text_14.png", "bg_text_16.png", "bg_text_17.png", "bg_text_18.png", "bg_text_19.png",
    "bg_text_22.png", "bg_table_item_0.png", "bg_table_item_1.png", "bg_table_item_3.png", "bg_table_item_4.png",
    "bg_table_item_5.png", "bg_table_item_8.png", "bg_button_0.png", "bg_button_1.png", "bg_button_2.png",
    "bg_button_4.png", "bg_button_5.png", "bg_button_6.png", "bg_button_8.png", "bg_black_transparent.png",
    "bg_empty.png", "bg_red_circle.png", "bg_yellow_circle_glow.png", "bg_gift_quality_0.png", "bg_gift_quality_1.png",
    "bg_gift_quality_2.png", "bg_gift_quality_3.png", "bg_gift_quality_4.png", "bg_gift_quality_5.png",
    "bg_mail_read.png", "bg_mail_unread.png", "bg_rally_duration_none.png", "bg_rally_duration_minute.png",
    "bg_rally_duration_hour.png", "bg_rally_defensive.png", "bg_army_status_attack_camp.png",
    "bg_army_status_attack_city.png", "bg_army_status_attack_lair.png", "bg_army_status_attack_wonder.png",
    "bg_army_status_camp.png", "bg_army_status_garrison.png", "bg_army_status_garrison_wonder.png",
    "bg_army_status_harvest.png", "bg_army_status_return.png", "bg_army_status_scout.png",
    "bg_army_status_go_join_army.png", "bg_army_status_go_camp.png", "bg_army_status_defend_wonder.png",
    "char_map_blue.png", "char_map_red.png", "char_map_white_frame.png", "char_map_white_frame_cross.png",
    "char_map_white_frame_k.png", "char_map_white_frame_m.png", "char_map_teal_frame.png",
    "char_map_teal_frame_cross.png", "char_map_teal_frame_k.png", "char_map_teal_frame_m.png", "border_table_lower.png",
    "border_table_upper.png", "border_table_lower_1.png", "border_table_upper_1.png", "frame_face.png",
    "frame_mask.png", "frame_mask_red.png", "frame_quality_0.png", "frame_quality_1.png", "frame_quality_2.png",
    "frame_quality_3.png", "frame_quality_4.png", "frame_quality_5.png", "frame_dark.png", "frame_face_prisoner.png",
    "line_brown.png", "line_white_h.png", "line_white_v.png", "tag_white_circle.png", "bg_tab_brown.png",
    "bg_tab_gray.png", "particle_star.png", "particle_star_black.png", "text_level.png",
};
// clang-format on

std::vector<std::string> imagesOfTables() {
    // Takes the names as the tables give them, with repeats and empty strings, since keptResources
    // filters both.
    std::vector<std::string> images;
    // An item gives two names, its background and its tag. Fifty items with one common background
    // and fifty different tags add 100 names here, of which at most 51 reach the final list.
    for (const Item* item : ItemCache::getInstance()->getItemArray())
        images.insert(images.end(), {item->getBgImageFileName(), item->getTagImageFileName()});
    for (const Gear* gear : GearCache::getInstance()->getGearArray()) images.push_back(gear->getImageFileName());
    for (const GearCraft* craft : GearCraftCache::getInstance()->getGearCraftArray())
        images.push_back(craft->getImageFileName());
    // The maximum is itself a valid id, so a maximum of 20 gives 21 faces, from 0 to 20. A
    // negative maximum would give none.
    for (int id = 0; id <= GameData::getInstance()->getPortraitIdMax(); ++id)
        images.push_back(Hero::faceFileNameOf(id));
    for (const CampaignSkill* skill : CampaignSkillCache::getInstance()->getSkillArray())
        images.push_back(skill->getImage());
    for (const Troop* troop : TroopCache::getInstance()->getTroopArray()) images.push_back(troop->getImage());
    return images;
}

} // namespace

// Each call makes a new list with new resource objects and keeps nothing for the next one, so a
// later call follows any change in the tables.
std::vector<Ref<YkResource>> keptResources() {
    std::vector<Ref<YkResource>> resources;
    // Shared by all the groups, as a set for each group would let a name from two of them in
    // twice. It holds names without their types, so a name listed as one type is not added again
    // as another.
    std::unordered_set<std::string> listed;
    // The names are a generic parameter because the fixed groups are arrays of C strings and the
    // tables give a vector of strings.
    const auto add = [&](YkResource::Type type, const auto& names) {
        // The insertion reports in `second` whether the name was new, so of "a.png", "" and
        // "a.png" only the first gets through. The test for emptiness comes first and keeps empty
        // names out of the set. It reads the C strings up to their end, so the arrays must not
        // contain a null pointer.
        for (const auto& name : names)
            if (!std::string_view(name).empty() && listed.insert(name).second)
                resources.push_back(makeRef<YkResource>(type, name, true));
    };

    using enum YkResource::Type;
    // The order of these calls is the order of the result, and it also settles which group a
    // repeated name is counted in.
    add(Sheet, kSheets);
    add(Sound, kSounds);
    add(Image, kStatusImages);
    add(Image, imagesOfTables());
    add(Image, kWidgetImages);
    return resources;
}
