#pragma once

#include "yk/ui/YkNode.h"

#include <string>

class MapItemOverlay;
class WorldMapBackgroundContainer;
class WorldMapItem;
class WorldMapItemCitySprite;
class YkLabelAtlas;

/// Shows one cell of the world map after another, whatever stands on it, and opens what a tap on it leads to.
class WorldMapItemSprite final : public YkNode {
public:
    static WorldMapItemSprite* create(const Rect& bounds, int touchPriority, WorldMapBackgroundContainer* parent);
    explicit WorldMapItemSprite(WorldMapBackgroundContainer* container) : m_container(container) {}

    bool init() override;
    void updateByDataPeriod() override;

    /// Moves to the cell and shows it.
    void setCoord(int row, int column);
    /// Rests until the next `setCoord`.
    void hide();

    int getRow() const { return m_row; }
    int getColumn() const { return m_column; }
    /// The shield behind the level, and the level on it.
    Node* getLevelBgSprite() const { return m_levelShield; }
    YkLabelAtlas* getLevelLabel() const { return m_levelLabel; }
    /// The name of the last city shown, which the sprite still has ready; empty without one.
    const std::string& getName() const;

private:
    WorldMapItem* getItem() const;
    void refresh();
    void showOverlay(MapItemOverlay* overlay);
    void touchCallback();

    WorldMapBackgroundContainer* m_container;
    int m_row = -1;
    int m_column = -1;
    Node* m_levelShield = nullptr;
    YkLabelAtlas* m_levelLabel = nullptr;
    WorldMapItemCitySprite* m_city = nullptr;
    MapItemOverlay* m_wonder = nullptr;
    MapItemOverlay* m_picture = nullptr; ///< of a camp, a resource site or a lair
    MapItemOverlay* m_shown = nullptr;
};
