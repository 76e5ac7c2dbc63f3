#pragma once
/// The names and pictures of the enemies on the floors. Their strength and skills come with each run.

#include "data/DefinitionTable.h"

class CampaignEnemy final : public Object {
public:
    static constexpr const char* kLabel = "CampaignEnemy";

    bool init(const XmlElement& xml);

    int getId() const { return m_id; }
    const std::string& getName() const { return m_name; }
    const std::string& getImage() const { return m_image; }

private:
    int m_id = -1;
    std::string m_name;
    std::string m_image;
};

class CampaignEnemyCache final : public RecordTable<CampaignEnemyCache, CampaignEnemy> {
public:
    CampaignEnemyCache() : RecordTable("campaign_enemies.xml", CampaignEnemy::kLabel, "campaign_enemy") {}

    const std::vector<Ref<CampaignEnemy>>& getEnemyArray() const { return records(); }
    CampaignEnemy* getEnemy(int id) const { return find(id); }
};
