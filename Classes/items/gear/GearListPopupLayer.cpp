/*
 * Fills a two-column table with the player's gear, filtered by type tabs, and leaves it to
 * subclasses what a touched card does. A subclass calls addList, then builds whatever its own
 * updateByData writes to, and calls showFirstTab last, since that makes the first fill. Tab
 * touches take the same path through the virtual updateByData, so subclass additions are renewed
 * with the table.
 */
#include "items/gear/GearListPopupLayer.h"

#include "data/player/Player.h"
#include "items/Stock.h"
#include "items/gear/GearSprite.h"
#include "shell/Rows.h"

void GearTableView::initCell(TableViewCell* cell, YkCellItems& items) {
    for (int column = 0; column < kColumns; ++column) {
        // The cards span 0 to 0.495 and 0.505 to 1 of the row, which leaves a gap of 0.01 between
        // them.
        const Rect bounds{column == 0 ? 0.2475f : 0.7525f, 0.5f, 0.495f, 0.95f};
        items.emplace_back(touchTarget(cell, bounds));
        // Created without gear; updateCellChild finds the sprite again by this tag and sets the
        // piece, so both must compute the tag alike.
        GearSprite::create(nullptr, bounds, getPriority(), cell)->setTag(m_firstTag + column);
    }
}

void GearTableView::updateCellChild(TableViewCell* cell, GearData* gear, int column, const YkCellItems& /*items*/) {
    rows::childOf<GearSprite>(cell, m_firstTag + column)->setGearData(gear);
}

// An empty list of types means all gear with tabs shown; exactly one type means that type without
// tabs.
GearListPopupLayer::GearListPopupLayer(const std::vector<GearType>& types, std::vector<Ref<GearData>> excluded)
    : m_listedType(types.empty() ? GearType::All : types.front()), m_hasTabs(types.size() != 1),
      m_excluded(std::move(excluded)) {
    setTag(kTag);
}

void GearListPopupLayer::addList(const std::string& title, float rowsInView, float bottom, int firstCardTag) {
    constexpr float kTop = 0.82f;
    const float width = 1.16f * 0.7f * getScreenRatioFactor();
    m_panel = {.left = (1 - width) / 2, .width = width};
    m_panel.addTo(this, title);
    createHelpButton(1 - 2 * m_panel.left, TabbedPanel::kHeight);

    m_tabs.addTo(this, m_panel, [this](GearType type) { typeTouchCallback(type); });
    m_table = ui::table<GearTableView>(this, {m_panel.centre(), (kTop + bottom) / 2, 0.95f * width, kTop - bottom},
                                       {.rowsInView = rowsInView, .columns = GearTableView::kColumns}, firstCardTag,
                                       [this](GearData* gear) { gearTouchCallback(gear); });
}

void GearListPopupLayer::showFirstTab() {
    typeTouchCallback(m_listedType);
    if (!m_hasTabs) m_tabs.hideAll();
}

void GearListPopupLayer::typeTouchCallback(GearType type) {
    m_tabs.select(type);
    m_listedType = type;
    updateByData();
    m_table->scrollToTop();
}

void GearListPopupLayer::updateByData() {
    ValdrunePopupLayer::updateByData();
    m_table->setDataArray(Player::getInstance()->getGearArrayByType(m_listedType, m_excluded));
}
