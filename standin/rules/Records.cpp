/*
 * Turns player state into the field blocks that messages are built from. Field order and width are
 * the whole format, as nothing written here names a field, so a change to one block shifts
 * whatever follows it. Larger blocks are built from smaller ones: a contact starts with the basic
 * summary, which starts with the identity. The functions read the player and change nothing in it.
 */
#include "standin/rules/Records.h"

#include "standin/core/Clock.h"
#include "standin/core/Server.h"
#include "standin/rules/Players.h"

#include <algorithm>

namespace standin {

void writeStatus(Writer& out, const Player& player, int code) {
    using namespace status;
    // Replaced before the amount is looked up, so that the code and the value sent both belong to
    // gold.
    if (isItem(code)) code = Gold;
    const Amount amount = amountOf(player, code);
    out.i32(code);
    // The code decides the width of the amount, 64 or 32 bits, and whether a second field follows.
    // A code with no case here is sent alone, without a value.
    switch (code) {
    case Food:
    case Silver:
    case Ore:
    case Militia:
    case GoldDust:
    case GlobalEventProgress:
    case Loyalty:
    case status::AllianceId: out.i64(amount); break;
    case Gold:
    case GearEssence:
    case RuneEssence:
    case Prestige:
    case Honor:
    case ShareRewards:
    case UnreadMails:
    case AllianceAffairs:
    case HelpRequests:
    case LairArmies: out.i32(amount); break;
    // Sends the time elapsed since energySince, not the moment itself.
    case Energy: out.i32(amount).i64(now() - player.energySince); break;
    case Stamina: out.i32(amount).i64(now() - player.staminaSince); break;
    case TroopSize: out.i32(amount).i32(player.booksRead); break;
    case Armies: out.i32(amount).flag(player.underAttack); break;
    default: break;
    }
}

void writeItem(Writer& out, const Player& player, int itemId) {
    out.i32(itemId).i32(amountOf(player, itemId));
}

void writeMissingCost(Writer& out, const Player& player, const Costs& costs) {
    const auto missing = std::ranges::find_if(costs, [&](Cost cost) { return !has(player, cost.code, cost.amount); });
    // With costs A and B where just B is short, this picks B. If both can be paid it falls back to
    // A, and an empty list gives gold, so there is always a code to write.
    const int code = missing != costs.end() ? missing->code : costs.empty() ? status::Gold : costs.front().code;
    out.flag(status::isItem(code));
    (status::isItem(code) ? writeItem : writeStatus)(out, player, code);
}

void writeInventory(Writer& out, const Player& player) {
    std::map<int, int> items;
    // Amounts are held wider than the 32 bits sent, so larger ones are capped at INT32_MAX. Codes
    // that are not in the item table are left out.
    for (const auto& [code, amount] : player.amounts)
        if (tables::item(code)) items[code] = static_cast<int>(std::min<Amount>(amount, INT32_MAX));
    writePairs(out, items);
}

void writeReward(Writer& out, const Reward& reward) {
    out.i32(reward.kind).i32(reward.id);
    // The kind written first tells the reader how wide the amount is and whether a rune follows.
    if (reward.kind == Reward::Kind::Resource)
        out.i64(reward.amount);
    else
        out.i32(reward.amount);
    if (reward.kind == Reward::Kind::Gear) out.i32(reward.rune);
}

void writeRewards(Writer& out, const Rewards& rewards) {
    out.count(rewards.size());
    for (const Reward& reward : rewards) writeReward(out, reward);
}

void writeEffect(Writer& out, const std::string& name, const TimedEffect& effect) {
    constexpr int kSubParam = 0;
    out.i32(effectType(name)).i32(effect.param).i32(kSubParam).i64(timeUntil(effect.end));
}

void writeGear(Writer& out, const Gear& gear) {
    out.i32(gear.id);
    // One field per slot up to gem_max, with kNone for an empty slot. The number of slots is not
    // sent, so the reader has to know it.
    for (int slot = 0; slot < tables::gears().number("gem_max"); ++slot)
        out.i32(gear.gems.contains(slot) ? gear.gems.at(slot) : kNone);
    out.i32(gear.gearId).i32(gear.quality).i32(gear.bonusChance).i32(gear.rune).flag(gear.worn);
}

void writeGears(Writer& out, const Player& player) {
    out.count(player.gears.size());
    for (const Gear& gear : player.gears) writeGear(out, gear);
}

void writePairs(Writer& out, const std::map<int, int>& pairs) {
    out.count(pairs.size());
    for (const auto& [id, value] : pairs) out.i32(id).i32(value);
}

void writeHero(Writer& out, const Hero& hero) {
    // The second field is the time spent in captivity, or 0 for a free hero.
    out.i32(hero.portrait).flag(hero.captured()).i64(hero.captured() ? now() - hero.capturedAt : 0);
    out.i32(hero.level).i64(hero.exp).i32(hero.skillPoints);
}

void writeHeroProgress(Writer& out, const Player& player) {
    out.i32(player.hero.level).i64(player.hero.exp).i32(player.hero.skillPoints);
}

void pushHeroProgress(const Player& player) {
    Writer body;
    writeHeroProgress(body, player);
    push(player, Push::HeroExp, body);
}

void writeIdentity(Writer& out, const Player& player) {
    out.i64(player.id).i32(player.wonderTitle).str(player.nickname).str(player.country).i32(player.goldCharged);
    out.i32(player.row).i32(player.column);
}

void writeBasic(Writer& out, const Player& player) {
    writeIdentity(out, player);
    out.i32(player.hero.portrait).i32(player.hero.level).flag(player.hero.captured());
}

void writeContact(Writer& out, const Player& player) {
    writeBasic(out, player);
    out.str(allianceNameOf(player)).i64(powerOf(player));
}

} // namespace standin
