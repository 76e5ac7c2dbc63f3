#include "city/CityUi.h"

#include "shell/Forms.h"
#include "shell/ValdrunePopupLayer.h"

namespace city {
namespace {

constexpr const char* kButtonImage = "bg_button_7.png";

} // namespace

float addTitledPanel(ValdrunePopupLayer* popup, const std::string& title, const std::string& image) {
    constexpr float kFurnitureHeight = 0.715f;
    const Rect bounds = ui::shapeOf(popup, image, {0.5f, 0.4575f}, 0.8f);
    popup->createTextTitle(title, bounds.width, kFurnitureHeight);
    popup->createTitleButton(bounds.width, kFurnitureHeight);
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
    const float indent = 1.1f * iconWidth;
    ui::image(parent, icon, ui::fromLeft(left, bounds.y, iconWidth, bounds.height));
    return ui::label(parent, "", fontSize, ui::fromLeft(left + indent, bounds.y, bounds.width - indent, bounds.height),
                     {.color = color, .align = HAlign::Left});
}

bool isStarving() {
    Player* player = ownPlayer();
    return player->getFood() <= 0 && player->getFinalFoodProduction(true) < player->getFinalFoodUpkeep(true);
}

} // namespace city
