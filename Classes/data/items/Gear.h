#pragma once
/// The pieces of gear as they are defined, and the rules for gems, runes, enhancing and evolving.

#include "data/DefinitionTable.h"
#include "data/items/GearType.h"
#include "data/player/Effect.h"

/// A bonus that grows with a piece's quality, from its minimum to its maximum.
class GearEffect final : public Object {
public:
    static constexpr const char* kLabel = "GearEffect";

    bool init(const XmlElement& xml);

    EffectType getEffectType() const { return m_effectType; }
    int getParamMin() const { return m_paramMin; }
    int getParamMax() const { return m_paramMax; }
    /// The file has no sub-param, so these are always 0.
    int getSubParamMin() const { return 0; }
    int getSubParamMax() const { return 0; }

private:
    EffectType m_effectType = EffectType::Unknown;
    int m_paramMin = 0;
    int m_paramMax = 0;
};

class Gear final : public Object {
public:
    static constexpr const char* kLabel = "Gear";
    static constexpr int kNoEvolution = -1;

    bool init(const XmlElement& xml);

    int getId() const { return m_id; }
    const std::string& getName() const { return m_name; }
    const std::string& getImageFileName() const { return m_imageFileName; }
    GearType getType() const { return m_type; }
    int getLevel() const { return m_level; }
    int getEvolveGearId() const { return m_evolveGearId; }
    const std::vector<Ref<GearEffect>>& getGearEffectArray() const { return m_effects; }

    /// Tiers count from 1. A piece below level 10 has tier 0, for which every cost and chance is 0.
    int getTier() const { return m_level / 10; }
    int getChangeRuneCost() const;

    /// The type of that name; logs an unknown one.
    static GearType str2Text(std::string_view name);
    /// The type's name, which is also its text key.
    static std::string type2Text(GearType type);

private:
    int m_id = -1;
    std::string m_name;
    std::string m_imageFileName;
    GearType m_type = GearType::Unknown;
    int m_level = 0;
    int m_evolveGearId = kNoEvolution;
    std::vector<Ref<GearEffect>> m_effects;
};

/// Takes its number of tiers from `GearCraftCache`, which must be loaded first.
class GearCache final : public RecordTable<GearCache, Gear> {
public:
    GearCache() : RecordTable("gears.xml", Gear::kLabel, "gear") {}

    void unload() override;

    const std::vector<Ref<Gear>>& getGearArray() const { return records(); }
    Gear* getGear(int id) const { return find(id); }

    int getTierMax() const { return m_rules.tierMax; }
    /// The gem slots of every piece.
    int getGemMax() const { return m_rules.gemMax; }
    int getQualityMax() const { return m_rules.qualityMax; }

    // These answer 0 where the file's list has no entry.

    /// The stronghold level that opens a gem slot, counted from 0.
    int getGemSlotUnlockLevel(int slot) const;
    /// The stronghold level that opens a gear slot.
    int getUnlockLevel(GearType type) const;
    int getChangeRuneCosts(int tier) const;
    int getEvolveEssenceCosts(int tier) const;
    /// In hundredths of a percent.
    int getEnhanceSuccessBaseChanceByTier(int materialTier, int enhancedTier) const;
    /// What a failed attempt adds to the piece's own bonus chance, in hundredths of a percent.
    int getEnhanceFailedBonusChanceByTier(int materialTier, int enhancedTier) const;

private:
    struct Rules {
        int tierMax = 0;
        int gemMax = 0;
        int qualityMax = 0;
        std::vector<int> gemSlotUnlockLevels;
        std::vector<int> unlockLevels;
        std::vector<int> changeRuneCosts;
        std::vector<int> evolveEssenceCosts;
        std::vector<std::vector<int>> successChances;
        std::vector<std::vector<int>> failedBonusChances;
    };

    bool read(const XmlElement& root) override;
    bool readEnhanceChances(const XmlElement& root);

    Rules m_rules;
};
