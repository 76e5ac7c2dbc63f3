#pragma once

#include "data/city/BuildingId.h"
#include "yk/ui/YkNode.h"

#include <vector>

class Building;
class ValdrunePopupLayer;

/// One building of the city view, or its site until it is built.
class BuildingSprite final : public YkNode {
public:
    static BuildingSprite* create(Building* building, const Rect& bounds, int priority, Node* parent);

    // Which screen a building opens is decided in BuildingScreens.cpp.

    /// Opens the building's screen in place of `popup`, which may be null. From another scene it only enters the city.
    static void showBuildingLayer(BuildingId id, ValdrunePopupLayer* popup);
    /// The stronghold, the prison and the wonder open only on the reply to their query.
    static void showQueriedBuildingLayer(YkProtocol* reply);

    /// The first frame of a puff of smoke, in the middle of the parent, and the rest of it.
    static Node* addSmoke(Node* parent, float height);
    static Action* createSmokeAnimation();

    explicit BuildingSprite(Building* building);

    bool init() override;
    void updateByData() override;

    BuildingId getBuildingId() const;

private:
    /// What is drawn of the building in one of its two states.
    struct Look {
        std::vector<Node*> parts;
        Node* hammer = nullptr;
    };

    void addPictures();
    void addPlateAndHammer(Look& look, float plateY, float hammerY);
    void showLook(const Look& look, bool isShown, bool isUnderWay);
    /// The size that an image has when it is drawn to the scale of the building's picture.
    Size sizeToScale(const std::string& image) const;
    void touchCallback();
    void hammerBashCallback(const Node* hammer);

    Ref<Building> m_building;
    Size m_pixels; ///< of the building's picture
    int m_shownLevel = -1;
    Look m_built;
    Look m_site;
    Node* m_smoke = nullptr;
};
