#pragma once

#include "shell/Ui.h"

class TroopMarchUnit;

/// One line of a troop list: the troop's picture, how many there are and, if asked for, whose they are.
class ReconUnitSprite final : public YkNode {
public:
    /// Without a unit it shows nothing.
    static ReconUnitSprite* create(TroopMarchUnit* unit, bool showsName, const Rect& bounds, Node* parent);
    explicit ReconUnitSprite(bool showsName) : m_showsName(showsName) {}

    void updateByData() override;

    void setTroopMarchUnit(TroopMarchUnit* unit);
    void setTextColor(const Color& color);

private:
    Ref<TroopMarchUnit> m_unit;
    bool m_showsName;
    Color m_textColor = ui::kBrown;
};
