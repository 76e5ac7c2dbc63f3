#pragma once
/// The materials from which gear is forged, as they are defined and as a player holds them.

#include "data/DefinitionTable.h"
#include "data/items/GearType.h"

class YkSocketBuffer;

class GearCraft final : public Object {
public:
    static constexpr const char* kLabel = "GearCraft";

    bool init(const XmlElement& xml);

    int getId() const { return m_id; }
    /// The type of gear that it forges.
    GearType getType() const { return m_type; }
    const std::string& getName() const { return m_name; }
    const std::string& getImageFileName() const { return m_imageFileName; }
    const std::string& getDescription() const { return m_description; }
    /// From 1.
    int getTier() const { return m_tier; }

private:
    int m_id = -1;
    GearType m_type = GearType::Unknown;
    std::string m_name;
    std::string m_imageFileName;
    std::string m_description;
    int m_tier = 0;
};

class GearCraftCache final : public RecordTable<GearCraftCache, GearCraft> {
public:
    GearCraftCache() : RecordTable("gear_crafts.xml", GearCraft::kLabel, "gear_craft") {}

    void unload() override;

    const std::vector<Ref<GearCraft>>& getGearCraftArray() const { return records(); }
    GearCraft* getGearCraft(int id) const { return find(id); }

    int getTierMax() const { return m_tierMax; }
    // These answer 0 for a tier that the file's list does not have.
    int getForgeGearCraftCosts(int tier) const;
    int64_t getForgeSilverCosts(int tier) const;

private:
    bool read(const XmlElement& root) override;

    int m_tierMax = 0;
    std::vector<int> m_forgeCraftCosts;
    std::vector<int64_t> m_forgeSilverCosts;
};

/// A player's stack of one material.
class GearCraftData final : public Object {
public:
    explicit GearCraftData(GearCraft* craft = nullptr, int amount = 0) : m_craft(craft), m_amount(amount) {}

    /// Changes nothing if the buffer goes bad.
    void decode(YkSocketBuffer* buffer);

    /// Null for an id that the table does not know.
    GearCraft* getGearCraft() const { return m_craft; }
    int getAmount() const { return m_amount; }
    void setAmount(int amount) { m_amount = amount; }

    /// How many of the material one forging takes.
    int getForgeCraftCost() const;
    int64_t getForgeSilverCost() const;

private:
    Ref<GearCraft> m_craft;
    int m_amount;
};
