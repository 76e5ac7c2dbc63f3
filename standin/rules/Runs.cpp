/*
 * Lays out level runs and settles their reports. planRun fixes the drops and the experience limit,
 * and writeRun sends them with floors rolled at that moment. When the client reports back, read
 * parses its claims and settleRun grants them up to the planned amounts. The level's place among
 * all campaigns, found by stageOf, drives the number and strength of the enemies. Two file-level
 * values can replace the floors of the next run written, for whichever player that is.
 */
#include "standin/rules/Runs.h"

#include "standin/core/Clock.h"
#include "standin/core/Text.h"
#include "standin/rules/Players.h"
#include "standin/rules/Records.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace standin {
namespace {

// The rules of the board; shares are per mille.
constexpr int kAttackFlagBonus = 300;
constexpr int kCrystalDiscount = 1;
constexpr int kCrystalEnemyBonus = 100;
constexpr int kMoralePickup = 150;
constexpr int kManaPickup = 3;
constexpr int kScrollCost = 2;
constexpr int kDieThreshold = 300;
constexpr int kStartingMana = 6;

constexpr int kEnemiesPerCampaign = 5; ///< In campaign_enemies.xml, after the polymorphed one; the boss is the last.
constexpr int kTroopTypes = 3;
constexpr double kFirstEnemyPower = 80;
constexpr double kGrowthPerLevel = 1.24;

constexpr int kShownOnArrival = 16;
constexpr int kDoesNotBlock = 18;
/// The enemy skills in the order in which the campaign brings them in.
constexpr int kSkillsByDifficulty[] = {2, 10, 1, 4, 16, 19, 0, 7, 11, 9, 13, 17, 20, 12, 14, 15, 3, 22, 8, 21, 5, 6};
constexpr int kCurses[] = {4, 6, 7, 8, 14, 20, 21};

struct Scroll {
    int param;
    int subParam;
};
/// By id: banish, fire ball, morale, ice shackle, polymorph, blaze.
constexpr Scroll kScrolls[] = {{1000, 500}, {400, 0}, {300, 0}, {3, 0}, {500, 0}, {1000, 0}};

struct Enemy {
    int id = 0;
    Amount power = 0;
    Amount exp = 0;
    bool armoured = false;
    int skill = kNone;
    // Sends a chance of 100 in place of the one in the skill table.
    bool alwaysCasts = false;
};

struct Floor {
    // Written twice, once for each of two kinds of flag.
    int flagsOfEachKind = 0;
    int crystals = 0;
    std::vector<int> scrolls{};
    std::vector<Enemy> enemies{};
};

/// Where a level stands among all levels, from 0.
struct Stage {
    int campaign = 0;
    // The number of levels that come before this one, counted across all campaigns.
    int difficulty = 0;
    int floors = 1;

