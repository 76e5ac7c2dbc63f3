#pragma once
/// The popups of the cells that belong to another player.

#include "worldmap/MapItemPopupLayer.h"

/// What cities and camps have in common: an owner who can be scouted, befriended and written to.
class MapItemOwnerPopupLayer : public MapItemPopupLayer {
public:
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;

protected:
    using MapItemPopupLayer::MapItemPopupLayer;

    Player* getOwner() const { return getItem()->getPlayer(); }
    /// How long the owner cannot be attacked again; empty if that has passed.
    std::string getCooldownText() const;

    ui::Option reconOption(int strongholdLevel);
    std::vector<ui::Option> contactOptions();
};

class MapItemCityPopupLayer final : public MapItemOwnerPopupLayer {
public:
    static constexpr int kTag = 5200000;

    static MapItemCityPopupLayer* create(WorldMapItemCity* city) { return makeTemporary<MapItemCityPopupLayer>(city); }
    explicit MapItemCityPopupLayer(WorldMapItemCity* city);

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByDataPeriod() override;

private:
    bool isHeroCapturable() const;
    void attackTouchCallback();

    YkLabelTTF* m_status = nullptr;
};

class MapItemCampPopupLayer final : public MapItemOwnerPopupLayer {
public:
    static MapItemCampPopupLayer* create(WorldMapItemCamp* camp) { return makeTemporary<MapItemCampPopupLayer>(camp); }
    explicit MapItemCampPopupLayer(WorldMapItemCamp* camp);

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByDataPeriod() override;

private:
    YkLabelTTF* m_status = nullptr;
};
