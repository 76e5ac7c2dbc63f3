#pragma once
/// The kinds of monster lair on the world map, and what an attack on a lair of each level costs.

#include "data/DefinitionTable.h"
#include "data/player/Reward.h"

class MapLair final : public Object {
public:
    static constexpr const char* kLabel = "MapLair";

    bool init(const XmlElement& xml);

    int getId() const { return m_id; }
    const std::string& getName() const { return m_name; }
    const std::string& getImageName() const { return m_imageName; }
    int getClearTimesMax() const { return m_clearTimesMax; }
    RewardType getRewardType() const { return m_rewardType; }
    /// Status codes or item ids, by the reward type; each lair on the map drops one of them.
    const std::vector<int>& getRewardParam() const { return m_rewardParams; }
    /// Names what the lair with that parameter drops. Empty for an index outside the list.
    std::string getDescription(int paramIndex) const;

private:
    int m_id = -1;
    std::string m_name;
    std::string m_imageName;
    int m_clearTimesMax = 0;
    RewardType m_rewardType = RewardType::None;
    std::vector<int> m_rewardParams;
};

class MapLairLevel final : public Object {
public:
    static constexpr const char* kLabel = "MapLairLevel";

    bool init(const XmlElement& xml) { return xml.require("id", m_id) && xml.require("stamina", m_stamina); }

    int getId() const { return m_id; }
    int getStamina() const { return m_stamina; }

private:
    int m_id = -1;
    int m_stamina = 0;
};

class MapLairCache final : public DefinitionTable<MapLairCache> {
public:
    MapLairCache() : DefinitionTable("map_lair.xml", MapLair::kLabel) {}

    void unload() override;

    const std::vector<Ref<MapLair>>& getMapLairArray() const { return m_lairs.all(); }
    MapLair* getMapLair(int id) const { return m_lairs.find(id); }
    const std::vector<Ref<MapLairLevel>>& getMapLairLevelArray() const { return m_levels.all(); }
    MapLairLevel* getMapLairLevel(int id) const { return m_levels.find(id); }

private:
    bool read(const XmlElement& root) override;

    RecordList<MapLair> m_lairs;
    RecordList<MapLairLevel> m_levels;
};
