#pragma once
/// Which building levels open which features, and which tips and prompts are due.

#include "data/DefinitionTable.h"
#include "data/city/BuildingId.h"
#include "data/progress/FeatureTip.h"

enum class Feature : int {
    Unknown = -1,
    Campaign = 0,
    Casino = 1,
    Harvest = 3,
    Lair = 4,
    HostilePlayer = 5,
    Alliance = 6,
    Wonder = 7,
    GemShop = 8,
    Gear = 9,
    Forge = 10,
    PrestigeTitle = 11,
    HeroSkillPoint = 12,
    BookOfLeadership = 13,
    Rally = 14,
    EmbedRune = 15,
};

/// A feature as the unlock banner presents it.
class FeatureUnlock final : public Object {
public:
    static constexpr const char* kLabel = "FeatureUnlock";

    bool init(const XmlElement& xml);

    const std::string& getImageName() const { return m_imageName; }
    const std::string& getName() const { return m_name; }
    Feature getFeature() const { return m_feature; }

    /// Logs an unknown name.
    static Feature str2Feature(std::string_view name);

private:
    std::string m_imageName;
    std::string m_name;
    Feature m_feature = Feature::Unknown;
};

/// What one level of one building opens.
class FeatureUnlockLevel final : public Object {
public:
    static constexpr const char* kLabel = "FeatureUnlockLevel";

    bool init(const XmlElement& xml);

    BuildingId getBuildingId() const { return m_buildingId; }
    int getLevel() const { return m_level; }
    const std::vector<Ref<FeatureUnlock>>& getFeatureUnlockArray() const { return m_features; }

private:
    BuildingId m_buildingId = BuildingId::None;
    int m_level = 0;
    std::vector<Ref<FeatureUnlock>> m_features;
};

class FeatureUnlockCache final : public DefinitionTable<FeatureUnlockCache> {
public:
    FeatureUnlockCache() : DefinitionTable("feature_unlock.xml", FeatureUnlock::kLabel) {}

    void unload() override;

    int getShareStrongholdLevel() const { return m_shareStrongholdLevel; }
    int getRateStrongholdLevel() const { return m_rateStrongholdLevel; }
    int getBindAccountStrongholdLevel() const { return m_bindAccountStrongholdLevel; }

    const std::vector<Ref<FeatureUnlockLevel>>& getFeatureUnlockLevelArray() const { return m_levels; }
    /// Null if that level opens nothing.
    FeatureUnlockLevel* getLevel(BuildingId buildingId, int level) const;
    /// The first level that lists a feature decides; a feature that none lists is open.
    bool isUnlocked(Feature feature) const;
    /// Tells the player which level opens the feature.
    std::string getLockedText(Feature feature) const;

    const std::vector<Ref<FeatureTipGroup>>& getFeatureTipGroupArray() const { return m_tipGroups; }
    FeatureTipGroup* getFeatureTipGroup(int id) const;
    /// The first group that is due on that screen and that the current account has not seen, or null.
    FeatureTipGroup* getFeatureTipGroupByLayerId(int layerId, int param) const;
    /// Also answers for the prompts `TipGroupId::RateGame` and `TipGroupId::BindAccount`.
    bool shouldShowFeatureTipGroup(int layerId, int param, int groupId) const;

private:
    bool read(const XmlElement& root) override;
    const FeatureUnlockLevel* gateOf(Feature feature) const;
    bool isPromptDue(int groupId) const;

    int m_shareStrongholdLevel = 0;
    int m_rateStrongholdLevel = 0;
    int m_bindAccountStrongholdLevel = 0;
    std::vector<Ref<FeatureUnlockLevel>> m_levels;
    std::vector<Ref<FeatureTipGroup>> m_tipGroups;
};
