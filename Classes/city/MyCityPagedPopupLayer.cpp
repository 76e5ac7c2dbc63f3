/*
 * Builds all panels, tabs and contents at once and then switches pages by visibility alone, so the
 * panels, the contents and the page list must share one order and length.
 */
#include "city/MyCityPagedPopupLayer.h"

#include "city/CityUi.h"

MyCityPagedPopupLayer::MyCityPagedPopupLayer(BuildingId building, int tag, std::vector<Page> pages)
    : MyCityPopupLayer(building, tag), m_pages(std::move(pages)) {
    for (const Page& page : m_pages) addUsedImageName(page.panel);
}

void MyCityPagedPopupLayer::initAsSubLayer() {
    MyCityPopupLayer::initAsSubLayer();
    // The first panel sets the bounds for all, so the page list must not be empty.
    const Rect bounds = city::panelBounds(this, m_pages.front().panel);
    createTextTitle("", bounds.width, city::kFurnitureHeight);
    createTitleButton(bounds.width, city::kFurnitureHeight);

    std::vector<std::string> tabTexts;
    for (const Page& page : m_pages) {
        tabTexts.push_back(tr(page.tabKey));
        m_panels.push_back(ui::image(this, page.panel, bounds));
    }
    // A touch only reaches the subclass, whose callback has to call `showPage` for the page to
    // change.
    m_tabs.addColumn(this, bounds.width, tabTexts, [this](int page) { tabTouchCallback(page); });
    addOrderRow(bounds.width, 0.735f);
    m_contents = addPages(bounds.width);
    showPage(0);
    updateByData();
}

void MyCityPagedPopupLayer::showPage(int page) {
    m_tabs.select(page);
    for (int index = 0; index < std::ssize(m_pages); ++index) {
        m_panels[index]->setVisible(index == page);
        m_contents[index]->setVisible(index == page);
    }
}
