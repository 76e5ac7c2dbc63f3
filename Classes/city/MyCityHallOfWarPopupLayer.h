#pragma once

#include "city/MyCityPagedPopupLayer.h"

class MyCityHallOfWarReinforcementLayer;

/// The hall of war: the sizes of the player's rallies, and the troops that allies keep in the city.
class MyCityHallOfWarPopupLayer final : public MyCityPagedPopupLayer {
public:
    static constexpr int kTag = 4700000;

    static MyCityHallOfWarPopupLayer* create() { return makeTemporary<MyCityHallOfWarPopupLayer>(); }

    MyCityHallOfWarPopupLayer();

    bool onReceiveNetResponse(YkProtocol* reply) override;
    std::string getHelpFileName() const override { return "hall_of_war.hlp"; }

private:
    std::vector<Node*> addPages(float panelWidth) override;
    void tabTouchCallback(int page) override;

    MyCityHallOfWarReinforcementLayer* m_camp = nullptr;
};
