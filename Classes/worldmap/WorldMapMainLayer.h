#pragma once

#include "shell/ValdruneMainLayer.h"

class WorldMap;
class WorldMapBackgroundLayer;
class WorldMapForegroundLayer;
class WorldMapFullScreenForegroundLayer;

/// The scene of the world map: the scrolling map, the HUD over it, and the red frame that warns of an enemy army.
class WorldMapMainLayer final : public ValdruneMainLayer {
public:
    /// The window must hold the reply of a map query.
    static WorldMapMainLayer* create(WorldMap* window) { return makeTemporary<WorldMapMainLayer>(window); }
    /// Null in any other scene.
    static WorldMapMainLayer* current() { return dynamic_cast<WorldMapMainLayer*>(currentMainLayer()); }

    explicit WorldMapMainLayer(WorldMap* window);

    void onEnterFinished() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    void popupLayerEnterEnd() override;
    void popupLayerExitBegin() override;

    WorldMap* getWorldMap() const;

    /// Centres the map on a cell and asks the server what is there.
    void scroll(int row, int column);
    void refreshCenterCoord(int column, int row);
    /// The cell under the middle of the screen; -1 until the scene has entered.
    int getCenterRow() const;
    int getCenterColumn() const;

private:
    void setFullScreen(bool isFullScreen);

    Ref<WorldMap> m_window;
    WorldMapBackgroundLayer* m_map = nullptr;
    WorldMapForegroundLayer* m_hud = nullptr;
    WorldMapFullScreenForegroundLayer* m_fullScreenHud = nullptr;
};
