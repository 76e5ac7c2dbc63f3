/*
 * Shows the gear types as a column of tabs; a tab's index is the type's position in
 * kEveryGearType, so tapping tab 2 reports Armor and selecting Armor marks tab 2.
 */
#include "items/gear/GearTypeTabs.h"

#include "data/items/Gear.h"
#include "items/TabbedPanel.h"

#include <algorithm>

void GearTypeTabs::addTo(ui::Host host, const TabbedPanel& panel, const std::function<void(GearType)>& onTap) {
    std::vector<std::string> texts;
    texts.reserve(std::size(kEveryGearType));
    for (const GearType type : kEveryGearType)
        texts.push_back(tr(type == GearType::All ? "all" : Gear::type2Text(type)));
    m_tabs.addColumn(host, panel.centredWidth(), texts, [onTap](int index) { onTap(kEveryGearType[index]); });
}

void GearTypeTabs::select(GearType type) {
    // The type must be in the list: for any other the search ends at 7, one past the last tab.
    m_tabs.select(static_cast<int>(std::ranges::find(kEveryGearType, type) - kEveryGearType.begin()));
}
