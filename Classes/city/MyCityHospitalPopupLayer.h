#pragma once

#include "city/MyCityPopupLayer.h"

class HealCostSprite;
class HospitalTableView;

/// The hospital: the wounded of each troop, of whom a selection is healed at once. A cool-down follows.
class MyCityHospitalPopupLayer final : public MyCityPopupLayer {
public:
    static constexpr int kTag = 4500000;

    static MyCityHospitalPopupLayer* create() { return makeTemporary<MyCityHospitalPopupLayer>(); }

    MyCityHospitalPopupLayer();

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByData() override;
    void updateByDataPeriod() override;
    std::string getHelpFileName() const override { return "hospital.hlp"; }

private:
    void onEnterEnd() override;

    void addFoot(float innerWidth);
    /// Lists the wounded anew, with none of them chosen.
    void resetTableData();
    void showCoolDown();
    void selectAllTouchCallback();
    void healTouchCallback();

    HospitalTableView* m_table = nullptr;
    HealCostSprite* m_cost = nullptr;
    YkLabelTTF* m_wounded = nullptr;
    YkLabelTTF* m_coolDown = nullptr;
    Node* m_heal = nullptr;
    Node* m_selectAll = nullptr;
};
