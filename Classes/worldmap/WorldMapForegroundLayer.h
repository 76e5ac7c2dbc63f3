#pragma once
/// What lies over the world map.

#include "shell/widgets/SceneHud.h"

class WorldMapMainLayer;
class YkLabelTTF;

/// The HUD: what the city's has, with the map's tools and the coordinates of the cell in the middle.
class WorldMapForegroundLayer final : public SceneHud {
public:
    static constexpr int kTag = 4900000;

    static WorldMapForegroundLayer* create(WorldMapMainLayer* scene);
    explicit WorldMapForegroundLayer(WorldMapMainLayer* scene) : m_scene(scene) { setTag(kTag); }

    bool init() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;

    void refreshCenterCoord(int column, int row);
    int getCenterRow() const { return m_centerRow; }
    int getCenterColumn() const { return m_centerColumn; }

private:
    /// Returns the bar's width.
    float addToolBar();

    WorldMapMainLayer* m_scene;
    YkLabelTTF* m_coordLabel = nullptr;
    int m_centerRow = -1;
    int m_centerColumn = -1;
};

/// What is left of the HUD in full-screen mode: the way back.
class WorldMapFullScreenForegroundLayer final : public YkNode {
public:
    static WorldMapFullScreenForegroundLayer* create(Node* parent);

    bool init() override;
};
