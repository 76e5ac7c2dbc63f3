#pragma once
/// The hero's skills as they are defined, and as a hero has learned them.

#include "data/DefinitionTable.h"
#include "data/player/Effect.h"

class HeroSkill final : public Object {
public:
    static constexpr const char* kLabel = "HeroSkill";
    static constexpr int kNoRequirement = -1;

    bool init(const XmlElement& xml);

    int getId() const { return m_id; }
    const std::string& getName() const { return m_name; }
    const std::string& getImage() const { return m_image; }
    const std::string& getDescription() const { return m_description; }
    int getLevelMax() const { return m_levelMax; }
    /// The last level of each band, ascending.
    const std::vector<int>& getLevelThresholdArray() const { return m_levelThresholds; }
    /// What each level of a band adds.
    const std::vector<int>& getLevelParamArray() const { return m_levelParams; }
    int getUnlockHeroSkillId() const { return m_unlockSkillId; }
    int getUnlockHeroSkillLevel() const { return m_unlockSkillLevel; }
    EffectType getEffectType() const { return m_effectType; }

    /// The per-mille bonus at a level.
    int getParam(int level) const;
    /// "Requirement:Farming Lv 3"; empty without a requirement.
    std::string getUnlockSkillName() const;

    // These look at the signed-in player's hero.
    bool isUnlocked() const;
    std::string getCurrentSkillParamText() const;
    std::string getNextSkillParamText() const;

private:
    int m_id = -1;
    std::string m_name;
    std::string m_image;
    std::string m_description;
    int m_levelMax = 0;
    std::vector<int> m_levelThresholds;
    std::vector<int> m_levelParams;
    int m_unlockSkillId = kNoRequirement;
    int m_unlockSkillLevel = 0;
    EffectType m_effectType = EffectType::Unknown;
};

class HeroSkillCache final : public RecordTable<HeroSkillCache, HeroSkill> {
public:
    HeroSkillCache() : RecordTable("hero_skill.xml", HeroSkill::kLabel, "hero_skill") {}

    const std::vector<Ref<HeroSkill>>& getSkillArray() const { return records(); }
    HeroSkill* getSkill(int id) const { return find(id); }
};

class HeroSkillData final : public Object {
public:
    explicit HeroSkillData(HeroSkill* skill = nullptr, int level = 0) : m_skill(skill), m_level(level) {}

    void decode(YkSocketBuffer* buffer);

    /// Null for an id that the table does not know.
    HeroSkill* getHeroSkill() const { return m_skill; }
    void setHeroSkill(HeroSkill* skill) { m_skill = skill; }
    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }

private:
    Ref<HeroSkill> m_skill;
    int m_level;
};
