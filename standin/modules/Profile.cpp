/// The player's own page: name, portrait, hero skills, religion and the daily reward. Also the commands that set a
/// player's values.

#include "standin/core/Control.h"
#include "standin/core/Server.h"
#include "standin/core/Text.h"
#include "standin/modules/Modules.h"
#include "standin/modules/Progress.h"
#include "standin/rules/Hooks.h"
#include "standin/rules/Players.h"
#include "standin/rules/Records.h"
#include "standin/state/StateFile.h"

namespace standin {
namespace {

// Serves the requests of the player's own page and the commands that set values for a test. A
// request handler checks everything first and takes the gold by spend as its last check, so a
// refused request costs nothing and changes nothing. Replies to paid changes end with the gold
// status, so that the client sees what is left. The commands write to the player directly or
// through shared helpers, and develop finishes by running the hook with which other modules add
// their own content.
constexpr int kReligions = 3;
constexpr Amount kReligionResetCost = 100;
constexpr int kDevelopedLevel = 7;
// SkillPage follows on as 2. The client sends these numbers, so they must keep their values.
enum Page { ReligionPage = 1, SkillPage };

void claimDailyReward(Call& call, Player& player) {
    const Rewards rewards = rewardsOf(tables::file("daily_rewards.xml"));
    if (!hasDailyReward(player)) return call.fail(Reason::AlreadyDone);
    // loginDays counts from 1, while the rewards are a list from 0: day 3 takes rewards[2]. A day
    // past the end of the table is refused and not wrapped round.
    if (player.loginDays < 1 || player.loginDays > std::ssize(rewards)) return call.fail(Reason::NotFound);
    // Stores the day of the last login, the very value that hasDailyReward compares with, so the
    // reward stays claimed until a login on another day.
    player.dailyRewardDay = static_cast<int>(player.lastLogin / kDay);
    Notices(player).give(rewards[player.loginDays - 1]).write(call.out);
}

/// A religion's guardian is its strongest follower.
void writeReligions(Writer& out) {
    out.i32(kReligions);
    for (int religion = 0; religion < kReligions; ++religion) {
        const Player* guardian = nullptr;
        for (const Player* follower : allPlayers())
            if (follower->religion == religion && (!guardian || powerOf(*follower) > powerOf(*guardian)))
                guardian = follower;
        // A religion without followers is still written, with an empty name and a power of 0,
        // because the count above promises kReligions entries.
        out.i32(religion).str(guardian ? guardian->nickname : "").i64(guardian ? powerOf(*guardian) : 0);
    }
}

void queryPage(Call& call, Player& player, int page) {
    // The writer is handed on after the first number, so the player's own value comes before the
    // list. Another page number matches neither line and gets an empty reply.
    if (page == ReligionPage) writeReligions(call.out.i32(player.religion));
    if (page == SkillPage) writePairs(call.out.i32(player.hero.skillPoints), player.hero.skills);
}

void chooseReligion(Call& call, Player& player, int religion) {
    if (religion < 0 || religion >= kReligions) return call.fail(Reason::NotFound);
    // A choice is final until resetReligion sets it back to kNone.
    if (player.religion != kNone) return call.fail(Reason::AlreadyDone);
    // The assignment happens before writeReligions runs, so the new follower is already considered
    // when the guardians are picked.
    writeReligions(call.out.i32(player.religion = religion));
}

void resetReligion(Call& call, Player& player) {
    if (!spend(player, status::Gold, kReligionResetCost)) return call.fail(Reason::NotEnough);
    player.religion = kNone;
    writeStatus(call.out, player, status::Gold);
    writeReligions(call.out);
}

void changeNickname(Call& call, Player& player, PlayerId targetId, const std::string& nickname) {
    const Element& game = tables::game();
    Player* target = findPlayer(targetId);
    const bool own = target == &player;
    const int length = characterCount(nickname);
    // A player may rename themselves or a hero they hold captive. An unknown target is refused
    // here too, which is why target can be used below without a check.
    if (!own && (!target || target->hero.captor != player.id)) return call.fail(Reason::NoRight);
    // While the hero is captive, the right to rename lies with the captor.
    if (own && player.hero.captured()) return call.fail(Reason::NoRight);
    if (length < game.number("nickname_length_min") || length > game.number("nickname_length_max"))
        return call.fail(Reason::Limit);
    if (findPlayerByNickname(nickname)) return call.fail(Reason::Taken);
    // Only the player's own first change is free. Renaming a prisoner costs gold even if
    // nicknameChanges is still 0.
    const Amount cost = own && player.nicknameChanges == 0 ? 0 : game.number("nickname_change_cost");
    if (!spend(player, status::Gold, cost)) return call.fail(Reason::NotEnough);

    target->nickname = nickname;
    // The counter covers changes of the player's own name, so renaming a prisoner does not use up
    // the free change. The prisoner has made no request and so learns of the new name by push.
    if (own)
        ++player.nicknameChanges;
    else
        push(*target, Push::Rename, Writer().str(nickname));
    writeStatus(call.out.i32(player.nicknameChanges), player, status::Gold);
}

void changePortrait(Call& call, Player& player, int portrait) {
    if (portrait < 0 || portrait > tables::game().number("portrait_id_max")) return call.fail(Reason::NotFound);
    // The first change is free. The counter is raised only in the reply below, so the price is
    // worked out from the number of earlier changes.
    const Amount cost = player.portraitChanges == 0 ? 0 : tables::game().number("portrait_change_cost");
    if (!spend(player, status::Gold, cost)) return call.fail(Reason::NotEnough);
    player.hero.portrait = portrait;
    writeStatus(call.out.i32(++player.portraitChanges), player, status::Gold);
}

void learnSkill(Call& call, Player& player, int skillId) {
    Hero& hero = player.hero;
    const Element* skill = tables::file("hero_skill.xml").find("hero_skill", skillId);
    if (!skill) return call.fail(Reason::NotFound);
    const int required = skill->integer("unlock_hero_skill_id");
    if (hero.captured()) return call.fail(Reason::NoRight);
    if (valueOf(hero.skills, skillId) >= skill->number("level_max")) return call.fail(Reason::Limit);
    // A skill may need another one at a certain level first; kNone means that it needs none. The
    // hero's level of the required skill is compared with the value in this skill's own entry.
    if (required != kNone && valueOf(hero.skills, required) < skill->number("unlock_hero_skill_level"))
        return call.fail(Reason::OutOfRange);
    if (hero.skillPoints < 1) return call.fail(Reason::NotEnough);

    // Both numbers are written after the change: with 3 points and the skill at level 1, the reply
    // holds 2 and 2. A skill not learned before gets its entry here and starts at 1.
    call.out.i32(--hero.skillPoints).i32(++hero.skills[skillId]);
    recordDeed(player, "use_hero_skill_point");
}

void resetSkills(Call& call, Player& player) {
    Hero& hero = player.hero;
    if (hero.captured()) return call.fail(Reason::NoRight);
    // The cost list starts at 0 and hero levels at 1, hence the - 1.
    if (!spend(player, status::Gold, tables::game().numberAt("hero_skill_reset_cost", hero.level - 1)))
        return call.fail(Reason::NotEnough);
    // Each level was bought with one point, so the sum of levels is what is owed: skills at 2 and
    // 3 give back 5 points. This must come before the clear.
    for (const auto& [id, level] : hero.skills) hero.skillPoints += level;
    hero.skills.clear();
    writeStatus(call.out.i32(hero.skillPoints), player, status::Gold);
}

void setAmount(Command& command, Player& player, const std::string& name, Amount amount) {
    // A number is taken as the code itself, and other text is looked up as a status name. Both
    // "status" and "item" arrive here, since items and statuses share one range of codes.
    const int code = static_cast<int>(toNumber(name).value_or(status::fromName(name)));
    if (status::isItem(code) && !tables::item(code)) return command.fail("no such status or item");
    // The hero's level is not a plain amount: it has to go through setHeroLevel and is pushed as
    // hero progress.
    if (code != status::PlayerLevel) return setAndPush(player, code, amount);
    setHeroLevel(player, static_cast<int>(amount));
    pushHeroProgress(player);
}

void sayAmount(Command& command, Player& player, const std::string& name) {
    command.say(amountOf(player, static_cast<int>(toNumber(name).value_or(status::fromName(name)))));
}

void startEffect(Command& command, Player& player, const std::string& name, int param, Millis duration) {
    // Checked first, so that a mistyped name gives an error and starts nothing.
    if (effectType(name) == kNone) return command.fail("no such effect");
    Notices(player).startEffect(name, param, duration).push();
}

void get(Command& command, Player& player, const std::string& path) {
    if (const std::optional<std::string> value = getField(player, path)) return command.say(*value);
    command.fail("no such field");
}

void set(Command& command, Player& player, const std::string& path, const std::string& value) {
    if (!setField(player, path, value)) command.fail("no such field, or a value of the wrong type");
}

void addRival(Command& command, const std::string& nickname, int level) {
    command.say(rivalNamed(nickname, level).id);
}

void develop(Command&, Player& player, std::optional<int> level) {
    // Only a login record can carry all this, and a client whose connection is cut fetches a new one.
    if (Connection* connection = connectionOf(player)) connection->open = false;
    // Without a level the city grows to kDevelopedLevel. The amounts are written directly and
    // without pushes, as the next login record will carry them.
    growCity(player, level.value_or(kDevelopedLevel));
    for (const int code : {status::Gold, status::GoldDust}) player.amounts[code] = 5000;
    for (const int code : {status::GearEssence, status::RuneEssence, status::Honor}) player.amounts[code] = 500;
    player.amounts[status::TroopSize] = 500;
    player.amounts[status::Prestige] = 150;
    // Sets the charged gold to the figure in the first entry of the vip table, or leaves it alone
    // if the table is empty.
    if (const Element* vip = tables::file("vips.xml").at("vip", 0)) player.goldCharged = vip->integer("gold_charged");
    if (const Element* skill = tables::file("hero_skill.xml").at("hero_skill", 0)) player.hero.skills[skill->id] = 1;
    setHeroLevel(player, player.hero.level);
    // Comes last, so that modules adding to the developed player, such as the prison with its two
    // captives, find the city and the amounts in place.
    hooks().developed(player);
}

} // namespace

void installProfile() {
    handle(40004, claimDailyReward);
    handle(40008, queryPage);
    handle(40009, changeNickname, lacking<status::Gold>);
    handle(40010, changePortrait, lacking<status::Gold>);
    handle(40011, chooseReligion);
    handle(40012, learnSkill);
    handle(40013, resetSkills, lacking<status::Gold>);
    handle(40014, resetReligion, lacking<status::Gold>);

    command("develop [STRONGHOLD_LEVEL]", develop);
    command("status CODE|NAME AMOUNT", setAmount);
    command("item ID AMOUNT", setAmount);
    query("amount CODE|NAME|ITEM_ID", sayAmount);
    command("effect NAME PARAM MILLISECONDS", startEffect);
    query("get PATH", get);
    command("set PATH JSON", set);
    command("rival NICKNAME STRONGHOLD_LEVEL", addRival);
}

} // namespace standin
