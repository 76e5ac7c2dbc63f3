#pragma once

#include "items/gear/GearListPopupLayer.h"

/// The gear that the player owns, counted against the limit. A card opens its detail.
class GearPopupLayer final : public GearListPopupLayer {
public:
    /// The first of the types is shown at the start. If it is the only one, there are no tabs.
    static GearPopupLayer* create(const std::vector<GearType>& types);
    explicit GearPopupLayer(const std::vector<GearType>& types) : GearListPopupLayer(types, {}) {}

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByData() override;
    std::string getHelpFileName() const override { return "gear_list.hlp"; }

private:
    void gearTouchCallback(GearData* gear) override;

    YkLabelTTF* m_amount = nullptr;
};
