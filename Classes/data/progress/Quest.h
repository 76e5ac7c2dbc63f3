#pragma once
/// The quests as they are defined, in groups, and a player's current quest in one group.

#include "data/DefinitionTable.h"

class QuestGroup;
class Reward;
class YkSocketBuffer;

enum class QuestGroupType : int {
    Unknown = -1,
    Campaign = 0,
    Building = 1,
    Research = 2,
    Lair = 3,
    Blackjack = 4,
    Gear = 5,
    BookOfLeadership = 6,
    Misc = 7,
    Invite = 8,
};

/// What the player must do. Where a comment says what the param is, the sub param is the target; elsewhere the param.
enum class QuestType : int {
    Unknown = -1,
    BuildingLevelUp = 0,     ///< A building id.
    ResearchLevelUp = 1,     ///< A research id.
    AttackCampaignLevel = 2, ///< A campaign level's id.
    AttackLairLevel = 3,
    PlayBlackjack = 4,
    ForgeGear = 5,
    UseBookOfLeadership = 6,
    Harvest = 7,
    TrainTroop = 8, ///< A troop id.
    BuildTrap = 9,  ///< A troop id.
    Alliance = 10,
    AttackPlayer = 11,
    UseGear = 12, ///< A gear type.
    BreakGear = 13,
    AssignWorker = 14, ///< A building id.
    UseHeroSkillPoint = 15,
    BuyGem = 16,
    EmbedGem = 17,
    UseItem = 18,
    MergeItem = 19,
    EmbedRune = 20,
    ChangeNickname = 21,
    Invite = 22,
};

class Quest final : public Object {
public:
    static constexpr const char* kLabel = "Quest";

    bool init(const XmlElement& xml);

    /// Unique within its group.
    int getId() const { return m_id; }
    QuestType getType() const { return m_type; }
    int64_t getParam() const { return m_param; }
    int64_t getSubParam() const { return m_subParam; }
    int64_t getDuration() const { return m_duration; }
    const std::vector<Ref<Reward>>& getRewardArray() const { return m_rewards; }
    /// The file has no element for tips, so this is always empty.
    const std::vector<std::string>& getQuestTipArray() const { return m_tips; }
    /// Null once a reload of the table has dropped the group.
    QuestGroup* getQuestGroup() const { return m_group; }
    void setQuestGroup(QuestGroup* group) { m_group = group; }

    int64_t getProgressMax() const;
    /// A name that its table does not know is left out of the sentence.
    std::string getDescription() const;

    /// Logs an unknown name.
    static QuestType str2Type(std::string_view name);

private:
    int m_id = -1;
    QuestType m_type = QuestType::Unknown;
    int64_t m_param = 0;
    int64_t m_subParam = 0;
    int64_t m_duration = 0;
    std::vector<Ref<Reward>> m_rewards;
    std::vector<std::string> m_tips;
    QuestGroup* m_group = nullptr;
};

class QuestGroup final : public Object {
public:
    static constexpr const char* kLabel = "QuestGroup";

    ~QuestGroup() override;

    bool init(const XmlElement& xml);

    QuestGroupType getType() const { return m_type; }
    const std::string& getImageName() const { return m_imageName; }
    const std::vector<Ref<Quest>>& getQuestArray() const { return m_quests.all(); }
    Quest* getQuest(int id) const { return m_quests.find(id); }

    /// Logs an unknown name.
    static QuestGroupType str2Type(std::string_view name);

private:
    QuestGroupType m_type = QuestGroupType::Unknown;
    std::string m_imageName;
    RecordList<Quest> m_quests;
};

class QuestGroupCache final : public DefinitionTable<QuestGroupCache> {
public:
    QuestGroupCache() : DefinitionTable("quest.xml", QuestGroup::kLabel) {}

    void unload() override;

    /// The stronghold level that an invited player must reach for the invitation to count.
    int getInviteValidStrongholdLevel() const { return m_inviteValidStrongholdLevel; }
    const std::vector<Ref<QuestGroup>>& getQuestGroupArray() const { return m_groups; }
    QuestGroup* getQuestGroup(QuestGroupType type) const;
    Quest* getQuest(QuestGroupType groupType, int questId) const;

private:
    bool read(const XmlElement& root) override;

    int m_inviteValidStrongholdLevel = 0;
    std::vector<Ref<QuestGroup>> m_groups;
};

class QuestData final : public Object {
public:
    /// Changes nothing if the buffer goes bad.
    void decode(YkSocketBuffer* buffer);

    /// Null for a quest that the table does not know.
    Quest* getQuest() const { return m_quest; }
    bool getIsComplete() const { return m_isComplete; }
    int64_t getProgress() const { return m_progress; }

private:
    Ref<Quest> m_quest;
    bool m_isComplete = false;
    int64_t m_progress = 0;
};
