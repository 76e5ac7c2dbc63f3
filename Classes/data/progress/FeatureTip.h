#pragma once
/// The tutorial's tips, in groups that fall due on one screen.

#include "data/XmlElement.h"

/// The groups that the program itself shows, and that an account remembers like those of the file.
namespace TipGroupId {

enum : int {
    RateGame = 100001,
    BindAccount = 100003,
    LeaveEnemiesBehind = 100004,

    AttackFlag = 200001,
    ArmorFlag = 200002,
    MagicCrystal = 200003,
    Mana = 200004,
    Morale = 200005,
    UpStair = 200006,
    TopStair = 200007,
    Defeat = 200008,

    FirstEnemy = 300001,  ///< Plus the id of a campaign enemy.
    FirstScroll = 400001, ///< Plus the id of a scroll.
};

} // namespace TipGroupId

/// Where a tip's pointing hand stands.
class FeaturePointer final : public Object {
public:
    static constexpr const char* kLabel = "FeaturePointer";

    bool init(const XmlElement& xml);

    float getPosX() const { return m_posX; }
    float getPosY() const { return m_posY; }

private:
    float m_posX = 0;
    float m_posY = 0;
};

class FeatureTip final : public Object {
public:
    static constexpr const char* kLabel = "FeatureTip";

    bool init(const XmlElement& xml);

    const std::string& getText() const { return m_text; }
    float getPosX() const { return m_posX; }
    float getPosY() const { return m_posY; }
    /// Null for a tip that points at nothing.
    FeaturePointer* getFeaturePointer() const { return m_pointers.empty() ? nullptr : m_pointers.back().get(); }

private:
    std::string m_text;
    float m_posX = 0;
    float m_posY = 0;
    std::vector<Ref<FeaturePointer>> m_pointers;
};

/// When a group is due, and what its param and sub param mean.
enum class TipRequirement : int {
    Unknown = -1,
    Building = 1, ///< A building id, and its exact level.
    Quest = 2,    ///< The group type and id of the open main quest.
    FirstTime = 3,
    Item = 4, ///< An item id.
    Gem = 5,  ///< The item id of a gem.
};

class FeatureTipGroup final : public Object {
public:
    static constexpr const char* kLabel = "FeatureTipGroup";

    bool init(const XmlElement& xml);

    int getId() const { return m_id; }
    /// The tag of the screen that shows it.
    int getLayerId() const { return m_layerId; }
    TipRequirement getRequirementType() const { return m_requirement; }
    int getParam() const { return m_param; }
    int getSubParam() const { return m_subParam; }
    const std::vector<Ref<FeatureTip>>& getFeatureTipArray() const { return m_tips; }

    /// `param` is the building or item that the screen is about.
    bool shouldShow(int layerId, int param, bool onlyIfNotShown) const;

private:
    bool isRequirementMet(int param) const;
    bool isBuildingAtLevel() const;
    bool isMainQuestOpen() const;

    int m_id = -1;
    int m_layerId = -1;
    TipRequirement m_requirement = TipRequirement::Unknown;
    int m_param = -1;
    int m_subParam = -1;
    std::vector<Ref<FeatureTip>> m_tips;
};
