/// Quests. Each group offers its next unclaimed quest, and the one with the lowest id is the main quest.

#include "standin/core/Control.h"
#include "standin/core/Text.h"
#include "standin/modules/Modules.h"
#include "standin/modules/Progress.h"
#include "standin/rules/Hooks.h"
#include "standin/rules/Players.h"
#include "standin/rules/Records.h"

#include <algorithm>

namespace standin {
namespace {

// Works out quests from the player's state each time instead of storing them. The one thing kept
// per group is how many quests were claimed, and that number is the position of the group's next
// quest. openQuestOf measures progress for one group, and openQuests gathers and sorts the results
// for the list, the claim and the status block. The hook for changes builds the status anew and
// pushes it only if it differs from the bytes last told.
struct OpenQuest {
    int groupType;
    const Element* definition;
    Amount progress;
    Amount target;

    bool complete() const { return progress >= target; }
};

const Element& questTable() {
    return tables::file("quest.xml");
}

int typeOf(const Element& group) {
    // The position in this list is the group type sent to the client and the key into
    // questsClaimed, so the order must not change. A type that is not listed gives 9, one past the
    // last entry.
    static constexpr std::string_view kTypes[] = {"campaign", "building",           "research", "lair",  "blackjack",
                                                  "gear",     "book_of_leadership", "misc",     "invite"};
    return static_cast<int>(std::ranges::find(kTypes, group.text("type")) - kTypes);
}

Amount gearsWorn(const Player& player, int slot) {
    return std::ranges::count_if(player.gears, [&](const Gear& gear) {
        const Element* kind = tables::gear(gear.gearId);
        // A gear whose definition is not in the table has no slot to compare and is passed over.
        return gear.worn && kind && gearSlot(*kind) == slot;
    });
}

Amount highestLairBeaten(const Player& player) {
    constexpr std::string_view kDeed = "attack_lair_level:";
    Amount highest = 0;
    // The level is part of the deed's name: with "attack_lair_level:3" and "attack_lair_level:12"
    // recorded, the result is 12. How often each was done plays no part, and an ending that is not
    // a number counts as 0.
    for (const auto& [deed, times] : player.deeds)
        if (deed.starts_with(kDeed)) highest = std::max(highest, toNumber(deed.substr(kDeed.size())).value_or(0));
    return highest;
}

Amount friendsInvited(const Player& player) {
    const Amount level = questTable().number("invite_valid_stronghold_level");
    return std::ranges::count_if(allPlayers(), [&](const Player* other) {
        // The level is that of the friend now, so an invitation begins to count when the friend's
        // stronghold has grown far enough.
        return other->account.invitedBy == player.id && strongholdLevel(*other) >= level;
    });
}

/// For the types whose param says what the quest is about; their sub param is the target.
std::optional<Amount> progressOn(const Player& player, const std::string& type, int subject) {
    if (type == "building_level_up") return valueOf(player.buildings, subject);
    if (type == "research_level_up") return valueOf(player.researches, subject);
    if (type == "assign_worker") return valueOf(player.workers, subject);
    if (type == "use_gear") return gearsWorn(player, subject);
    // Deeds about a subject are recorded under a joined name, such as "train_troop:5" for subject
    // 5.
    const Amount times = valueOf(player.deeds, type + ':' + std::to_string(subject));
    // A rank above 0 proves that the level was beaten and counts as one time, even if no deed was
    // recorded for it.
    if (type == "attack_campaign_level") return std::max<Amount>(times, valueOf(player.campaign.ranks, subject) > 0);
    if (type == "train_troop" || type == "build_trap") return times;
    // Not a progress of 0: it tells openQuestOf that param is the target and that progressIn has
    // to measure.
    return std::nullopt;
}

/// For the types whose param is the target.
Amount progressIn(const Player& player, const std::string& type) {
    if (type == "attack_lair_level") return highestLairBeaten(player);
    if (type == "alliance") return player.allianceId == kNone ? 0 : 1;
    if (type == "change_nickname") return player.nicknameChanges;
    if (type == "invite") return friendsInvited(player);
    // Other types are deeds recorded under the type's own name, so a new quest type of this kind
    // needs no code here.
    return valueOf(player.deeds, type);
}

std::optional<OpenQuest> openQuestOf(const Player& player, const Element& group) {
    // The number of claimed quests serves as the index: after 2 claims the quest at position 2,
    // the third, is offered. Past the last quest the group has nothing open and drops out of the
    // list.
    const Element* quest = group.at("quest", valueOf(player.questsClaimed, typeOf(group)));
    if (!quest) return std::nullopt;
    const std::string& type = quest->text("type");
    const std::optional<Amount> onSubject = progressOn(player, type, quest->integer("param"));
    const Amount target = quest->number(onSubject ? "sub_param" : "param");
    // Progress is capped at the target. A building quest with a sub_param of 3 shows 2 of 3 at
    // level 2, and at level 5 it shows 3 of 3 and is complete.
    return OpenQuest{typeOf(group), quest, std::min(target, onSubject ? *onSubject : progressIn(player, type)), target};
}

/// The main quest first.
std::vector<OpenQuest> openQuests(const Player& player) {
    std::vector<OpenQuest> quests;
    for (const Element* group : questTable().all("quest_group"))
        if (const std::optional<OpenQuest> quest = openQuestOf(player, *group)) quests.push_back(*quest);
    // Sorting by id puts the main quest in front, where writeQuestStatus takes it from.
    std::ranges::stable_sort(quests, {}, [](const OpenQuest& quest) { return quest.definition->id; });
    return quests;
}

void writeQuest(Writer& out, const OpenQuest& quest) {
    out.i32(quest.groupType).i32(quest.definition->id).flag(quest.complete()).i64(quest.progress);
}

void writeQuests(Writer& out, const Player& player) {
    const std::vector<OpenQuest> quests = openQuests(player);
    out.count(quests.size());
    for (const OpenQuest& quest : quests) writeQuest(out, quest);
}

void list(Call& call, Player& player) {
    writeQuests(call.out, player);
}

void writeStatusAndList(Writer& out, Player& player, bool withList) {
    writeQuestStatus(out, player);
    if (withList) writeQuests(out, player);
}

void claim(Call& call, Player& player, int groupType, bool withList) {
    const std::vector<OpenQuest> quests = openQuests(player);
    const auto quest = std::ranges::find(quests, groupType, &OpenQuest::groupType);
    if (quest == quests.end()) return call.fail(Reason::NotFound);
    if (!quest->complete()) return call.fail(Reason::NotEnough);
    // Raised before the status and list are written, so that the reply already offers the group's
    // next quest. The claimed one can still be read afterwards, because `quests` was built
    // earlier.
    ++player.questsClaimed[groupType];
    grant(call.out, player, rewardsOf(*quest->definition));
    writeStatusAndList(call.out, player, withList);
}

void claimTail(Call& call, Player& player, int /*groupType*/, bool withList) {
    // When the quest was not complete, the reply still brings the client up to date. A group
    // without an open quest gets no such block.
    if (call.failedWith(Reason::NotEnough)) writeStatusAndList(call.out, player, withList);
}

void pushChange(Player& player) {
    // This has to be a copy, as writeQuestStatus overwrites toldQuestStatus with the new block; a
    // reference would compare the block with itself.
    const std::string told = player.toldQuestStatus;
    Writer body;
    writeQuestStatus(body, player);
    if (body.bytes() != told) push(player, Push::QuestStatus, body);
}

/// Makes a quest the main quest: those with lower ids count as claimed.
void skipTo(Command&, Player& player, int questId) {
    // The count of lower ids becomes the position of the next quest, which relies on ids rising
    // within a group. With ids 10, 20 and 30, asking for 20 counts one and so offers position 1,
    // which is 20.
    for (const Element* group : questTable().all("quest_group"))
        player.questsClaimed[typeOf(*group)] = static_cast<int>(
            std::ranges::count_if(group->all("quest"), [&](const Element* quest) { return quest->id < questId; }));
}

void addDeed(Command&, Player& player, const std::string& deed, Amount amount) {
    recordDeed(player, deed, amount);
}

} // namespace

void writeQuestStatus(Writer& out, Player& player) {
    const std::vector<OpenQuest> quests = openQuests(player);
    Writer block;
    // The flag says whether a main quest follows. With none open, the block is just the flag and a
    // count of 0.
    block.flag(!quests.empty());
    if (!quests.empty()) writeQuest(block, quests.front());
    block.i32(std::ranges::count_if(quests, &OpenQuest::complete));
    // Whoever asks for the block, its bytes are remembered here, so a status sent in a reply is
    // not pushed a second time by pushChange.
    out.raw(player.toldQuestStatus = block.bytes());
}

void installQuests() {
    handle(40801, list);
    handle(40802, claim, claimTail);

    command("quest ID", skipTo);
    command("deed NAME AMOUNT", addDeed);
    // Progress is never reported by the code that causes it; this hook is where a change in the
    // player turns into a quest push.
    hooks().changed.add(pushChange);
}

} // namespace standin
