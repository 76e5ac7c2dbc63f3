#pragma once
/// Choosing how many of one troop to heal, and what a choice costs.

#include "data/troops/TroopParam.h"
#include "shell/ValdrunePopupLayer.h"

#include <vector>

class CostSprite;
class YkSlider;

using HospitalRows = std::vector<Ref<HospitalParam>>;

/// How many of that troop lie in the signed-in player's hospital.
int woundedOf(const Troop& troop);

/// The heading "heal_cost" and the food, ore and silver that a selection takes, in two rows.
class HealCostSprite final : public YkNode {
public:
    explicit HealCostSprite(const Color& headingColor) : m_headingColor(headingColor) {}

    bool init() override;
    void show(const HospitalRows& selection);

private:
    Color m_headingColor;
    std::vector<CostSprite*> m_costs;
};

class SelectWoundPopupLayer final : public ValdrunePopupLayer {
public:
    /// "ok" changes `row`, which is one of the `rows`.
    static SelectWoundPopupLayer* create(const HospitalRows& rows, HospitalParam* row) {
        return makeTemporary<SelectWoundPopupLayer>(rows, row);
    }

    SelectWoundPopupLayer(HospitalRows rows, HospitalParam* row);

    void initAsSubLayer() override;

private:
    void sliderChangeCallback();
    void maxTouchCallback();
    void okTouchCallback();

    Ref<HospitalParam> m_row;
    /// Follows the slider, and stands for the row in the preview.
    Ref<HospitalParam> m_draft;
    HospitalRows m_preview;
    int m_wounded;
    YkSlider* m_slider = nullptr;
    YkLabelTTF* m_amount = nullptr;
    HealCostSprite* m_cost = nullptr;
};
