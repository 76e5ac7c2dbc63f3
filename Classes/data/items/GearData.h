#pragma once

#include "data/items/Gear.h"

class CampaignSkill;
class Item;
class YkSocketBuffer;

/// A piece of gear that the player owns. One without a definition stands for an empty gear slot, or has an id that
/// the table does not know; its texts are empty and its values 0.
class GearData final : public Object {
public:
    GearData();

    /// Changes nothing if the buffer goes bad.
    void decode(YkSocketBuffer* buffer);

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    /// One entry for each gem slot, null where it is empty.
    const std::vector<Ref<Item>>& getGemArray() const { return m_gems; }
    Gear* getGear() const { return m_gear; }
    /// From 1.
    int getQuality() const { return m_quality; }
    void setQuality(int quality) { m_quality = quality; }
    /// In hundredths of a percent.
    int getEnhanceBonusChance() const { return m_enhanceBonusChance; }
    void setEnhanceBonusChance(int chance) { m_enhanceBonusChance = chance; }
    /// The rune, or null.
    CampaignSkill* getCampaignSkill() const;
    /// Whether the hero wears it.
    bool getIsUsed() const { return m_isUsed; }
    void setIsUsed(bool isUsed) { m_isUsed = isUsed; }

    /// What the piece itself grants at its quality.
    int getEffectParamBase(EffectType type) const;
    /// What its gems grant.
    int getEffectParamGem(EffectType type) const;

    std::string getFrameImageName() const;
    /// "Sword +3"; the bare name at quality 1.
    std::string getFullName() const;
    /// "Attack:+5.0%" for the definition's effect with that index.
    std::string getEffectText(int index) const;
    /// Every effect's text, each followed by a line break.
    std::string getFullEffectText() const;

    /// Turns the piece into its successor, at quality 1.
    void evolve();
    int getEvolveGearEssenceCost() const;

private:
    int m_id = 0;
    std::vector<Ref<Item>> m_gems;
    Ref<Gear> m_gear;
    int m_quality = 0;
    int m_enhanceBonusChance = 0;
    Ref<CampaignSkill> m_rune;
    bool m_isUsed = false;
};

/// Which slot of which piece a gem is being picked for.
class GearGemEmbedParam final : public Object {
public:
    GearGemEmbedParam(int gearDataId, int gemIndex) : m_gearDataId(gearDataId), m_gemIndex(gemIndex) {}

    int getGearDataId() const { return m_gearDataId; }
    void setGearDataId(int id) { m_gearDataId = id; }
    int getGemIndex() const { return m_gemIndex; }
    void setGemIndex(int index) { m_gemIndex = index; }

private:
    int m_gearDataId;
    int m_gemIndex;
};
