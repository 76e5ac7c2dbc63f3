/*
 * Builds the frame shared by the popups of map cells: a header with the cell's picture, name and
 * place, then text lines, then rows of buttons. Everything is placed in shares of the layer around
 * its centre at 0.5. addHeader must run first, because it stores the panel's size and the height
 * of the next line, and addLine and addButtons work from these. A subclass names the march request
 * that ends the popup, and onReceiveNetResponse closes it once that request succeeds.
 */
#include "worldmap/MapItemPopupLayer.h"

#include "data/hero/Hero.h"
#include "shell/Requests.h"
#include "worldmap/AttackPreparePopupLayer.h"
#include "worldmap/CoordPopups.h"
#include "worldmap/MapPictures.h"

namespace {

constexpr float kFontSize = 0.045f;
constexpr float kLineHeight = 0.07f;
constexpr float kButtonStep = 0.114f;
constexpr float kInnerWidth = 0.9f; // of the panel

} // namespace

MapItemPopupLayer::MapItemPopupLayer(WorldMapItem* item, MessageId march) : m_item(item), m_march(march) {
    setAnimationType(PopupAnimation::Pop);
}

YkLabelTTF* MapItemPopupLayer::addHeader(float panelHeight, const std::string& pictureFrame) {
    m_panel = {ui::plainPanel(this, 0.6f, panelHeight), panelHeight};
    const float y = 0.5f + panelHeight / 2 - 0.13f;
    const float left = 0.5f - kInnerWidth * m_panel.width / 2;
    // With a panel 0.6 high, y is 0.5 + 0.3 - 0.13 = 0.67, so the first line goes to 0.53 and the
    // one after it to 0.46.
    m_nextLineY = y - 0.14f;

    const Rect picture = ui::fromLeft(left, y, ui::frameShape(this, kCellFrame, {}, 0.18f).width, 0.18f);
    showFrame(ui::frame(this, kCellFrame), pictureFrame, picture);

    const auto addBeside = [&](const std::string& text, float lineY) {
        const float indent = picture.width + 0.02f;
        const Rect bounds = ui::fromLeft(left + indent, lineY, kInnerWidth * m_panel.width - indent, kLineHeight);
        return ui::label(this, text, kFontSize, bounds, {.align = HAlign::Left});
    };
    addBeside(strFormat("X:%d Y:%d", m_item->getColumn(), m_item->getRow()), y - kLineHeight / 2);
    return addBeside(m_item->getDisplayName(), y + kLineHeight / 2);
}

std::vector<YkLabelTTF*> MapItemPopupLayer::addLine(const std::vector<std::string>& texts, Color color) {
    const float width = kInnerWidth * m_panel.width / static_cast<float>(texts.size());
    float left = 0.5f - kInnerWidth * m_panel.width / 2;
    std::vector<YkLabelTTF*> labels;
    for (const std::string& text : texts) {
        labels.push_back(
            ui::label(this, text, kFontSize, ui::fromLeft(left, m_nextLineY, width, kLineHeight), {.color = color}));
        left += width;
    }
    m_nextLineY -= kLineHeight;
    return labels;
}

YkLabelTTF* MapItemPopupLayer::addLine(const std::string& text, Color color) {
    return addLine(std::vector{text}, color).front();
}

void MapItemPopupLayer::addButtons(const std::vector<std::vector<ui::Option>>& rows) {
    // Starts one step above the top row, since the loop steps down before it places a row. The
    // last row thus ends up 0.085 above the panel's bottom edge: two rows in a panel 0.6 high land
    // at 0.399 and 0.285.
    float y = 0.5f - m_panel.height / 2 + 0.085f + static_cast<float>(rows.size()) * kButtonStep;
    for (const auto& row : rows) ui::optionButtons(this, m_panel.width, y -= kButtonStep, row);
}

ui::Option MapItemPopupLayer::saveOption() {
    return {"save", [this] { showPopup(MapItemSavePopupLayer::create(m_item)); }};
}

ui::Option MapItemPopupLayer::marchOption(const char* key, AttackPurpose purpose, int extra) {
    return {key, [=, this] { showPopup(AttackPreparePopupLayer::create(purpose, m_item, extra)); }};
}

void MapItemPopupLayer::showPlayer(YkLabelTTF* label, const std::string& prefix, const Player* player) {
    const bool isCaptured = player && player->getCurrentHero() && player->getCurrentHero()->getIsCaptured();
    const std::string name = Player::nicknameOf(player);
    label->setString(prefix + (isCaptured ? formatText("%s(%s)", name, tr("captured")) : name));
    // Set in both cases, because the same label can be shown again after the hero is free.
    label->setColor(isCaptured ? ui::kSand : colors::kWhite);
}

bool MapItemPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    // The reply stays unclaimed even after closing, so a subclass that calls this first goes on to
    // its own checks.
    if (reply->getID() == m_march && reply->succeeded()) backCallback();
    return false;
}
