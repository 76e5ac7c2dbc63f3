#pragma once
/// The skills of the player and of the enemies in the level-floor game, as the screens describe them.

#include "data/DefinitionTable.h"
#include "data/campaign/CampaignIds.h"

#include <span>

/// What both kinds of skill have. Param and chance only fill the description; a run brings its own.
class SkillDefinition : public Object {
public:
    static constexpr const char* kLabel = "CampaignSkill";

    bool init(const XmlElement& xml);

    const std::string& getName() const { return m_name; }
    const std::string& getImage() const { return m_image; }
    /// A format; see `getFinalDescription`.
    const std::string& getDescription() const { return m_description; }
    int getParam() const { return m_param; }
    int getChance() const { return m_chance; }
    int getShowParam() const { return m_showParam; }
    int getshowChance() const { return m_showChance; }

protected:
    int getRawId() const { return m_id; }
    /// Fills in the chance and the given form of the param, as far as the show flags ask for them.
    std::string describe(int shownParam) const;

private:
    int m_id = -1;
    std::string m_name;
    std::string m_image;
    std::string m_description;
    int m_param = -1;
    int m_chance = 0;
    int m_showParam = 0;
    int m_showChance = 0;
};

class CampaignSkill final : public SkillDefinition {
public:
    CampaignSkillId getId() const { return static_cast<CampaignSkillId>(getRawId()); }
    std::string getFinalDescription() const;
};

class CampaignEnemySkill final : public SkillDefinition {
public:
    bool init(const XmlElement& xml) { return SkillDefinition::init(xml) && xml.require("thumbnail", m_thumbnail); }

    EnemySkillId getId() const { return static_cast<EnemySkillId>(getRawId()); }
    /// The small icon on the board; may be empty.
    const std::string& getThumbnail() const { return m_thumbnail; }
    std::string getFinalDescription() const;

private:
    std::string m_thumbnail;
};

class CampaignSkillCache final : public DefinitionTable<CampaignSkillCache> {
public:
    /// The enemy skills that are cast as curses, in the order of casting.
    static std::span<const EnemySkillId> getCurseIdArray();

    CampaignSkillCache() : DefinitionTable("campaign_skill.xml", SkillDefinition::kLabel) {}

    void unload() override;

    const std::vector<Ref<CampaignSkill>>& getSkillArray() const { return m_skills.all(); }
    CampaignSkill* getSkill(CampaignSkillId id) const { return m_skills.find(id); }
    /// For an id from a message or a file, such as a gear's rune.
    CampaignSkill* getSkill(int id) const { return m_skills.find(id); }
    const std::vector<Ref<CampaignEnemySkill>>& getEnemySkillArray() const { return m_enemySkills.all(); }
    CampaignEnemySkill* getEnemySkill(EnemySkillId id) const { return m_enemySkills.find(id); }

private:
    bool read(const XmlElement& root) override;

    RecordList<CampaignSkill> m_skills;
    RecordList<CampaignEnemySkill> m_enemySkills;
};
