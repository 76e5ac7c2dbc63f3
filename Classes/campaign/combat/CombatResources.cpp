// The files that the combat screen, its board and its effects need.

#include "campaign/board/TileSet.h"
#include "campaign/combat/LevelCombatMainLayer.h"

#include <set>

namespace {

// The sheets are numbered from 0, so this is one more than the last number in the file names.
constexpr int kSheetCount = 11;

// clang-format off
constexpr const char* kSounds[] = {
    "tile_block.mp3", "take_curse_damage.mp3", "take_normal_damage.mp3", "gain_armor.mp3", "lose_armor.mp3",
    "skill_ressurect.mp3", "scroll_banish.mp3", "scroll_ice_shackle.mp3", "show_skill.mp3", "skill_resist.mp3",
    "show_fog.mp3", "melee_attack.mp3", "magic_attack.mp3", "ranged_attack.mp3", "polymorph.mp3", "blaze.mp3",
    "gain_power.mp3", "lose_power.mp3", "plague.mp3", "flag_emerge.mp3", "flag_removed.mp3", "found_reward.mp3",
    "gain_morale_impact.mp3", "gain_mana_impact.mp3", "gain_mana.mp3", "teleport.mp3", "fire_ball.mp3",
    "fire_ball_impact.mp3", "gem.mp3",
};

// Holds fixed names only. Tile pictures depend on the campaign, and those of scrolls, skills and
// enemies on the tables, so declareResources adds both separately.
constexpr const char* kImages[] = {
    // The HUD
    "bg_level_combat.png", "text_floor.png", "char_map_gold.png", "char_map_red_bold.png", "weapon_0.png",
    "particle_shard_blue.png", "particle_shard_yellow.png",
    // Tiles and drops
    "smoke_0.png", "tag_crown.png", "tag_red_cross.png", "portal_normal.png", "portal_normal_core_bg.png",
    "portal_normal_core.png", "portal_exit.png", "portal_exit_core_bg.png", "portal_exit_core.png", "tag_morale.png",
    "tag_morale_shadow.png", "tag_mana.png", "tag_mana_shadow.png", "tag_magic_crystal.png", "tag_attack_flag.png",
    "tag_armor_flag.png", "particle_star.png", "particle_star_black.png",
    // Enemies
    "frame_icon.png", "frame_wood.png", "tag_monster_mage.png", "tag_monster_warrior.png", "tag_monster_ranged.png",
    "tag_armor.png", "tag_cooldown.png", "tag_aim.png", "tag_ice_shackle.png", "take_curse_damage.png",
    "tag_exp_teal.png",
};
// clang-format on

/// Those of the scrolls and enemy skills, and of the enemies that this run can show.
std::set<std::string> imagesFromTables(const LevelCombatData& run) {
    // A set, because several skills or enemies may share a picture and each name is wanted once.
    std::set<std::string> images;
    for (const Scroll* scroll : ScrollCache::getInstance()->getScrollArray()) images.insert(scroll->getImage());
    for (const CampaignEnemySkill* skill : CampaignSkillCache::getInstance()->getEnemySkillArray())
        images.insert({skill->getImage(), skill->getThumbnail()});

    // An enemy whose kind is not known has no picture to add and is passed over.
    const auto addEnemy = [&](const CampaignEnemy* kind) {
        if (kind) images.insert(kind->getImage());
    };
    // Added by its id, since an enemy can turn into this kind during play without any floor
    // listing it beforehand.
    addEnemy(CampaignEnemyCache::getInstance()->getEnemy(kPolymorphedEnemyId));
    // Covers all the floors of the run and not just the current one, so the enemies of later
    // floors are declared before the player gets there.
    for (const FloorCombatData* floor : run.getFloorCombatDataArray())
        for (const CampaignEnemyData* enemy : floor->getCampaignEnemyDataArray()) addEnemy(enemy->getCampaignEnemy());
    images.erase("");
    return images;
}

} // namespace

// The run must be set by now, as both the tile names and the enemy pictures are taken from it.
void LevelCombatMainLayer::declareResources() {
    // The board builds its names with the same class, so what is declared here matches what it
    // asks for.
    const TileSet tiles(*m_run);
    addMusicFile(tiles.music());
    addSoundFile(tiles.breakSound());
    // The board picks a ground at random for each cell, so every variant has to be there. For
    // image index 0 these are tile_0_lower_0.png to tile_0_lower_2.png, and the same for upper.
    for (int variant = 0; variant < TileSet::kVariants; ++variant) {
        addUsedImageName(tiles.ground(variant));
        addUsedImageName(tiles.cover(variant));
    }
    for (const char* sound : kSounds) addSoundFile(sound);
    for (const char* image : kImages) addUsedImageName(image);
    for (const std::string& image : imagesFromTables(*m_run)) addUsedImageName(image);
    // Gives level_combat_0.plist to level_combat_10.plist.
    for (int sheet = 0; sheet < kSheetCount; ++sheet) addPlistFile(strFormat("level_combat_%d.plist", sheet));
}
