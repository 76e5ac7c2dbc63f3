/*
 * Draws a panel that stands off the popup's centre, and measures its tabs.
 */
#include "items/TabbedPanel.h"

#include "shell/Panels.h"
#include "shell/ValdrunePopupLayer.h"
#include "shell/widgets/TabGroup.h"

float TabbedPanel::tabWidth(const ValdrunePopupLayer* popup) {
    return 0.95f * ui::widthOf(popup, "bg_button_5.png", TabGroup::kHeight);
}

void TabbedPanel::addTo(ValdrunePopupLayer* popup, const std::string& title) const {
    ui::panel(popup, ui::kPopupSkin, ui::fromLeft(left, 0.5f, width, kHeight));
    ui::titleBand(popup, title, {centre(), 0.8735f});
    // The button is placed as for a centred panel: a left of 0.3 and a width of 0.5 pass 0.6,
    // whose right edge is also 0.8.
    popup->createCloseButton(centredWidth(), kHeight);
}
