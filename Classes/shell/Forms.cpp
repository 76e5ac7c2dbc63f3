/*
 * Lays out the input fields and white-captioned buttons of a dialog around the horizontal centre
 * at 0.5. Sizes across follow from the panel's width, so one layout fits panels of different
 * widths. A form measures its captions before it places anything, then builds each line from a
 * label and a single field.
 */
#include "shell/Forms.h"

namespace ui {

ButtonLabelTTF* whiteButton(Host host, const std::string& image, const std::string& text, Point centre, float height,
                            MenuCallback onTap) {
    ButtonLabelTTF* made = button(host, image, text, centre, height, std::move(onTap));
    made->setLabelColor(colors::kWhite);
    return made;
}

void buttonPair(Host host, float panelWidth, float y, Option left, Option right) {
    constexpr float kHeight = 0.0931f;
    // A panel 0.8 wide gives 0.176, so the buttons are centred at 0.324 and 0.676.
    const float offset = 0.22f * panelWidth;
    whiteButton(host, "bg_button_7.png", tr(left.key), {0.5f - offset, y}, kHeight, std::move(left.onTap));
    whiteButton(host, "bg_button_7.png", tr(right.key), {0.5f + offset, y}, kHeight, std::move(right.onTap));
}

YkEditBox* field(Host host, const Rect& bounds, int maxLength, const Skin& skin, Color color) {
    YkEditBox* box = YkEditBox::create(bounds, host.priority, host.node, skin.image, skin.centre);
    box->setFontColor(color);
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
    // Caption and field share 0.87 of the panel, while the edges lie 0.9 apart: the 0.03 left over
    // is the gap between them. Captions must stay narrower than that 0.87, or no width remains for
    // the field.
    const float fieldWidth = 0.87f * panelWidth - captionWidth;
    std::vector<YkEditBox*> fields;
    for (const auto& [captionKey, y, maxLength, isPassword] : lines) {
        label(host.node, tr(captionKey), kFontSize, fromLeft(left, y, captionWidth, kHeight), {.align = HAlign::Right});
        fields.push_back(field(host, fromRight(right, y, fieldWidth, kHeight), maxLength));
        fields.back()->setPassword(isPassword);
    }
    // The fields come back in the order of the lines, so callers can pick them by index.
    return fields;
}

} // namespace ui
