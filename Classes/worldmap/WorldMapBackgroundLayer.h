#pragma once

#include "data/worldmap/WorldMap.h"
#include "worldmap/CellRange.h"
#include "yk/ui/YkNode.h"
#include "yk/ui/YkScrollView.h"

class PendingOrder;
class PendingOrderTroopMarch;
class ProtocolMapTeleport;
class WorldMapBackgroundContainer;
class WorldMapMainLayer;
class YkConnectingLayer;

using WorldMapBackgroundScrollView = YkScrollView;

/// The scrolling view of the world. Only a window of a few tiles exists; when the view nears its edge the window is
/// *re-based*: it moves on by a tile, the view moves back by as much, and the server is asked for the new cells.
///
/// The layer also keeps the window's marches in step with replies, pushes and time.
class WorldMapBackgroundLayer final : public YkNode, private ScrollViewDelegate {
public:
    static WorldMapBackgroundLayer* create(WorldMap* window, WorldMapMainLayer* scene);
    WorldMapBackgroundLayer(WorldMap* window, WorldMapMainLayer* scene) : m_window(window), m_scene(scene) {}

    bool init() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    bool onReceiveNetNotify(YkProtocol* push) override;
    void updateByDataPeriod() override;

    /// Centres the view on a cell, as far as the world's edges allow, and asks for the cells around it.
    void scroll(int row, int column);
    /// While a popup covers the map it has no sprites. Its marches go on.
    void hideAll();
    void showAll();

    WorldMapBackgroundContainer* getContainer() const { return m_container; }

private:
    // Between cells and offsets of the scroll view
    Size getCellSize() const;
    float column2OffsetX(int column) const;
    float row2OffsetY(int row) const;
    int columnAt(float screenX) const;
    int rowAt(float screenY) const;
    int getCenterColumn() const { return columnAt(getContentSize().width / 2); }
    int getCenterRow() const { return rowAt(getContentSize().height / 2); }
    CellRange getVisibleCells() const;

    // Scrolling
    void scrollViewDidScroll(ScrollView* /*view*/) override { refreshView(); }
    void refreshView();
    bool isNearEdge() const;
    void rebase(int centerRow, int centerColumn);
    void centerViewOn(int row, int column);
    void clearSprites();
    void redraw();
    void takeOwnNewName();

    // Map queries
    bool isQueryInFlight() const;
    bool isQueryDue() const;
    void queryMap(bool force);
    void doQueryMap() { doQueryMap(getCenterRow(), getCenterColumn()); }
    void doQueryMap(int row, int column);
    void onTeleported(const ProtocolMapTeleport* teleport);

    // Marches
    void tick();
    bool takeHarvest(const PendingOrderTroopMarch* march);
    void refreshTroopMarch();
    PendingOrderTroopMarch* findOwnMarch(const PendingOrder* order) const;
    void addMarch(const PendingOrder* order);
    bool updateOwnMarch(const PendingOrder* order);
    void completeOwnMarch(const PendingOrder* order);

    Ref<WorldMap> m_window;
    WorldMapMainLayer* m_scene;
    WorldMapBackgroundContainer* m_container = nullptr;
    WorldMapBackgroundScrollView* m_scrollView = nullptr;
    Size m_tileSize;
    bool m_isHidden = false;

    /// What covered the screen when the last query left. It goes with any reply, time-out or error.
    Ref<YkConnectingLayer> m_queryCover;
    int64_t m_lastQueryTime = 0;
    bool m_isQueryDeferred = false;
};
