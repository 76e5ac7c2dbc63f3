#pragma once
/// The campaigns, with their levels and what those may drop.

#include "data/DefinitionTable.h"
#include "data/player/Reward.h"
#include "engine/core/Geometry.h"

#include <array>

class Campaign;
class Node;

/// Some things of one kind that a level may drop.
class LevelReward final : public Object {
public:
    static constexpr const char* kLabel = "Level Reward";

    bool init(const XmlElement& xml);

    RewardType getRewardType() const { return m_type; }
    /// Status codes for resources, else item or gear craft ids.
    const std::vector<int>& getRewardParamArray() const { return m_params; }
    /// The size of the pieces in which a drop is hidden on the floors; 0 leaves it whole.
    int getRewardSingleAmount() const { return m_singleAmount; }
    /// One reward without an amount for each param; none for gear.
    std::vector<Ref<Reward>> getMayDropRewardArray() const;

private:
    RewardType m_type = RewardType::None;
    std::vector<int> m_params;
    int m_singleAmount = 0;
};

class Level final : public Object {
public:
    static constexpr const char* kLabel = "Level";
    static constexpr int kStarsMax = 3;

    bool init(const XmlElement& xml);

    int getId() const { return m_id; }
    const std::string& getName() const { return m_name; }
    /// What a run costs.
    int getEnergy() const { return m_energy; }
    int getFloorCount() const { return m_floorCount; }
    /// The runs allowed in a day.
    int getClearTimesMax() const { return m_clearTimesMax; }
    /// The stronghold level that it requires.
    int getStrongholdLevel() const { return m_strongholdLevel; }
    /// Null once a reload of the table has left this level behind.
    Campaign* getCampaign() const { return m_campaign; }
    void setCampaign(Campaign* campaign) { m_campaign = campaign; }

    const std::vector<Ref<LevelReward>>& getLevelRewardArray() const { return m_rewards; }
    std::vector<Ref<Reward>> getMayDropRewardArray() const;
    /// The single amount of the first level reward that lists this reward; 0 when none does.
    int getRewardSingleAmount(const Reward* reward) const;

private:
    int m_id = -1;
    std::string m_name;
    int m_energy = 0;
    int m_floorCount = 0;
    int m_clearTimesMax = 0;
    int m_strongholdLevel = 0;
    std::vector<Ref<LevelReward>> m_rewards;
    Campaign* m_campaign = nullptr;
};

class Campaign final : public Object {
public:
    static constexpr const char* kLabel = "Campaign";

    ~Campaign() override;

    bool init(const XmlElement& xml);

    int getId() const { return m_id; }
    const std::string& getName() const { return m_name; }
    /// The place on the campaign map, in fractions of it.
    float getPosX() const { return m_posX; }
    float getPosY() const { return m_posY; }
    const std::string& getImageName() const { return m_imageName; }
    /// The size of the loaded image on the campaign map, in fractions of that node.
    Size getDisplaySize(Node* node) const;
    /// Which set of tiles and music its floors use.
    int getLevelImageIndex() const { return m_levelImageIndex; }
    /// What the chests hold.
    const std::vector<Ref<Reward>>& getRankRewardArray() const { return m_rankRewards; }

    const std::vector<Ref<Level>>& getLevelArray() const { return m_levels.all(); }
    Level* getLevel(int id) const { return m_levels.find(id); }
    int getTotalStarCount() const { return Level::kStarsMax * static_cast<int>(getLevelArray().size()); }

private:
    int m_id = -1;
    std::string m_name;
    float m_posX = 0;
    float m_posY = 0;
    std::string m_imageName;
    int m_levelImageIndex = -1;
    std::vector<Ref<Reward>> m_rankRewards;
    RecordList<Level> m_levels;
};

class CampaignCache final : public RecordTable<CampaignCache, Campaign> {
public:
    using Thresholds = std::array<int, 3>;

    CampaignCache() : RecordTable("campaigns.xml", Campaign::kLabel, "campaign") {}

    /// The stars that open a campaign's three chests.
    const Thresholds& getCampaignRewardThreshold() const { return m_rewardThresholds; }
    /// The scores that earn a level's three stars.
    const Thresholds& getCampaignRankThreshold() const { return m_rankThresholds; }

    // The layout of the campaign map: the tallest image, of that many pixels, gets that fraction of its height.
    float getTitleBgHeight() const { return m_titleBgHeight; }
    float getImageHeightMax() const { return m_imageHeightMax; }
    int getImagePixelHeightMax() const { return m_imagePixelHeightMax; }

    const std::vector<Ref<Campaign>>& getCampaignArray() const { return records(); }
    Campaign* getCampaign(int id) const { return find(id); }
    /// The level of that id in any campaign.
    Level* getLevel(int id) const;

private:
    bool read(const XmlElement& root) override;

    Thresholds m_rewardThresholds{};
    Thresholds m_rankThresholds{};
    float m_titleBgHeight = 0;
    float m_imageHeightMax = 0;
    int m_imagePixelHeightMax = 0;
};
