/*
 * Turns the quest table into groups of quests, describes a quest in words, and decodes a player's
 * standing in one quest. The type of a quest decides how its two numbers are read: in some types
 * the param names a thing and the sub param is the target, in others the param itself is the
 * target. Groups own their quests, and each quest points back to its group without owning it.
 * QuestData looks its quest up by group type and id, so the table must be loaded before decode can
 * find it.
 */
#include "data/progress/Quest.h"

#include "data/Vocabulary.h"
#include "data/campaign/CampaignCache.h"
#include "data/city/Building.h"
#include "data/city/Research.h"
#include "data/items/Gear.h"
#include "data/player/Reward.h"
#include "data/text/StringResCache.h"
#include "data/troops/TroopCache.h"
#include "yk/network/YkSocketBuffer.h"
#include "yk/util/Utils.h"

namespace {

constexpr Named<QuestGroupType> kGroupTypes[] = {
    {"campaign", QuestGroupType::Campaign},
    {"building", QuestGroupType::Building},
    {"research", QuestGroupType::Research},
    {"lair", QuestGroupType::Lair},
    {"blackjack", QuestGroupType::Blackjack},
    {"gear", QuestGroupType::Gear},
    {"book_of_leadership", QuestGroupType::BookOfLeadership},
    {"misc", QuestGroupType::Misc},
    {"invite", QuestGroupType::Invite},
};

constexpr Named<QuestType> kTypes[] = {
    {"building_level_up", QuestType::BuildingLevelUp},
    {"research_level_up", QuestType::ResearchLevelUp},
    {"attack_campaign_level", QuestType::AttackCampaignLevel},
    {"attack_lair_level", QuestType::AttackLairLevel},
    {"play_blackjack", QuestType::PlayBlackjack},
    {"forge_gear", QuestType::ForgeGear},
    {"use_book_of_leadership", QuestType::UseBookOfLeadership},
    {"harvest", QuestType::Harvest},
    {"train_troop", QuestType::TrainTroop},
    {"build_trap", QuestType::BuildTrap},
    {"alliance", QuestType::Alliance},
    {"attack_player", QuestType::AttackPlayer},
    {"use_gear", QuestType::UseGear},
    {"break_gear", QuestType::BreakGear},
    {"assign_worker", QuestType::AssignWorker},
    {"use_hero_skill_point", QuestType::UseHeroSkillPoint},
    {"buy_gem", QuestType::BuyGem},
    {"embed_gem", QuestType::EmbedGem},
    {"use_item", QuestType::UseItem},
    {"merge_item", QuestType::MergeItem},
    {"embed_rune", QuestType::EmbedRune},
    {"change_nickname", QuestType::ChangeNickname},
    {"invite", QuestType::Invite},
};

// A null definition gives an empty name, so a description can still be built when a table lacks
// the id.
std::string nameOf(const auto* definition) {
    return definition ? definition->getName() : "";
}

std::string describeBuildingQuest(BuildingId id, int64_t level) {
    const std::string name = BuildingCache::getInstance()->getBuildingName(id);
    // Level 1 means building it for the first time, so that text takes no level; from level 2 on
    // the level is named.
    return level == 1 ? tr("quest_build_first_level", name) : tr("quest_build_level", name, level);
}

std::string describeResearchQuest(int id, int64_t level) {
    const Research* research = ResearchCache::getInstance()->getResearch(id);
    // The level says nothing where there is only one, so it is left out. An unknown research takes
    // the general text below with an empty name.
    if (research && research->getLevelArray().size() == 1)
        return tr("quest_research_single_level", research->getName());
    return tr("quest_research", nameOf(research), level);
}

// Serves traps as well, since they are looked up in the troop table.
std::string troopName(int id) {
    return nameOf(TroopCache::getInstance()->getTroop(id));
}

} // namespace

bool Quest::init(const XmlElement& xml) {
    return xml.require("id", m_id) && xml.require("type", m_type, str2Type) && xml.require("param", m_param)
           && xml.require("sub_param", m_subParam) && xml.require("duration", m_duration)
           && xml.children("reward", m_rewards, Reward::createFromXml);
}

// Picks the number that counts as the target. A TrainTroop quest with param 7 and sub param 50
// asks for 50 of troop 7, so the result is 50; a Harvest quest with param 3 gives 3. A new type
// whose param is an id must be added to the upper list, or its id would be taken for the target.
int64_t Quest::getProgressMax() const {
    switch (m_type) {
    case QuestType::Unknown: return 0;
    case QuestType::BuildingLevelUp:
    case QuestType::ResearchLevelUp:
    case QuestType::AttackCampaignLevel:
    case QuestType::TrainTroop:
    case QuestType::BuildTrap:
    case QuestType::UseGear:
    case QuestType::AssignWorker: return m_subParam;
    default: return m_param;
    }
}