    // Grows by one enemy every three levels: 3 at difficulty 0, 5 at 7, and 8 from 15 on.
    int enemiesPerFloor() const { return std::min(8, 3 + difficulty / 3); }
    // The fraction is cut off: 80 at difficulty 0, 99 at 1 and 123 at 2.
    Amount enemyPower() const { return static_cast<Amount>(kFirstEnemyPower * std::pow(kGrowthPerLevel, difficulty)); }
    Amount enemyExp() const { return 20 + 2 * difficulty; }
};

// Both values last for one run: writeFloors takes them and puts the defaults back.
Floors s_nextFloors = Floors::Usual;
std::string s_nextFloorBytes;

// Walks the campaigns in file order, counting levels until the id matches. An id that is in none
// of them gets the default stage: first campaign, difficulty 0, one floor.
Stage stageOf(int levelId) {
    Stage stage;
    for (const Element* campaign : tables::campaigns().all("campaign")) {
        for (const Element* level : campaign->all("level")) {
            stage.floors = std::max(1, level->integer("floor_count"));
            if (level->id == levelId) return stage;
            ++stage.difficulty;
        }
        ++stage.campaign;
    }
    return {};
}

Enemy plainEnemy(const Stage& stage, bool boss) {
    const std::vector<const Element*> kinds = tables::file("campaign_enemies.xml").all("campaign_enemy");
    // Campaign 0 uses entries 1 to 4 for ordinary enemies and 5 for the boss, campaign 1 uses 6 to
    // 9 and 10. Entry 0, the polymorphed one, is skipped by the added 1. Past the end of the list
    // the index wraps round.
    const int index =
        stage.campaign * kEnemiesPerCampaign + (boss ? kEnemiesPerCampaign : 1 + roll(kEnemiesPerCampaign - 1));
    const int id = kinds.empty() ? 0 : kinds[index % kinds.size()]->id;
    return {id, stage.enemyPower() * (boss ? 2 : 1), stage.enemyExp()};
}

/// The first level has no tricks; each later one brings in a skill or two, which every other enemy carries.
std::vector<Floor> usualFloors(const Stage& stage) {
    // Difficulty 1 knows 1 skill, 2 knows 2 and 3 knows 4. The limit of 22, the length of the
    // table, is reached at 17 and keeps the roll below inside it.
    const int skillsKnown = std::min<int>(stage.difficulty * 4 / 3, std::size(kSkillsByDifficulty));
    std::vector<Floor> floors(stage.floors);
    for (Floor& floor : floors) {
        floor.flagsOfEachKind = stage.difficulty >= 3 ? roll(2) : 0;
        floor.crystals = stage.difficulty >= 2 ? 1 : 0;
        for (int count = stage.difficulty == 0 ? 1 : 2; count > 0; --count)
            floor.scrolls.push_back(roll(std::size(kScrolls)));
        for (int index = 0; index < stage.enemiesPerFloor(); ++index) {
            // The boss is the last enemy of the last floor. Comparing addresses works because the
            // loop takes references and the vector has its full size beforehand.
            const bool boss = &floor == &floors.back() && index == stage.enemiesPerFloor() - 1;
            Enemy& enemy = floor.enemies.emplace_back(plainEnemy(stage, boss));
            enemy.armoured = stage.difficulty >= 4 && (boss || roll(5) == 0);
            // On a last floor of five, enemies 0 and 2 carry a skill, while 4 is the boss and goes
            // without.
            if (skillsKnown > 0 && index % 2 == 0 && !boss) enemy.skill = kSkillsByDifficulty[roll(skillsKnown)];
        }
    }
    return floors;
}

// A single floor, whatever the level's own count: each scroll once, one caster per curse and a
// boss, which makes eight enemies.
std::vector<Floor> showcaseFloors(const Stage& stage) {
    Floor floor{.flagsOfEachKind = 1, .crystals = 1};
    for (int id = 0; id < std::ssize(kScrolls); ++id) floor.scrolls.push_back(id);
    for (const int curse : kCurses) {
        Enemy& caster = floor.enemies.emplace_back(plainEnemy(stage, false));
        caster.skill = curse;
        caster.alwaysCasts = true;
    }
    floor.enemies.push_back(plainEnemy(stage, true));
    return {floor};
}

void writeSkill(Writer& out, const char* kind, int id, bool certain = false) {
    const Element* skill = tables::file("campaign_skill.xml").find(kind, id);
    // A skill missing from the table is sent with param 0 and chance 100.
    out.i32(id).i32(skill ? skill->number("param") : 0).i32(skill && !certain ? skill->number("chance") : 100);
}

void writeEnemy(Writer& out, const Enemy& enemy) {
    std::vector<int> skills;
    if (enemy.skill != kNone) skills.push_back(enemy.skill);
    // Standing revealed among covered slots, it would block its own neighbours and could never be reached.
    if (enemy.skill == kShownOnArrival) skills.push_back(kDoesNotBlock);
    out.i32(enemy.id).count(skills.size());
    for (const int skill : skills) writeSkill(out, "campaign_enemy_skill", skill, enemy.alwaysCasts);
    // The troop type is not stored but follows from the id, so id 7 gives type 1.
    out.i64(enemy.power).flag(enemy.armoured).i32(enemy.id % kTroopTypes).i64(enemy.exp);
}

void writeFloors(Writer& out, const Stage& stage, Amount morale) {
    // Taken before the bytes are checked, so a kind set together with raw bytes is used up as
    // well. The bytes win and stand for the whole block, floor count included.
    const Floors kind = std::exchange(s_nextFloors, Floors::Usual);
    if (!s_nextFloorBytes.empty()) {
        out.raw(std::exchange(s_nextFloorBytes, {}));
        return;
    }
    std::vector<Floor> floors = kind == Floors::Showcase ? showcaseFloors(stage) : usualFloors(stage);
    out.count(floors.size());
    for (Floor& floor : floors) {
        constexpr int kPickupsOfEachKind = 1;
        out.i32(floor.flagsOfEachKind).i32(floor.flagsOfEachKind).i32(floor.crystals);
        out.i32(kPickupsOfEachKind).i32(kPickupsOfEachKind).count(floor.scrolls.size());
        for (const int id : floor.scrolls) out.i32(id).i32(kScrolls[id].param).i32(kScrolls[id].subParam);
        out.count(floor.enemies.size());
        for (Enemy& enemy : floor.enemies) {
            // Applies to the boss too: a morale of 500 gives each enemy 5000. The floors are
            // otherwise the usual ones.
            if (kind == Floors::Deadly) enemy.power = 10 * morale;
            writeEnemy(out, enemy);
        }
    }
}

void writeRunes(Writer& out, const Player& player) {
    std::vector<int> runes;
    for (const Gear& gear : player.gears)
        if (gear.worn && gear.rune != kNone && std::ranges::count(runes, gear.rune) == 0) runes.push_back(gear.rune);
    out.count(runes.size());
    for (const int rune : runes) writeSkill(out, "campaign_skill", rune);
}

/// What one `level_reward` may turn out to be. The client hides a drop in pieces of the single amount.
Rewards possibleDrops(const Element& entry) {
    const std::string& type = entry.text("reward_type");
    const Amount piece = std::max<Amount>(1, entry.number("reward_single_amount"));
    Rewards drops;
    for (const std::string& target : split(entry.text("reward_params"), ',')) {
        const int id = static_cast<int>(toNumber(target).value_or(kNone));
        // With a single amount of 50, a resource or craft drop is worth 150 and an item drop 50.
        // Resources are listed by name, so the numeric id is not used for them. Other reward types
        // yield no drop.
        if (type == "resource") drops.push_back(rewardOf(status::fromName(target), 3 * piece));
        if (type == "gear_craft") drops.push_back({Reward::Kind::Craft, id, 3 * piece});
        if (type == "item") drops.push_back(rewardOf(id, piece));
    }
    return drops;
}

} // namespace

