#pragma once

#include "data/items/GearType.h"
#include "shell/widgets/TabGroup.h"

struct TabbedPanel;

/// The types of all the tabs, from the top down.
inline const std::vector<GearType> kEveryGearType{GearType::All,  GearType::Weapon,   GearType::Armor, GearType::Helmet,
                                                  GearType::Boot, GearType::Necklace, GearType::Ring};

/// The tabs that filter gear and its materials: "all", and one for each type.
class GearTypeTabs {
public:
    void addTo(ui::Host host, const TabbedPanel& panel, const std::function<void(GearType)>& onTap);

    void select(GearType type);
    void hideAll() const { m_tabs.hideAll(); }

private:
    TabGroup m_tabs{colors::kWhite};
};
