#pragma once
/// The drops that cost mana: a scroll to use, and a flag or a curse to remove.

#include "data/campaign/CampaignSkillData.h"
#include "data/campaign/ScrollCache.h"
#include "engine/core/Object.h"

#include <string>

class FloorCombatData;

class ManaPricedData : public Object {
public:
    /// 0 while the current floor has a free use left for this kind of drop.
    int getCost() const;
    /// What a magic crystal does: one mana less, down to nothing.
    void decreaseCost();

protected:
    explicit ManaPricedData(int cost) : m_cost(cost) {}

    /// What every such drop of the current run starts at.
    static int getStartingCost();
    virtual int getFreeUses(const FloorCombatData& floor) const;

private:
    int m_cost;
};

class ScrollData final : public ManaPricedData {
public:
    explicit ScrollData(int cost = getStartingCost()) : ManaPricedData(cost) {}

    void decode(YkSocketBuffer* buffer);

    /// Null for an id that the scroll table does not know.
    Scroll* getScroll() const { return m_scroll; }
    ScrollId getId() const { return m_scroll ? m_scroll->getId() : ScrollId::Unknown; }
    int getParam() const { return m_param; }
    int getSubParam() const { return m_subParam; }
    std::string getDescription() const;

private:
    int getFreeUses(const FloorCombatData& floor) const override;

    Ref<Scroll> m_scroll;
    int m_param = 0;
    int m_subParam = 0;
};

enum class FlagType : int { Attack = 1, Armor = 2 };

class FlagData final : public ManaPricedData {
public:
    explicit FlagData(FlagType type, int cost = getStartingCost()) : ManaPricedData(cost), m_type(type) {}

    FlagType getType() const { return m_type; }

private:
    FlagType m_type;
};

class CurseData final : public ManaPricedData {
public:
    explicit CurseData(CampaignEnemySkillData* skill) : ManaPricedData(getStartingCost()), m_skill(skill) {}

    CampaignEnemySkillData* getCampaignEnemySkillData() const { return m_skill; }

private:
    Ref<CampaignEnemySkillData> m_skill;
};