void read(Reader& in, RunReport& report) {
    in.i64(); // morale
    in.i64(); // its copy
    report.score = in.i32();
    report.exp = in.i64();
    // The count comes from the client, so the loop also ends when the reader runs out. Braces
    // evaluate from left to right, which keeps kind, id and amount in wire order; ordinary call
    // arguments would not promise that.
    for (int left = in.i32(); left > 0 && !in.bad(); --left)
        report.obtained.push_back({static_cast<Reward::Kind>(in.i32()), in.i32(), in.i32()});
}

// Tests what the level could drop, not what planRun picked for a given run, and ignores amounts.
bool mayDrop(const Element& level, Reward::Kind kind, int id) {
    for (const Element* entry : level.all("level_reward"))
        for (const Reward& drop : possibleDrops(*entry))
            if (drop.kind == kind && drop.id == id) return true;
    return false;
}

Run planRun(const Element& level) {
    const Stage stage = stageOf(level.id);
    // At difficulty 3 with two floors: 26 experience times 4 enemies times 2 floors is 208.
    // settleRun uses this as the upper limit, so it has to follow the enemy count in usualFloors.
    Run run{level.id, stage.enemyExp() * stage.enemiesPerFloor() * stage.floors, {}};
    for (const Element* entry : level.all("level_reward"))
        if (const Rewards drops = possibleDrops(*entry); !drops.empty()) run.drops.push_back(pickFrom(drops));
    return run;
}

void writeRun(Writer& out, const Player& player, const Run& run, const TroopCounts& troops) {
    const Amount morale = strengthOf(player, troops);
    out.i32(kAttackFlagBonus).i32(kCrystalDiscount).i32(kCrystalEnemyBonus).i32(kMoralePickup).i32(kManaPickup);
    out.i32(kScrollCost).i32(kDieThreshold).i64(morale).i64(0).i32(kStartingMana);
    writeRunes(out, player);
    writeRewards(out, run.drops);
    // The stage is worked out again from the level id, as a Run does not carry it.
    writeFloors(out, stageOf(run.levelId), morale);
}

Amount settleRun(Player& player, const Run& run, const RunReport& report, Notices& notices) {
    for (Reward drop : run.drops) {
        Amount found = 0;
        // A drop may be reported in several pieces, so they are summed before the limit applies.
        // With 150 planned, claims of 50 and 50 give 100, while claims of 200 give 150. Claims
        // that match no planned drop count for nothing.
        for (const Reward& claimed : report.obtained)
            if (claimed.kind == drop.kind && claimed.id == drop.id) found += claimed.amount;
        drop.amount = std::min(drop.amount, found);
        if (drop.amount > 0) notices.give(drop);
    }
    // The limit applies before the bonus, because run.exp does not include it. A claim of 300
    // against 208 becomes 208, and a bonus of 100 per mille then makes it 228.
    const Amount exp = withBonus(std::clamp<Amount>(report.exp, 0, run.exp), effect(player, "hero_exp_bonus"));
    addHeroExp(player, exp);
    return exp;
}

void staleReportTail(Call& call, Player& player) {
    // Any other outcome leaves the reply as it is.
    if (!call.failedWith(Reason::AlreadyDone)) return;
    writeInventory(call.out, player);
    writePairs(call.out, player.crafts);
    writeHeroProgress(call.out, player);
}

void setNextFloors(Floors floors) {
    s_nextFloors = floors;
}

void setNextFloors(std::string bytes) {
    s_nextFloorBytes = std::move(bytes);
}

} // namespace standin
