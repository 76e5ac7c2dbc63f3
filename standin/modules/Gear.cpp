/// Forging, wearing, enhancing, evolving and breaking up gear, and its runes and gem slots.

#include "standin/core/Clock.h"
#include "standin/core/Control.h"
#include "standin/modules/Modules.h"
#include "standin/rules/Hooks.h"
#include "standin/rules/Players.h"
#include "standin/rules/Records.h"

#include <algorithm>
#include <utility>

namespace standin {
namespace {

// Serves the requests that create, change or use up a player's gear, mostly in one pattern: find
// the gear, check the refusals, take the payment last, then change the gear and write the reply.
// Where a handler is registered with a tail, the tail looks at the reason for a refusal and adds
// current values for the client. Costs come from tables indexed by tier minus one. The handlers
// hold pointers into player.gears, so a piece is removed only after their last use. Enhancing also
// reads one override, shared by all players. Chances here are counted in ten-thousandths, so 2500
// is one in four.
constexpr int kCertain = 10000;

/// The outcome of the next enhancement, as a test fixed it.
std::optional<bool> s_nextEnhancement;

// Integer division gives ten levels to a tier: levels 10 to 19 are tier 1, level 25 is tier 2.
// Anything below level 10 is tier 0, which has no entry in the cost tables.
int tierOf(const Element& gear) {
    return gear.integer("level") / 10;
}
// The table entry is dereferenced unchecked, so pass only gear that came from findGear, which has
// already made sure of the entry.
const Element& definitionOf(const Gear& gear) {
    return *tables::gear(gear.gearId);
}
int tierOf(const Gear& gear) {
    return tierOf(definitionOf(gear));
}

/// Only gear that the table knows is found.
Gear* findGear(Player& player, int id) {
    // The pointer leads into player.gears itself: changes through it are kept, but it must not be
    // used once gear has been added or removed.
    const auto found = std::ranges::find(player.gears, id, &Gear::id);
    return found != player.gears.end() && tables::gear(found->gearId) ? &*found : nullptr;
}

// A gear that is gone is written as a bare record with its id, so the reply has a gear record
// either way.
void writeGearOf(Writer& out, Player& player, int id) {
    const Gear* gear = findGear(player, id);
    writeGear(out, gear ? *gear : Gear{.id = id, .gems = {}});
}

void removeGear(Player& player, int id) {
    std::erase_if(player.gears, [&](const Gear& gear) { return gear.id == id; });
}

// Leaving out the present rune guarantees a different one. If no other rune exists, the same one
// comes back, or kNone when nothing was excluded.
int randomRune(int except = kNone) {
    std::vector<const Element*> runes = tables::file("campaign_skill.xml").all("campaign_skill");
    std::erase_if(runes, [&](const Element* rune) { return rune->id == except; });
    return runes.empty() ? except : pickFrom(runes)->id;
}

/// Why a gear cannot be used up, if there is a reason.
std::optional<Reason> whyKeep(const Gear* gear) {
    // The null check comes first because the others read the gear. Worn gear and gear with gems is
    // refused, so using up a piece never takes gems with it.
    if (!gear) return Reason::AlreadyDone;
    if (gear->worn) return Reason::Busy;
    if (!gear->gems.empty()) return Reason::WrongState;
    return std::nullopt;
}

Amount forgingCost(const char* list, const Element& craft) {
    // Lists start at index 0 and tiers at 1, so a tier 1 craft reads the first entry.
    return tables::crafts().numberAt(list, craft.number("tier") - 1);
}

void writeCraftAndSilver(Writer& out, const Player& player, int craftId) {
    writeStatus(out.i32(craftId).i32(valueOf(player.crafts, craftId)), player, status::Silver);
}

void forge(Call& call, Player& player, int craftId) {
    const Element* craft = tables::crafts().find("gear_craft", craftId);
    // The refusals all come before the player is changed, and spending is the last of them, so a
    // refused forging costs neither pieces nor silver.
    if (!craft) return call.fail(Reason::NotFound);
    std::vector<const Element*> products = tables::gears().all("gear");
    // Leaves the gear of the craft's own type and tier; the product is picked at random from
    // these.
    std::erase_if(products, [&](const Element* gear) {
        return gear->text("type") != craft->text("type") || tierOf(*gear) != craft->number("tier");
    });
    const int pieces = static_cast<int>(forgingCost("forge_gear_craft_costs", *craft));
    // Too few pieces is reported as NotFound and not as NotEnough, because forgeTail answers
    // NotEnough by naming silver as what is lacking.
    if (products.empty() || valueOf(player.crafts, craftId) < pieces) return call.fail(Reason::NotFound);
    if (std::ssize(player.gears) >= tables::game().number("gear_max")) return call.fail(Reason::Limit);
    if (!spend(player, status::Silver, forgingCost("forge_silver_costs", *craft))) return call.fail(Reason::NotEnough);

    player.crafts[craftId] -= pieces;
    recordDeed(player, "forge_gear");
    writeCraftAndSilver(call.out, player, craftId);
    const int gearId = pickFrom(products)->id;
    writeGear(call.out, addGear(player, gearId, 1, randomRune()));
    writeStatus(call.out, player, status::GearEssence);
}

void forgeTail(Call& call, Player& player, int craftId) {
    // NotEnough puts the id of the lacking currency in front; Limit sends the same values without
    // it. After any other outcome nothing is added.
    if (call.failedWith(Reason::NotEnough))
        call.out.i32(status::Silver);
    else if (!call.failedWith(Reason::Limit))
        return;
    writeCraftAndSilver(call.out, player, craftId);
    writeGears(call.out, player);
    writeStatus(call.out, player, status::GearEssence);
}

void breakUp(Call& call, Player& player, int id) {
    const Gear* gear = findGear(player, id);
    if (const std::optional<Reason> reason = whyKeep(gear)) return call.fail(*reason);
    // Worked out before removeGear, which destroys what the pointer leads to. A tier 2 gear of
    // quality 3 gives 10 * 2 * 3 = 60 gear essence and 10 * 2 = 20 rune essence; quality does not
    // raise the second.
    const Rewards rewards = {rewardOf(status::GearEssence, 10 * tierOf(*gear) * gear->quality),
                             rewardOf(status::RuneEssence, 10 * tierOf(*gear))};
    removeGear(player, id);
    recordDeed(player, "break_gear");
    Notices(player).give(rewards).write(call.out);
    writeRewards(call.out, rewards);
}

void breakUpTail(Call& call, Player& player) {
    // AlreadyDone also covers a gear that was not found, so the client gets the essence amounts as
    // they now stand.
    if (!call.failedWith(Reason::AlreadyDone)) return;
    writeStatus(call.out, player, status::GearEssence);
    writeStatus(call.out, player, status::RuneEssence);
}

void writeRuneState(Writer& out, Player& player, int id) {
    writeStatus(out, player, status::RuneEssence);
    writeGearOf(out, player, id);
}

void changeRune(Call& call, Player& player, int id) {
    Gear* gear = findGear(player, id);
    if (!gear) return call.fail(Reason::NotFound);
    // A gear without a rune cannot gain one here; a rune can only be exchanged for another.
    if (gear->rune == kNone) return call.fail(Reason::OutOfRange);
    if (!spend(player, status::RuneEssence, tables::gears().numberAt("change_rune_costs", tierOf(*gear) - 1)))
        return call.fail(Reason::NotEnough);
    gear->rune = randomRune(gear->rune);
    recordDeed(player, "embed_rune");
    writeRuneState(call.out, player, id);
}

void changeRuneTail(Call& call, Player& player, int id) {
    if (call.failedWith(Reason::NotEnough)) writeRuneState(call.out, player, id);
}

void wear(Call& call, Player& player, int id, bool putOn) {
    // Putting on and taking off share this path. The reply is a pair of ids, the gear taken off
    // and the gear put on, with kNone for a side where nothing happened.
    Gear* gear = findGear(player, id);
    if (!gear) return call.fail(Reason::NoRight);
    if (player.hero.captured()) return call.fail(Reason::WrongState);
    const int slot = gearSlot(definitionOf(*gear));
    if (putOn && strongholdLevel(player) < tables::gears().numberAt("unlock_level", slot))
        return call.fail(Reason::NotEnough);

    int takenOff = kNone;
    // When putting on, this clears every worn gear in the slot, the chosen one included; when
    // taking off, just the chosen one. It has to run before gear->worn is set below, or it would
    // undo that. Gear unknown to the tables has no slot and is never in the way of a new piece.
    for (Gear& other : player.gears) {
        const Element* kind = tables::gear(other.gearId);
        const bool inTheWay = putOn ? kind && gearSlot(*kind) == slot : other.id == id;
        // The exchange clears the flag and returns its old value, so a gear that was not worn is
        // not reported as taken off.
        if (inTheWay && std::exchange(other.worn, false)) takenOff = other.id;
    }
    gear->worn = putOn;
    call.out.i32(takenOff).i32(putOn ? id : kNone);
}

bool isGem(int itemId) {
    return tables::item(itemId) && tables::item(itemId)->text("type") == "gem";
}

void embedGem(Call& call, Player& player, int id, int slot, int itemId) {
    Gear* gear = findGear(player, id);
    // The slot is checked against gem_max before it serves as an index into the unlock levels.
    if (!gear || !isGem(itemId) || slot < 0 || slot >= tables::gears().number("gem_max"))
        return call.fail(Reason::NotFound);
    if (strongholdLevel(player) < tables::gears().numberAt("gem_slot_unlock_level", slot))
        return call.fail(Reason::NoRight);
    // Tested before the gem is spent: a filled slot must be emptied with removeGem first, and the
    // gem already there is not overwritten.
    if (gear->gems.contains(slot)) return call.fail(Reason::AlreadyDone);
    if (!spend(player, itemId, 1)) return call.fail(Reason::NotEnough);
    gear->gems[slot] = itemId;
    recordDeed(player, "embed_gem");
    writeItem(call.out, player, itemId);
    writeGear(call.out, *gear);
}

void embedGemTail(Call& call, Player& player, int id, int /*slot*/, int itemId) {
    // Both reasons suggest that the client's picture of the gem or the slot is out of date, so it
    // gets the true count and the gear.
    if (!call.failedWith(Reason::NotEnough) && !call.failedWith(Reason::AlreadyDone)) return;
    writeItem(call.out, player, itemId);
    writeGearOf(call.out, player, id);
}

void removeGem(Call& call, Player& player, int id, int slot) {
    Gear* gear = findGear(player, id);
    if (!gear || !gear->gems.contains(slot)) return call.fail(Reason::AlreadyDone);
    // Extracting empties the slot and yields the item id in one step; the slot must be filled,
    // which the check above ensures.
    const int itemId = gear->gems.extract(slot).mapped();
    add(player, itemId, 1);
    writeItem(call.out, player, itemId);
    writeGear(call.out, *gear);
}

void removeGemTail(Call& call, Player& player, int id) {
    if (!call.failedWith(Reason::AlreadyDone)) return;
    // The refusal means there is no gem whose id could be named, so the whole inventory is sent
    // instead of a single item.
    writeInventory(call.out, player);
    writeGearOf(call.out, player, id);
}

/// The reply carries no gear: the client applies the same tables.
void enhance(Call& call, Player& player, int id, int materialId) {
    Gear* gear = findGear(player, id);
    const Gear* material = findGear(player, materialId);
    // A gear cannot be its own material: it would be removed after being improved.
    if (!gear || gear == material) return call.fail(Reason::AlreadyDone);
    if (gear->quality >= tables::gears().number("quality_max")) return call.fail(Reason::Limit);
    if (const std::optional<Reason> reason = whyKeep(material)) return call.fail(*reason);

    // The material's tier chooses the table and the gear's tier the entry in it. A tier 2 material
    // on a tier 3 gear reads index 2 of the table whose name ends in 2.
    const auto chance = [&](const std::string& table) {
        return static_cast<int>(tables::gears().numberAt(table + std::to_string(tierOf(*material)), tierOf(*gear) - 1));
    };
    const bool lucky = roll(kCertain) < chance("enhance_success_base_chance_tier_") + gear->bonusChance;
    // A fixed outcome replaces the roll and is cleared by the same step, so it serves one attempt.
    // A refused request returns earlier and leaves it in place.
    const bool success = std::exchange(s_nextEnhancement, {}).value_or(lucky);
    gear->quality += success ? 1 : 0;
    // Failures add up until a success clears them. With a base chance of 3000 and a failure bonus
    // of 500, the first attempt needs a roll below 3000, the second below 3500, the third below
    // 4000.
    gear->bonusChance = success ? 0 : gear->bonusChance + chance("enhance_failed_bonus_chance_tier_");
    // The material is lost on success and failure alike. This stays last because erasing can shift
    // the elements that both pointers lead to.
    removeGear(player, materialId);
    call.out.flag(success);
}

void evolve(Call& call, Player& player, int id) {
    Gear* gear = findGear(player, id);
    if (!gear) return call.fail(Reason::NotFound);
    const Element* next = tables::gear(definitionOf(*gear).integer("evolve_gear_id"));
    if (!next) return call.fail(Reason::Limit);
    if (gear->quality < tables::gears().number("quality_max")) return call.fail(Reason::OutOfRange);
    // The cost goes by the tier before evolving, so it has to be read before gearId changes.
    if (!spend(player, status::GearEssence, tables::gears().numberAt("evolve_essence_costs", tierOf(*gear) - 1)))
        return call.fail(Reason::NotEnough);
    gear->gearId = next->id;
    // Quality starts over at 1, while the rune, the gems and the worn flag stay as they were.
    gear->quality = 1;
    writeStatus(call.out, player, status::GearEssence);
}

void giveGear(Command& command, Player& player, int gearId, std::optional<int> quality, std::optional<int> rune) {
    if (!tables::gear(gearId)) return command.fail("no such gear");
    Notices(player).give({Reward::Kind::Gear, gearId, quality.value_or(1), rune.value_or(kNone)}).push();
    // New gear is expected at the end of the list; its id is what the other requests need.
    command.say(player.gears.back().id);
}

void setCraft(Command& command, Player& player, int craftId, int amount) {
    if (!tables::crafts().find("gear_craft", craftId)) return command.fail("no such craft");
    // Sets a total by giving the difference: with 3 held, asking for 10 gives 7.
    Notices(player).give({Reward::Kind::Craft, craftId, amount - valueOf(player.crafts, craftId)}).push();
}

void fixEnhancement(Command&, int success) {
    // Holds until the next accepted enhancement, whichever player makes it.
    s_nextEnhancement = success != 0;
}

/// Two of each first-tier gear, with one weapon and one armour worn, and some of every material.
void fillArmoury(Player& player) {
    for (const Element* craft : tables::crafts().all("gear_craft"))
        player.crafts[craft->id] = craft->number("tier") == 1 ? 10 : 2;
    // Crafts are set anew each time, but a player who already owns gear keeps it untouched and
    // gets no second set.
    if (!player.gears.empty()) return;
    for (const Element* kind : tables::gears().all("gear")) {
        if (tierOf(*kind) != 1) continue;
        addGear(player, kind->id, 3, randomRune()).worn = gearSlot(*kind) < 2;
        addGear(player, kind->id);
    }
    const std::vector<const Element*> gems = tables::itemsOfType("gem");
    if (!player.gears.empty() && !gems.empty()) player.gears.front().gems[0] = gems.front()->id;
}

} // namespace

void installGear() {
    handle(40351, forge, forgeTail);
    handle(40352, breakUp, breakUpTail);
    handle(40354, changeRune, changeRuneTail);
    handle(40355, wear);
    handle(40359, embedGem, embedGemTail);
    handle(40360, removeGem, removeGemTail);
    handle(40361, enhance);
    handle(40362, evolve, lacking<status::GearEssence>);

    command("gear GEAR_ID [QUALITY [RUNE]]", giveGear);
    command("craft ID AMOUNT", setCraft);
    query("enhance 0|1", fixEnhancement);
    hooks().developed.add(fillArmoury);
}

} // namespace standin
