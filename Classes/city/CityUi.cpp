/*
 * Lays out the panels, buttons and icon rows shared by the city's popups, and holds the rule for
 * starvation. Places and sizes are fractions of the parent, and picture widths are worked out from
 * a height, so callers choose heights and build the rest on the width that comes back.
 */
#include "city/CityUi.h"

#include "shell/Forms.h"
#include "shell/ValdrunePopupLayer.h"

namespace city {
namespace {

constexpr const char* kButtonImage = "bg_button_7.png";

} // namespace

Rect panelBounds(const Node* popup, const std::string& image, float height) {
    return ui::shapeOf(popup, image, {0.5f, 0.4575f}, height);
}

float addTitledPanel(ValdrunePopupLayer* popup, const std::string& title, const std::string& image, float height) {
    const Rect bounds = panelBounds(popup, image, height);
    // A higher panel keeps its middle, and its title and corner buttons rise with its top edge.
    const float furnitureHeight = kFurnitureHeight + (height - kPanelHeight);
    // A panel of 0.9 gives 0.715 + (0.9 - 0.8) = 0.815, and one of the usual 0.8 leaves 0.715
    // unchanged.
    popup->createTextTitle(title, bounds.width, furnitureHeight);
    popup->createTitleButton(bounds.width, furnitureHeight);
    ui::image(popup, image, bounds);
    return bounds.width;
}

ButtonLabelTTF* addButton(ui::Host host, const char* key, Point centre, float height, MenuCallback onTap) {
    return ui::whiteButton(host, kButtonImage, tr(key), centre, height, std::move(onTap));
}

float buttonWidth(const Node* parent, float height) {
    return ui::widthOf(parent, kButtonImage, height);
}

YkLabelTTF* addIconText(Node* parent, const std::string& icon, float fontSize, const Rect& bounds, Color color) {
    const float iconWidth = ui::widthOf(parent, icon, bounds.height);
    const float left = bounds.x - bounds.width / 2;
    // The extra tenth of the icon's width is the gap before the text.
    const float indent = 1.1f * iconWidth;
    ui::image(parent, icon, ui::fromLeft(left, bounds.y, iconWidth, bounds.height));
    return ui::label(parent, "", fontSize, ui::fromLeft(left + indent, bounds.y, bounds.width - indent, bounds.height),
                     {.color = color, .align = HAlign::Left});
}

YkLabelTTF* addValueRow(Node* parent, float panelWidth, float y, const char* key, const std::string& icon) {
    constexpr float kFontSize = 0.042f;
    constexpr float kHeight = 0.084f;
    const float keyRight = 0.5f - 0.15f * panelWidth;
    ui::label(parent, tr(key), kFontSize, ui::fromRight(keyRight, y, 0.3f * panelWidth, kHeight),
              {.align = HAlign::Right});
    // With a panel width of 1 the key ends at 0.35 and the value runs from 0.37 to 0.92, inside
    // the panel's right edge at 1.
    const Rect value = ui::fromLeft(keyRight + 0.02f * panelWidth, y, 0.55f * panelWidth, kHeight);
    return addIconText(parent, icon, kFontSize, value, colors::kWhite);
}

std::string shareText(const char* key, int64_t part, int64_t whole) {
    return formatText("%s:%s/%s", tr(key), Utils::Num2String(part), Utils::Num2String(whole));
}

bool isStarving() {
    Player* player = ownPlayer();
    // Both halves must hold: an empty store with 100 produced and 100 eaten is no starvation, nor
    // is a deficit while some food is left.
    return player->getFood() <= 0 && player->getFinalFoodProduction(true) < player->getFinalFoodUpkeep(true);
}

} // namespace city
