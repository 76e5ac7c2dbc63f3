#include "shell/Forms.h"

#include "data/text/StringResCache.h"
#include "shell/ValdrunePopupLayer.h"

namespace ui {

float dialogPanel(Node* popup, float width, float height) {
    const float fitted = width * ValdrunePopupLayer::getScreenRatioFactor();
    panel(popup, kPlainSkin, {0.5f, 0.5f, fitted, height});
    return fitted;
}

void titleStrip(Node* popup, const std::string& text, float y, float fontSize) {
    const Rect strip = shapeOf(popup, "title_text_bg_1.png", {0.5f, y}, 0.07f);
    image(popup, "title_text_bg_1.png", strip);
    label(popup, text, fontSize, strip, {.color = kGold});
}

ButtonLabelTTF* whiteButton(Host host, const std::string& image, const std::string& text, Point centre, float height,
                            MenuCallback onTap) {
    ButtonLabelTTF* made = button(host, image, text, centre, height, std::move(onTap));
    made->setLabelColor(colors::kWhite);
    return made;
}

void buttonPair(Host host, float panelWidth, float y, Choice left, Choice right) {
    constexpr float kHeight = 0.0931f;
    const float offset = 0.22f * panelWidth;
    whiteButton(host, "bg_button_7.png", tr(left.key), {0.5f - offset, y}, kHeight, std::move(left.onTap));
    whiteButton(host, "bg_button_7.png", tr(right.key), {0.5f + offset, y}, kHeight, std::move(right.onTap));
}

YkEditBox* field(Host host, const Rect& bounds, int maxLength) {
    YkEditBox* box = YkEditBox::create(bounds, host.priority, host.node, kInputSkin.image, kInputSkin.centre);
    box->setFontColor(colors::kWhite);
    box->setFontSize(0.45f * box->getContentSize().height);
    box->setMaxLength(maxLength);
    return box;
}

std::vector<YkEditBox*> form(Host host, float panelWidth, std::initializer_list<FormLine> lines) {
    constexpr float kFontSize = 0.0375f;
    constexpr float kHeight = 0.08f;
    float captionWidth = 0;
    for (const FormLine& line : lines)
        captionWidth = std::max(captionWidth, Utils::getTextWidth(tr(line.captionKey), kFontSize, kHeight, host.node));

    const float left = 0.5f - 0.45f * panelWidth;
    const float right = 0.5f + 0.45f * panelWidth;
    const float fieldWidth = 0.87f * panelWidth - captionWidth;
    std::vector<YkEditBox*> fields;
    for (const auto& [captionKey, y, maxLength, isPassword] : lines) {
        label(host.node, tr(captionKey), kFontSize, fromLeft(left, y, captionWidth, kHeight), {.align = HAlign::Right});
        fields.push_back(field(host, fromRight(right, y, fieldWidth, kHeight), maxLength));
        fields.back()->setPassword(isPassword);
    }
    return fields;
}

} // namespace ui
