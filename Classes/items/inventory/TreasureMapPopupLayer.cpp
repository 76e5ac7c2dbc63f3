/*
 * Shows a gold mine's coordinates, with a countdown while its appearance lies ahead. Opening picks
 * the heading and picture by the time left, and the periodic update rewrites the coordinate line.
 * The button scrolls the world map if it is the current screen, and otherwise requests it at the
 * mine's position.
 */
#include "items/inventory/TreasureMapPopupLayer.h"

#include "data/Arithmetic.h"
#include "data/text/Phrases.h"
#include "data/worldmap/WorldMapCoord.h"
#include "shell/Forms.h"
#include "shell/Frames.h"
#include "shell/Requests.h"
#include "shell/Screens.h"

TreasureMapPopupLayer* TreasureMapPopupLayer::create(int row, int column, int64_t appearTime) {
    return makeTemporary<TreasureMapPopupLayer>(row, column, appearTime);
}

TreasureMapPopupLayer::TreasureMapPopupLayer(int row, int column, int64_t appearTime)
    : m_row(row), m_column(column), m_appearTime(appearTime) {
    setAnimationType(PopupAnimation::Pop);
}

void TreasureMapPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::plainPanel(this, 0.6f, 0.6f);
    const bool isAhead = timeUntil(m_appearTime) > 0;
    ui::label(this, tr(isAhead ? "found_gold_mine_failed" : "found_gold_mine_success"), 0.045f,
              {0.5f, 0.69f, 0.82f * width, 0.15f});

    ui::frameIcon(this, isAhead ? "map_item_gold_mine_1.png" : "map_item_gold_mine_0.png", {0.5f, 0.52f}, 0.18f);
    m_coordinates = ui::label(this, "", 0.04f, {0.5f, 0.39f, 0.9f * width, 0.06f}, {.color = ui::kGold});
    ui::whiteButton(this, "bg_button_3.png", tr("go_to"), {0.5f, 0.285f}, 0.096f, [this] { gotoTouchCallback(); });
    // Must come after the coordinate label is made, since the update writes to it unchecked.
    updateByData();
}

void TreasureMapPopupLayer::updateByData() {
    ValdrunePopupLayer::updateByData();
    updateByDataPeriod();
}

void TreasureMapPopupLayer::updateByDataPeriod() {
    // X is the column and Y the row, the reverse of the argument order: row 12, column 34 reads
    // "X:34 Y:12".
    std::string text = strFormat("X:%d Y:%d", m_column, m_row);
    if (const int64_t left = timeUntil(m_appearTime); left > 0) text += " " + clockText(left);
    m_coordinates->setString(text);
}

void TreasureMapPopupLayer::gotoTouchCallback() {
    if (!screens::currentWorldMap()) return requestWorldMap(m_row, m_column);
    postCommand(Command::ScrollToCoord, makeRef<WorldMapCoord>(m_row, m_column));
}
