#include "city/CityUi.h"

#include "shell/ValdrunePopupLayer.h"
#include "shell/widgets/ToastSprite.h"

namespace city {
namespace {

constexpr const char* kButtonImage = "bg_button_7.png";

void setPaused(Node* node, bool isPaused) {
    isPaused ? node->pause() : node->resume();
    for (Node* child : node->getChildren()) setPaused(child, isPaused);
}

} // namespace

float addTitledPanel(ValdrunePopupLayer* popup, const std::string& title, const std::string& image) {
    constexpr float kFurnitureHeight = 0.715f;
    const Rect bounds = ui::shapeOf(popup, image, {0.5f, 0.4575f}, 0.8f);
    popup->createTextTitle(title, bounds.width, kFurnitureHeight);
    popup->createTitleButton(bounds.width, kFurnitureHeight);
    ui::image(popup, image, bounds);
    return bounds.width;
}

float addDialogPanel(ValdrunePopupLayer* popup, const std::string& title) {
    const float width = 0.7f * ValdrunePopupLayer::getScreenRatioFactor();
    ui::panel(popup, ui::kPopupSkin, {0.5f, 0.5f, width, 0.9f});
    popup->createCloseButton(width, 0.9f);
    const Rect band = ui::shapeOf(popup, "title_text_bg_1.png", {0.5f, 0.8735f}, 0.072f);
    ui::image(popup, "title_text_bg_1.png", band);
    ui::label(popup, title, 0.036f, band, {.color = ui::kGold});
    return width;
}

ButtonLabelTTF* addButton(ui::Host host, const char* key, Point centre, float height, MenuCallback onTap) {
    ButtonLabelTTF* button = ui::button(host, kButtonImage, tr(key), centre, height, std::move(onTap));
    button->setLabelColor(colors::kWhite);
    return button;
}

float buttonWidth(const Node* parent, float height) {
    return ui::widthOf(parent, kButtonImage, height);
}

Node* addTab(ui::Host host, YkRadioGroup& tabs, const char* key, const Rect& bounds, std::function<void(Node*)> onTap) {
    ButtonLabelTTF* selected = ui::button(host, "bg_button_5.png", tr(key), bounds, nullptr);
    ButtonLabelTTF* normal = ui::button(host, "bg_button_6.png", tr(key), bounds, nullptr);
    normal->getMenuItem()->setCallback([normal, onTap = std::move(onTap)] { onTap(normal); });
    normal->setLabelColor(colors::kWhite);
    normal->getLabelTTF()->showShadow();
    tabs.addItem({selected, normal});
    return normal;
}

YkLabelTTF* addIconText(Node* parent, const std::string& icon, float fontSize, const Rect& bounds, Color color) {
    const float iconWidth = ui::widthOf(parent, icon, bounds.height);
    const float left = bounds.x - bounds.width / 2;
    const float indent = 1.1f * iconWidth;
    ui::image(parent, icon, ui::fromLeft(left, bounds.y, iconWidth, bounds.height));
    return ui::label(parent, "", fontSize, ui::fromLeft(left + indent, bounds.y, bounds.width - indent, bounds.height),
                     {.color = color, .align = HAlign::Left});
}

void setAnimating(Node* node, bool isOn) {
    node->setVisible(isOn);
    setPaused(node, !isOn);
}

bool requireFeature(Feature feature) {
    const FeatureUnlockCache* gates = FeatureUnlockCache::getInstance();
    const bool isOpen = gates->isUnlocked(feature);
    if (!isOpen) ToastSprite::show(gates->getLockedText(feature));
    return isOpen;
}

bool isStarving() {
    Player* player = ownPlayer();
    return player->getFood() <= 0 && player->getFinalFoodProduction(true) < player->getFinalFoodUpkeep(true);
}

} // namespace city
