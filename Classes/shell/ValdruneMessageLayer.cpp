/*
 * Builds the message box from a background picture, a text, a dividing line and one or two
 * buttons, and hands the menu items back with "ok" first. The text label carries a tag, which is
 * how setText finds it again later. The box grows and shrinks with the popups' Pop movement, and
 * its result is posted once the shrinking has ended, just before it leaves.
 */
#include "shell/ValdruneMessageLayer.h"

#include "engine/scene/Actions.h"
#include "shell/Ui.h"
#include "shell/ValdrunePopupLayer.h"

namespace {

constexpr const char* kButtonImage = "bg_button_7.png";
constexpr float kButtonHeight = 0.09f;

} // namespace

std::vector<MenuItem*> ValdruneMessageLayer::initCustom(const std::string& text, YkMessageType type,
                                                        const std::string& /*extraText*/) {
    const float width = ui::widthOf(this, "bg_popup_13.png", 0.45f);
    ui::image(this, "bg_popup_13.png", {0.5f, 0.5f, width, 0.45f});
    ui::label(this, text, 0.0421875f, {0.5f, 0.56188f, width * 0.9f, 0.28125f},
              {.color = {116, 100, 84}, .align = HAlign::Left})
        ->setTag(kTextLabelTag);
    ui::image(this, "line_gray.png", {0.5f, 0.40775f, width * 0.9f * 1.02f, 3 / getContentSize().height});
    setClickSound("common_button_click.mp3");

    if (type == YkMessageType::Ok) return {addButton("ok", 0.5f, kOkLabelTag)};
    // Half a button plus 5% of the box's width on either side of the middle leaves a gap of 10% of
    // that width between the two buttons.
    const float apart = width * 0.05f + ui::widthOf(this, kButtonImage, kButtonHeight) / 2;
    return {addButton("ok", 0.5f - apart, kOkLabelTag), addButton("cancel", 0.5f + apart, kNoTag)};
}

void ValdruneMessageLayer::setText(const std::string& text) {
    if (auto* label = dynamic_cast<YkLabelTTF*>(getChildByTag(kTextLabelTag))) label->setString(text);
}

MenuItem* ValdruneMessageLayer::addButton(const char* key, float x, int labelTag) {
    const Rect bounds = ui::shapeOf(this, kButtonImage, {x, 0.34925f}, kButtonHeight);
    YkLabelTTF* label = ui::label(this, tr(key), 0.045f, bounds, {.color = ui::kGold});
    label->setTag(labelTag);
    // The caption is a child of the box, not of the menu item, so it takes the menu's z-order to
    // keep from being drawn beneath the button.
    label->setZOrder(getMenu()->getZOrder());
    return YkMenuItemImage::create(kButtonImage, kButtonImage, bounds, this);
}

void ValdruneMessageLayer::enterAnimation(bool /*isReentry*/) {
    runAction(pop::in(this));
}

void ValdruneMessageLayer::exitAnimation(PopupMode /*mode*/) {
    runAction(act::sequence({pop::out(), act::call([this] {
                                 onPostMessageResult();
                                 leave();
                             })}));
}
