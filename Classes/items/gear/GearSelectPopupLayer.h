#pragma once

#include "items/gear/GearListPopupLayer.h"

class ProtocolGearEnhance;

/// Enhances a piece of gear: the player picks another as material and confirms the chance.
class GearSelectPopupLayer final : public GearListPopupLayer {
public:
    /// Posted when the player has seen how the attempt went. It closes the list.
    static constexpr int kTagOutcomeSeen = 8600101;

    static GearSelectPopupLayer* create(GearData* target, const std::vector<GearType>& types,
                                        std::vector<Ref<GearData>> excluded);
    GearSelectPopupLayer(GearData* target, const std::vector<GearType>& types, std::vector<Ref<GearData>> excluded);

    void initAsSubLayer() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByData() override;
    /// Choosing a material is a step of improving the piece, which the detail's page tells of.
    std::string getHelpFileName() const override { return "gear_detail.hlp"; }

    GearData* getGearData() const;

private:
    void gearTouchCallback(GearData* material) override;
    void onEnhanceReply(const ProtocolGearEnhance* reply);

    Ref<GearData> m_target;
};

/// Says why the server would not use a piece up, be it as material or by breaking it.
void toastGearNotSpent(const YkProtocol* reply);
