#pragma once
/// The buildings as they are defined, and as a player has them.

#include "data/DefinitionTable.h"
#include "data/city/BuildingId.h"
#include "data/city/UpgradeLevel.h"
#include "engine/core/Geometry.h"

class GfxEffectParam;
class Node;
class YkSocketBuffer;
enum class EffectType : int;

/// One kind of building. Positions and heights are fractions of the city picture.
class Building final : public Object {
public:
    static constexpr const char* kLabel = "Buildings";

    bool init(const XmlElement& xml);

    BuildingId getId() const { return m_id; }
    void setId(BuildingId id) { m_id = id; }
    float getPosX() const { return m_posX; }
    float getPosY() const { return m_posY; }
    float getNamePosY() const { return m_namePosY; }
    float getNotBuildNamePosY() const { return m_notBuildNamePosY; }
    float getNotBuildImagePosY() const { return m_notBuildImagePosY; }
    int getZOrder() const { return m_zOrder; }
    const std::string& getName() const { return m_name; }
    const std::string& getImageName() const { return m_imageName; }
    const std::string& getNameImageName() const { return m_nameImageName; }
    const std::string& getShadowImageName() const { return m_shadowImageName; }
    const std::string& getNotBuildImageName() const { return m_notBuildImageName; }
    float getNotBuildHeight() const { return m_notBuildHeight; }
    /// A stronghold level.
    int getUnlockLevel() const { return m_unlockLevel; }
    const std::vector<Ref<GfxEffectParam>>& getGfxEffectParamArray() const { return m_decorations; }
    /// From level 1.
    const std::vector<Ref<BuildingLevel>>& getLevelArray() const { return m_levels; }

    bool isUnlocked() const;
    const std::string& getDisplayImageName() const { return m_imageName; }
    /// In fractions of `node`, to scale with the other buildings. The picture must be loaded.
    Size getDisplaySize(Node* node) const;
    /// The pictures that the decorations need loaded.
    std::vector<std::string> getEffectResArray() const;
    /// The effect of the same type at the level with that index; null if there is no such level or effect.
    Effect* getPrevEffect(int index, const Effect* effect) const;
    /// The first level that grants exactly that value; -1 if none does.
    int getBuildingLevelByEffect(EffectType type, int64_t value) const;

    /// Empty for a building without workers.
    static std::string id2WorkerName(BuildingId id);

private:
    BuildingId m_id = BuildingId::None;
    float m_posX = 0;
    float m_posY = 0;
    float m_namePosY = 0;
    float m_notBuildNamePosY = 0;
    float m_notBuildImagePosY = 0;
    int m_zOrder = 0;
    std::string m_name;
    std::string m_imageName;
    std::string m_nameImageName;
    std::string m_shadowImageName;
    std::string m_notBuildImageName;
    float m_notBuildHeight = 0;
    int m_unlockLevel = 0;
    std::vector<Ref<GfxEffectParam>> m_decorations;
    std::vector<Ref<BuildingLevel>> m_levels;
};

class BuildingCache final : public RecordTable<BuildingCache, Building> {
public:
    BuildingCache() : RecordTable("buildings.xml", Building::kLabel, "building") {}

    const std::vector<Ref<Building>>& getBuildingArray() const { return records(); }
    Building* getBuilding(BuildingId id) const { return find(id); }
    /// Empty for an unknown id.
    std::string getBuildingName(BuildingId id) const;

    float getNameBgHeight() const { return m_nameBgHeight; }
    /// The height at which the tallest picture is shown.
    float getBuildingHeightMax() const { return m_buildingHeightMax; }
    /// The tallest picture's height in pixels.
    int getImageHeightMax() const { return m_imageHeightMax; }
    int getSoliderZOrder() const { return m_soldierZOrder; }

    // "Farmer" stands for the worker of each resource: farmer, miner, merchant, officer.
    int getFoodProductionEachFarmerPerHour() const { return m_foodPerFarmer; }
    int getOreProductionEachFarmerPerHour() const { return m_orePerMiner; }
    int getSilverProductionEachFarmerPerHour() const { return m_silverPerMerchant; }
    int getMilitiaProductionEachFarmerEveryTenHour() const { return m_militiaPerOfficer; }

    int getCasinoChipProductionPerHour() const { return m_casinoChipsPerHour; }
    int getCasinoChipCapacity() const { return m_casinoChipCapacity; }
    int getExtraCasinoChipGoldCost() const { return m_extraCasinoChipGoldCost; }
    /// The milliseconds of cool-down that one `getWorkerResetCost` buys off.
    int getWorkerResetCostFactor() const { return m_workerResetCostFactor; }
    int getWorkerResetCost() const { return m_workerResetCost; }

private:
    bool read(const XmlElement& root) override;

    float m_nameBgHeight = 0;
    float m_buildingHeightMax = 0;
    int m_imageHeightMax = 0;
    int m_soldierZOrder = 0;
    int m_foodPerFarmer = 0;
    int m_orePerMiner = 0;
    int m_silverPerMerchant = 0;
    int m_militiaPerOfficer = 0;
    int m_casinoChipsPerHour = 0;
    int m_casinoChipCapacity = 0;
    int m_extraCasinoChipGoldCost = 0;
    int m_workerResetCostFactor = 0;
    int m_workerResetCost = 0;
};

/// A player's building. Level 0 is not built yet.
class BuildingData final : public Object {
public:
    explicit BuildingData(Building* building = nullptr, int level = 1) : m_building(building), m_level(level) {}

    /// Changes nothing if the buffer goes bad.
    void decode(YkSocketBuffer* buffer);

    /// Null for an id that the table does not know.
    Building* getBuilding() const { return m_building; }
    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    /// Null at level 0 and beyond the defined levels.
    BuildingLevel* getCurrentBuildingLevel() const;

    /// Whether every building that level 1 names is high enough, alternatives included.
    bool isFirstLevelBuildingPrerequisiteMeet() const;
    /// Asks for the first building that level 1 names, met or not; empty if it names none.
    std::string getFirstLevelBuildingPrerequisiteText() const;

private:
    Ref<Building> m_building;
    int m_level;
};

/// The level of the signed-in player's building; 0 without a record of it, or without a player.
int ownBuildingLevel(BuildingId id);
