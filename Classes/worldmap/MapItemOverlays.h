#pragma once
/// What stands on a cell of the world map. Each overlay fills its `WorldMapItemSprite`.

#include "yk/ui/YkNode.h"

#include <string>

class Sprite;
class WorldMapItem;
class WorldMapItemCity;
class YkLabelTTF;

/// The item's picture, which is all that a camp, a resource site or a lair has.
class MapItemOverlay : public YkNode {
public:
    bool init() override;
    virtual void refresh(WorldMapItem* item);

private:
    Sprite* m_picture = nullptr;
};

/// A city with its owner's name and flag, and the signs of its protection.
class WorldMapItemCitySprite final : public MapItemOverlay {
public:
    bool init() override;
    void setVisible(bool visible) override;
    void refresh(WorldMapItem* item) override;
    void updateByDataPeriod() override;

    const std::string& getName() const { return m_name; }

private:
    void showName(const std::string& name);
    void layOutPlate(const std::string& flag);

    Ref<WorldMapItemCity> m_city;
    std::string m_name;
    float m_nameWidth = 0;
    YkLabelTTF* m_nameLabel = nullptr; ///< made for the first city, since most sprites never show one
    Sprite* m_flag = nullptr;
    Node* m_plate = nullptr;
    Node* m_antiAttackBase = nullptr;
    Node* m_antiAttack = nullptr;
    Node* m_antiScout = nullptr;
    Node* m_antiScoutGlow = nullptr;
};

class WorldMapItemWonderSprite final : public MapItemOverlay {
public:
    bool init() override;
    void setVisible(bool visible) override;

private:
    Node* m_rays = nullptr;
    Node* m_crystal = nullptr;
};
