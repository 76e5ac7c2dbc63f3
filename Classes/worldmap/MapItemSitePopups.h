#pragma once
/// The popups of the cells that belong to nobody.

#include "data/worldmap/WorldMap.h"
#include "worldmap/MapItemPopupLayer.h"

/// A resource site. While an army gathers there, the popup counts the site down.
class MapItemResourcePopupLayer final : public MapItemPopupLayer {
public:
    static constexpr int kTag = 7200000;

    static MapItemResourcePopupLayer* create(WorldMap* window, WorldMapItemResource* site) {
        return makeTemporary<MapItemResourcePopupLayer>(window, site);
    }
    MapItemResourcePopupLayer(WorldMap* window, WorldMapItemResource* site);

    void initAsSubLayer() override;
    void updateByDataPeriod() override;

private:
    Ref<WorldMap> m_window;
    YkLabelTTF* m_occupier = nullptr;
    YkLabelTTF* m_capacity = nullptr;
};

class MapItemLairPopupLayer final : public MapItemPopupLayer {
public:
    static MapItemLairPopupLayer* create(WorldMapItemLair* lair) { return makeTemporary<MapItemLairPopupLayer>(lair); }
    explicit MapItemLairPopupLayer(WorldMapItemLair* lair);

    void initAsSubLayer() override;
};

/// Vacant land, where the player can camp or move the city to.
class MapItemEmptyLandPopupLayer final : public MapItemPopupLayer {
public:
    static constexpr int kTag = 5900000;

    static MapItemEmptyLandPopupLayer* create(WorldMap* window, WorldMapItem* land) {
        return makeTemporary<MapItemEmptyLandPopupLayer>(window, land);
    }
    MapItemEmptyLandPopupLayer(WorldMap* window, WorldMapItem* land);

    void initAsSubLayer() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;

private:
    Ref<WorldMap> m_window;
};
