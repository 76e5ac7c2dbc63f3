#pragma once
/// What the levels of buildings and of researches have in common.

#include "data/XmlElement.h"

class Cost;
class Effect;

enum class PrerequisiteType : int { Unknown = -1, BuildingLevel = 0, ResearchLevel = 1 };

/// A level that one building or research must have reached.
class BuildingPrerequisite final : public Object {
public:
    static constexpr const char* kLabel = "BuildingPrerequisite";

    bool init(const XmlElement& xml);

    PrerequisiteType getType() const { return m_type; }
    /// The id of the building or research.
    int getParam() const { return m_param; }
    /// The level.
    int getSubParam() const { return m_subParam; }
    int getGroup() const { return m_group; }

    /// Whether the signed-in player has reached it.
    bool isQualified() const;
    /// "Farm Lv3"; empty for an id that its table does not know.
    std::string getText() const;

private:
    PrerequisiteType m_type = PrerequisiteType::Unknown;
    int m_param = 0;
    int m_subParam = 0;
    int m_group = 0;
};

/// Alternatives, of which one is enough.
class BuildingPrerequisiteGroup final : public Object {
public:
    explicit BuildingPrerequisiteGroup(int id) : m_id(id) {}

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    const std::vector<Ref<BuildingPrerequisite>>& getPrerequisiteArray() const { return m_members; }
    void add(BuildingPrerequisite* prerequisite) { m_members.emplace_back(prerequisite); }

    bool isQualified() const;
    /// "Farm Lv3/Mine Lv3".
    std::string getText() const;

private:
    int m_id;
    std::vector<Ref<BuildingPrerequisite>> m_members;
};

/// One level of a building or research: what reaching it takes, and what it grants.
class UpgradeLevel : public Object {
public:
    bool init(const XmlElement& xml);

    int getLevel() const { return m_level; }
    int64_t getDuration() const { return m_duration; }
    /// In order of first appearance. Every group must hold.
    const std::vector<Ref<BuildingPrerequisiteGroup>>& getPrerequisiteGroupArray() const { return m_groups; }
    const std::vector<Ref<Cost>>& getCostArray() const { return m_costs; }
    const std::vector<Ref<Effect>>& getEffectArray() const { return m_effects; }

    /// This level's first effect of the same type as `other`, or null.
    Effect* getEffectLike(const Effect* other) const;

private:
    bool readPrerequisite(const XmlElement& xml);

    int m_level = 0;
    int64_t m_duration = 0;
    std::vector<Ref<BuildingPrerequisiteGroup>> m_groups;
    std::vector<Ref<Cost>> m_costs;
    std::vector<Ref<Effect>> m_effects;
};

class BuildingLevel final : public UpgradeLevel {
public:
    static constexpr const char* kLabel = "BuildingLevel";
};

class ResearchLevel final : public UpgradeLevel {
public:
    static constexpr const char* kLabel = "ResearchLevel";
};