std::string Quest::getDescription() const {
    // Ids are ints while the param has 64 bits. Only the types whose param is an id use this
    // narrowed value; counts are passed on in full.
    const auto id = static_cast<int>(m_param);
    switch (m_type) {
    case QuestType::BuildingLevelUp: return describeBuildingQuest(BuildingId{id}, m_subParam);
    case QuestType::ResearchLevelUp: return describeResearchQuest(id, m_subParam);
    case QuestType::AttackCampaignLevel:
        return tr("quest_campaign_level", nameOf(CampaignCache::getInstance()->getLevel(id)));
    case QuestType::AttackLairLevel: return tr("quest_atack_lair", m_param);
    case QuestType::PlayBlackjack: return tr("quest_play_blackjack", m_param);
    case QuestType::ForgeGear: return tr("quest_forge");
    case QuestType::UseBookOfLeadership: return tr("quest_use_book_of_leadership", m_param);
    case QuestType::Harvest: return tr("quest_harvest", m_param);
    case QuestType::TrainTroop: return tr("quest_train_troop", m_subParam, troopName(id));
    case QuestType::BuildTrap: return tr("quest_build_trap", m_subParam, troopName(id));
    case QuestType::Alliance: return tr("quest_alliance");
    case QuestType::AttackPlayer: return tr("quest_attack_player", m_param);
    case QuestType::UseGear: return tr("quest_use_gear", StringResCache::getText(Gear::type2Text(GearType{id})));
    case QuestType::BreakGear: return tr("quest_break_gear", m_param);
    case QuestType::AssignWorker: return tr("quest_assign_worker", m_subParam, Building::id2WorkerName(BuildingId{id}));
    case QuestType::UseHeroSkillPoint: return tr("quest_use_hero_skill_point", m_param);
    case QuestType::BuyGem: return tr("quest_buy_gem", m_param);
    case QuestType::EmbedGem: return tr("quest_embed_gem", m_param);
    case QuestType::UseItem: return tr("quest_use_item", m_param);
    case QuestType::MergeItem: return tr("quest_merge_gem", m_param);
    case QuestType::EmbedRune: return tr("quest_embed_rune", m_param);
    case QuestType::ChangeNickname: return tr("quest_change_nickname");
    case QuestType::Invite: return tr("quest_invite", m_param);
    // There is no default case, so a compiler that warns of unhandled enumerators points here when
    // a type is added.
    case QuestType::Unknown: break;
    }
    return {};
}

QuestType Quest::str2Type(std::string_view name) {
    return kindNamed(kTypes, name, "[Quest] Wrong quest type:%s");
}

// A quest can outlive its group, because QuestData holds a counted reference to it. Clearing the
// back pointer keeps such a quest from pointing at a destroyed group.
QuestGroup::~QuestGroup() {
    for (Quest* quest : m_quests.all()) quest->setQuestGroup(nullptr);
}

bool QuestGroup::init(const XmlElement& xml) {
    if (!xml.require("type", m_type, str2Type) || !xml.require("image", m_imageName)
        || !xml.children("quest", m_quests))
        return false;
    // The link is set only once the whole group has been read. It is a plain pointer because a
    // counted one would form a cycle with the group's list, and neither side would ever be freed.
    for (Quest* quest : m_quests.all()) quest->setQuestGroup(this);
    return true;
}

QuestGroupType QuestGroup::str2Type(std::string_view name) {
    return kindNamed(kGroupTypes, name, "[Quest] Wrong quest group type:%s");
}

void QuestGroupCache::unload() {
    // The attribute is optional in read, so without this reset a level from an earlier load could
    // survive a file that lacks it.
    m_inviteValidStrongholdLevel = 0;
    m_groups.clear();
}

bool QuestGroupCache::read(const XmlElement& root) {
    return root.optional("invite_valid_stronghold_level", m_inviteValidStrongholdLevel)
           && root.children("quest_group", m_groups);
}

QuestGroup* QuestGroupCache::getQuestGroup(QuestGroupType type) const {
    return Utils::findFirst(m_groups, [&](const QuestGroup* group) { return group->getType() == type; });
}

// Needs both keys, as two groups may use the same quest id. An unknown group and an unknown id
// both give null.
Quest* QuestGroupCache::getQuest(QuestGroupType groupType, int questId) const {
    const QuestGroup* group = getQuestGroup(groupType);
    return group ? group->getQuest(questId) : nullptr;
}

// The fields must be read in exactly this order, since each read moves the buffer on.
void QuestData::decode(YkSocketBuffer* buffer) {
    const QuestGroupType groupType{buffer->readInt()};
    const int questId = buffer->readInt();
    const bool isComplete = buffer->readFlag();
    const int64_t progress = buffer->readLongLong();
    // All values wait in locals until here, so a message that is cut short leaves the earlier
    // state whole instead of half replaced.
    if (buffer->isBad()) return;

    // A pair that the table lacks gives a null quest, yet the completion flag and progress are
    // still stored.
    m_quest = QuestGroupCache::getInstance()->getQuest(groupType, questId);
    m_isComplete = isComplete;
    m_progress = progress;
}
