/*
 * Builds the small world the tests run in: definition tables written as XML with round numbers,
 * and byte messages laid out the way the decoders read them. Before a test, SetUp writes the
 * tables to data files and has the shared caches load them. signIn then turns a Login into bytes,
 * decodes them into a new player and makes it the current one. The messages carry no field names,
 * so the builders must write their fields in exactly the order and width the decoders expect.
 * Expectations in the tests are worked out from the numbers here, so changing one can move several
 * results.
 */
#include "TinyGame.h"

#include "data/GameData.h"
#include "data/city/Building.h"
#include "data/city/Research.h"
#include "data/hero/HeroSkill.h"
#include "data/items/Gear.h"
#include "data/items/GearCraft.h"
#include "data/items/Item.h"
#include "data/items/VIP.h"
#include "data/player/Notice.h"
#include "data/social/PrisonerParam.h"
#include "data/text/StringResCache.h"
#include "data/troops/TroopCache.h"
#include "data/worldmap/WonderParam.h"
#include "engine/core/Files.h"
#include "support/Paths.h"
#include "support/Sandbox.h"

namespace tiny {
namespace {

using Effects = std::initializer_list<std::pair<const char*, int>>;

// Writes sub_param as 0 for each effect, because an effect without that number does not load.
std::string effects(Effects list) {
    std::string xml;
    for (const auto& [type, param] : list)
        xml += strFormat("<effect type='%s' param='%d' sub_param='0'/>", type, param);
    return xml;
}

/// Each text is its key, so an expectation shows which key was looked up.
std::string strings() {
    // The keys enter the XML unescaped, so a new one must not contain quotes, angle brackets or
    // ampersands.
    std::string xml;
    for (const char* key : {"Stronghold",
                            "Farm",
                            "Drill",
                            "Guard",
                            "Knight",
                            "Lancer",
                            "Spikes",
                            "Chip",
                            "Banner",
                            "Drum",
                            "Ruby",
                            "Sword",
                            "Boots",
                            "Iron",
                            "Steward",
                            "text",
                            "silver",
                            "minute",
                            "none",
                            "build_time",
                            "troop_size",
                            "anti_scout",
                            "stamina_max",
                            "free_speed_up_time",
                            "vip_casino_available",
                            "vip_casino_unlock",
                            "troop_type_mage",
                            "troop_type_siege",
                            "build_complete",
                            "research_complete",
                            "trap_build_complete",
                            "rally",
                            "move_to",
                            "wonder",
                            "harvesting",
                            "combating",
                            "waiting",
                            "return_to_city",
                            "harvest_end",
                            "troop_return"})
        xml += strFormat("<string name='%s'>%s</string>", key, key);
    return "<strings>" + xml + "</strings>";
}

/// The sample's constants, with those that the tests count on pinned.
std::string gameData() {
    std::string xml = files::read(paths::sourceFolder() + "content/definitions/gamedata.xml").value();
    // Results in the tests follow from these values. For example, 180'000 ms is the 3 minutes of
    // free speed-up shown when no effect is active, and stamina that recovers every 10'000 ms
    // gains one point from 15'000 ms.
    const std::pair<std::string, std::string> pinned[] = {{"energy_max", "100"},
                                                          {"energy_restore_duration", "60000"},
                                                          {"stamina_max", "50"},
                                                          {"stamina_recover_duration", "10000"},
                                                          {"hero_exp_max", "100,200,300"},
                                                          {"hero_skill_point_per_level", "1,2,2"},
                                                          {"power_building_level_factor", "10"},
                                                          {"power_skill_point_factor", "5"},
                                                          {"power_research_factor", "8"},
                                                          {"power_gear_factor_a", "10"},
                                                          {"power_gear_factor_b", "2"},
                                                          {"power_gear_factor_c", "10"},
                                                          {"book_of_leadership_factor", "2000"},
                                                          {"book_of_leadership_exceed_factor", "10"},
                                                          {"troop_upgrade_chance_minimal", "50"},
                                                          {"pending_order_free_speed_up_duration", "180000"}};
    for (const auto& [name, value] : pinned) {
        // The leading space and the equals sign keep a name from matching part of a longer one.
        // The inner find gives the name, the outer one the opening quote after it, and adding 1
        // the first character of the value. A pinned name therefore has to exist in the file as an
        // attribute in double quotes.
        const size_t start = xml.find('"', xml.find(" " + name + "=")) + 1;
        // Replaces up to the closing quote, so the new value may differ in length from the old
        // one. Positions are searched again for the next name, as this shifts the text behind it.
        xml.replace(start, xml.find('"', start) - start, value);
    }
    return xml;
}

// The id is also part of both image names, so item 100 has bg_100.png and tag_100.png. A caller
// that passes rest has to give type, category and both parameters, since it replaces the default
// as a whole.
std::string item(int id, const char* name,
                 const char* rest = "type='currency' category='war' param='0' sub_param='0'") {
    return strFormat("<item id='%d' bg_image='bg_%d.png' tag_image='tag_%d.png' name_res_id='%s' %s duration='1' "
                     "description_res_id='text' obtain_text_res_id=''/>",
                     id, id, id, name, rest);
}

// Defines level 1 only, and the granted effects belong to that level. The string made by effects
// is a temporary that lives until the full expression ends, so its c_str stays valid while
// strFormat reads it.
std::string building(int id, const char* name, Effects granted) {
    return strFormat("<building id='%d' name_res_id='%s' pos_x='0' pos_y='0' name_pos_y='0' not_build_name_pos_y='0' "
                     "not_build_image_pos_y='0' z_order='0' image='' name_image='' shadow_image='' not_build_image='' "
                     "not_build_height='0' unlock_level='1'><building_level level='1' duration='1'>%s</building_level>"
                     "</building>",
                     id, name, effects(granted).c_str());
}

// The caller's rest has to supply type, initial_unlock, tier and score. The doubled percent sign
// comes out as a single one, leaving walk_%d.png in the table. The game knows no cost of type
// blood, and the tests expect it to be left out while the food cost stays.
std::string troop(int id, const char* name, const char* rest) {
    return strFormat("<troop id='%d' name_res_id='%s' %s strong_type='mage,siege' weak_type='' image='' "
                     "animation='walk_%%d.png' animation_count='4' attack='10' defence='20' load='10' health='100' "
                     "speed='10' upkeep='2' duration='0' heal_duration='0' stronghold_level='1'>"
                     "<cost type='resource' status='food' amount='10'/><cost type='blood'/></troop>",
                     id, name, rest);
}

// The file has to be written before the table reads it, under the name the table itself gives.
// ASSERT_TRUE leaves only this function, so the remaining tables are still loaded, but googletest
// skips the test body after a fatal failure in SetUp.
void load(DefinitionFile* table, const std::string& xml) {
    sandbox::writeDataFile(table->getFileName(), xml);
    ASSERT_TRUE(table->load()) << table->getFileName();
}

void loadItemsAndGear() {
    // Chip, banner and drum share the default war category, which gives the inventory tests a list
    // with an order. Ruby is in the gem category and stays out of it.
    load(ItemCache::getInstance(),
         "<items gem_merge_cost='1' gem_level_max='1'>" + item(kChip, "Chip") + item(kBanner, "Banner")
             + item(kDrum, "Drum")
             + item(kRuby, "Ruby", "type='gem' category='gem' param='food_production' sub_param='15'") + "</items>");
    load(GearCraftCache::getInstance(), R"(<crafts tier_max='1' forge_gear_craft_costs='1' forge_silver_costs='1'>
        <gear_craft id='7' type='weapon' name_res_id='Iron' image='iron.png' description_res_id='text' tier='1'/>
        </crafts>)");
    // The sword has a food bonus and the boots have no effect, so equipping boots adds nothing to
    // production.
    load(GearCache::getInstance(), R"(<gears gem_max='1' gem_slot_unlock_level='1' quality_max='5'
            unlock_level='1,1,1,1,1,1' change_rune_costs='1' evolve_essence_costs='1'
            enhance_success_base_chance_tier_1='1' enhance_failed_bonus_chance_tier_1='1'>
        <gear id='10' name_res_id='Sword' image='sword.png' type='weapon' level='10' evolve_gear_id='-1'>
            <gear_effect effect_type='food_production' param_min='40' param_max='80'/></gear>
        <gear id='13' name_res_id='Boots' image='boots.png' type='boot' level='10' evolve_gear_id='-1'/></gears>)");
}

void loadCity() {
    // The casino makes 60 chips an hour, so the 120'000 ms in a login record add 2. Militia is
    // given per ten hours: 25 stands for 2.5 an hour.
    load(BuildingCache::getInstance(), R"(<buildings name_bg_height='0' build_height_max='0' image_height_max='1'
            soldier_z_order='0' food_production_each_farmer_per_hour='360' ore_production_each_miner_per_hour='100'
            silver_production_each_merchant_per_hour='1800' militia_production_each_officer_every_ten_hour='25'
            casino_chip_production_per_hour='60' casino_chip_capacity='100' extra_casino_chip_gold_cost='1'
            worker_reset_cost_factor='1' worker_reset_cost='1'>)"
                                           + building(kStronghold, "Stronghold",
                                                      {{"worker_max", 30},
                                                       {"food_capacity", 100'000},
                                                       {"silver_capacity", 1000},
                                                       {"ore_capacity", 5000},
                                                       {"militia_capacity", 500},
                                                       {"troop_size_upgrade_chance", 10}})
                                           + building(kFarm, "Farm", {{"food_production", 100}}) + "</buildings>");
    // The troop_unlock effect carries a troop id as its param. Without this research the knight
    // stays locked, as its own definition has initial_unlock 0.
    load(
        ResearchCache::getInstance(),
        "<researches><research id='1' name_res_id='Drill' image=''><research_level level='1' duration='1'>"
            + effects({{"food_production", 50}, {"troop_unlock", kKnight}, {"build_time", 250}, {"warrior_attack", 30}})
            + "</research_level></research></researches>");
    // Knight and lancer share tier 3 and differ in initial_unlock, which lets a test tell by the
    // best warrior whether Drill counts. This text does not pass through strFormat, so
    // scout_%d.png has a single percent sign.
    load(TroopCache::getInstance(),
         R"(<troops heal_cost_ratio='300' move_numerator='600000' move_speed_base='100'
            move_speed_factor='10' scout_speed='40' scout_chance_base='800' scout_chance_level_factor='50'
            scout_cost_base_factor_a='2' scout_cost_base_factor_b='100' scout_cost_level_delta_factor='30'
            scout_animation='scout_%d.png' scout_animation_count='6'>)"
             + troop(kGuard, "Guard", "type='warrior' initial_unlock='1' tier='1' score='4'")
             + troop(kKnight, "Knight", "type='warrior' initial_unlock='0' tier='3' score='4'")
             + troop(kLancer, "Lancer", "type='warrior' initial_unlock='1' tier='3' score='4'")
             + troop(kSpikes, "Spikes", "type='defence' initial_unlock='1' tier='1' score='1'") + "</troops>");
}

void loadRanks() {
    load(HeroSkillCache::getInstance(), R"(<skills><hero_skill id='1' name_res_id='text' image='' level_max='10'
        description_res_id='text' level_threshold='10' level_param='10' unlock_hero_skill_id='-1'
        unlock_hero_skill_level='0' effect_type='food_production'/></skills>)");
    // The veteran has charged exactly 100 gold, so reaching the threshold has to be enough for
    // this level.
    load(VIPCache::getInstance(), "<vips><vip level='1' gold_charged='100'>"
                                      + effects({{"free_speed_up_time", 300'000}, {"food_production", 35}})
                                      + "</vip></vips>");
    load(WonderParam::getInstance(),
         "<wonder distance='1' win_duration='1'><wonder_title id='1' name_res_id='Steward' image=''>"
             + effects({{"food_production", 200}, {"troop_attack", 100}}) + "</wonder_title></wonder>");
    // The first level starts at 0 and grants nothing, so there is no prestige bonus below 100.
    load(PrisonerParam::getInstance(), R"(<prisoner execute_time_base='1' escape_time='1' capture_level_base='1'
            capture_level_range='1' captured_troop_size_ratio_penalty='200' rescue_cost_denominator='1'>
        <prestige_level name_res_id='text' image='' level='1' prestige_requirement='0'/>
        <prestige_level name_res_id='text' image='' level='2' prestige_requirement='100'>)"
                                           + effects({{"food_production", 10}})
                                           + "</prestige_level><prestige_level name_res_id='text' image='' level='3' "
                                             "prestige_requirement='900'>"
                                           + effects({{"food_upkeep", 200}}) + "</prestige_level></prisoner>");
}

} // namespace

// The order on the wire differs from the parameters: the gem comes second, before the gear's own
// id.
Wire gear(int id, int gearId, bool isUsed, int gem) {
    return Wire().i32({id, gem, gearId, /*quality*/ 3, /*enhance chance*/ 0, /*rune*/ -1, isUsed});
}

Wire timedEffect(EffectType type, int param, int64_t remaining) {
    return Wire().i32({static_cast<int>(type), param, 0}).i64(remaining);
}

// The closing 1 marks the hero as captured, which the tests of other players' summaries expect.
Wire summary(int64_t id, std::string_view nickname) {
    return Wire()
        .i64(id)
        .i32(kSteward)
        .str(nickname)
        .str("NO")
        .i32({500, 10, 20})
        .i32({/*portrait*/ 2, /*level*/ 3, 1});
}

// Writes the number of entries, not of bytes, and then the entries with nothing between them, so
// one entry of a wrong length shifts whatever is read after it. An empty list is just the count 0.
Wire list(std::initializer_list<Wire> entries) {
    Wire wire = Wire().i32(std::ssize(entries));
    for (const Wire& entry : entries) wire.add(entry);
    return wire;
}

Login Login::veteran() {
    Login login;
    login.farmers = 10;
    login.goldCharged = 100;
    login.title = kSteward;
    // The prefix is needed because inside Login the member gear hides the function of that name.
    // Piece 2 is worn and carries the ruby, while piece 1 lies unused.
    login.gear = list({tiny::gear(1, kSword, false), tiny::gear(2, kSword, true, kRuby)});
    // The leading 1 says that a hero follows. A newcomer's record has only a 0 here.
    login.hero = Wire().i32({1, /*portrait*/ 2, /*captured*/ 0}).i64(0).i32(/*level*/ 3).i64(/*exp*/ 40).i32(0);
    login.hero.i32({1, /*skill*/ 1, /*level*/ 3});
    // This replaces the newcomer's default, so the stronghold has to be listed again: the worker
    // limit and the capacities come from it.
    login.buildings = Wire().i32({2, kStronghold, 1, kFarm, 1});
    login.researches = Wire().i32({1, kDrill, 1});
    // After the id come the troops present, wounded and dispatched. At an upkeep of 2, the 300
    // present and 150 dispatched guards eat the 900 food an hour; the wounded and the spikes add
    // nothing.
    login.troops = list({Wire().i32({kGuard, 300, 25, 150}), Wire().i32({kSpikes, 125, 0, 0})});
    return login;
}

// The order of these calls is the format. Values that Login does not offer are fixed here, and
// neighbouring counters differ, so two fields read in the wrong order give a mismatch.
Wire Login::wire() const {
    Wire wire;
    wire.i64(kOwnId).str(account).str("Ada").str("secret").str("NO").i32({10, 20});
    wire.i64(food).i64(silver).i64(/*ore*/ 300).i64(/*militia*/ 40).i32({farmers, merchants, miners, officers});
    // The milliseconds after each value have already passed: half a step for energy, which adds
    // nothing, and one and a half for stamina, which adds 1.
    wire.i32(energy).i64(30'000).i32(/*stamina*/ 20).i64(15'000);
    wire.i32(/*gold*/ 500).i64(/*dust*/ 77).i32({goldCharged, /*troop size*/ 100, /*its chance*/ 4});
    wire.i64(/*heal cool-down*/ 9000).i32({/*gear essence*/ 5, /*rune essence*/ 6});
    wire.add(gear).i32({1, kIron, 8});
    wire.i32({/*mails*/ 11, /*affairs*/ 12, /*helps*/ 13, /*gem shop*/ 2, /*armies*/ 14, /*enemy*/ 1, /*at lairs*/ 15});
    wire.add(hero).i32(1).i64(/*blocked*/ 66).i64(allianceId);
    // A 0 means that no chat follows, so the alliance chat has no body. The 1 is followed by the
    // sender's summary and the rest of the message.
    wire.i32({/*alliance chat*/ 0, /*kingdom chat*/ 1}).add(summary(8, "Bo")).str("Guild").i64(99).str("hello");
    wire.i64(shutdown).i32({/*daily reward*/ 1, /*days*/ 21, /*nicknames*/ 22, /*portraits*/ 23, title});
    wire.i64(/*chips since*/ 120'000)
        .i32(/*chips*/ 30)
        .str("fb-1")
        .i32({/*e-mails*/ 24, /*shares*/ 25, /*prisoners*/ 26, /*honor*/ 27});
    // The items do not depend on the Login, so a newcomer too holds 3 banners and 50 chips.
    wire.i32({2, kBanner, 3, kChip, 50}).add(buildings).add(orders).add(effects).add(researches).add(troops);
    wire.i32({/*main quest*/ 0, /*quests done*/ 28, /*event rewards*/ 29, /*new event*/ 1, /*campaigns*/ 0});
    return wire;
}

void Test::SetUp() {
    load(StringResCache::getInstance(), strings());
    loadItemsAndGear();
    load(GameData::getInstance(), gameData());
    loadCity();
    loadRanks();
    // Has to come last, so that lines logged while loading do not appear in tests that compare the
    // whole log.
    sandbox::clearLog();
}

// The record is decoded before the player becomes the current one. The local Ref ends with this
// call, so the returned reference counts on the player staying signed in: do not use it after
// another signIn.
Player& Test::signIn(const Login& login) {
    const auto player = makeRef<Player>();
    feed(login.wire(), *player, &Player::decode);
    Player::reset(player);
    return *player;
}

void notify(std::initializer_list<Wire> notices) {
    feed(list(notices), [](YkSocketBuffer* buffer) { NoticeGroup::create()->decode(buffer); });
}

void withXml(const std::string& text, const std::function<void(const XmlElement&)>& read) {
    // The callback has to report success and read returns nothing, hence the fixed true. The
    // assertion is therefore about the parsing, and read makes expectations of its own.
    ASSERT_TRUE(XmlElement::parse(text, [&](const XmlElement& root) {
        read(root);
        return true;
    }));
}

} // namespace tiny
