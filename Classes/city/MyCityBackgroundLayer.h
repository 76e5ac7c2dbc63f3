#pragma once

#include "yk/ui/YkNode.h"

#include <vector>

class BuildingSprite;
class Troop;
class YkSprite;

/// The picture that the city view scrolls: the landscape, the buildings, and the soldiers on the road.
class MyCityBackgroundContainer final : public YkNode {
public:
    bool init() override;

    /// Promotes the soldiers of that troop's type to it.
    void refreshSoldier(Troop* troop);
    void showAllBuilding();
    void hideAllBuilding();

private:
    void addBuildings();
    void addSoldiers();
    YkSprite* addSoldier(Troop* troop, float x, float height);
    void addPuff(const Node* soldier);
    void soldierMoveEnd(Node* soldier);
    void setUncovered(bool isUncovered);

    std::vector<BuildingSprite*> m_buildings;
    std::vector<YkSprite*> m_soldiers; ///< Each has its troop as its user object.
};

/// The view of the city, which scrolls sideways. It also opens the buildings that must ask the server first.
class MyCityBackgroundLayer final : public YkNode {
public:
    static MyCityBackgroundLayer* create(Node* parent);

    bool init() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    bool onReceiveNetNotify(YkProtocol* push) override;
    // The scroll view passes nothing on, so these do.
    void updateByData() override { m_container->updateByData(); }
    void updateByDataPeriod() override { m_container->updateByDataPeriod(); }

    void showAllBuilding() { m_container->showAllBuilding(); }
    void hideAllBuilding() { m_container->hideAllBuilding(); }

private:
    MyCityBackgroundContainer* m_container = nullptr;
};
