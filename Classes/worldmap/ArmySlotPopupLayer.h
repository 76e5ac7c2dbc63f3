#pragma once

#include "data/worldmap/TroopArmy.h"
#include "shell/ValdrunePopupLayer.h"

class YkTableView;

/// Who has joined a rally, or the wonder's garrison, and which slots are still to be had.
class ArmySlotPopupLayer final : public ValdrunePopupLayer {
public:
    using Slots = std::vector<Ref<TroopArmySlot>>;
    static constexpr int kTag = 5400000;

    /// The garrison has no army; it needs the wonder's `WorldMapCoord` as its attachment instead.
    static ArmySlotPopupLayer* create(TroopArmy* rally, int armyAmount, int armyCapacity, const Slots& slots) {
        return makeTemporary<ArmySlotPopupLayer>(rally, armyAmount, armyCapacity, slots);
    }
    ArmySlotPopupLayer(TroopArmy* rally, int armyAmount, int armyCapacity, Slots slots);

    void initAsSubLayer() override;
    void updateByData() override;
    std::string getHelpFileName() const override { return "army_slot.hlp"; }

    TroopArmy* getArmy() const { return m_rally; }
    void setAttachment(Object* attachment) { m_attachment = attachment; }
    void reinforceTouchCallback();

private:
    Ref<TroopArmy> m_rally;
    int m_armyAmount;
    int m_armyCapacity;
    Slots m_slots;
    Ref<Object> m_attachment;
    YkTableView* m_table = nullptr;
};
