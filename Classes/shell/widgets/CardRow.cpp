/*
 * Lays out a list row from the fractions in a CardLayout. init() has to run before the setters and
 * before getDetailBounds(), since it makes the widgets and works out where the texts begin.
 */
#include "shell/widgets/CardRow.h"

#include "shell/Rows.h"
#include "shell/widgets/FramedIcon.h"

namespace {

constexpr const char* kButtonImage = "bg_button_7.png";

} // namespace

bool CardRow::init() {
    const CardLayout& layout = m_layout;
    rows::addPaper(this, layout.paper, layout.paperHeight);
    const float pictureWidth = ui::widthOf(this, FramedIcon::kPlainFrame, layout.pictureHeight);
    m_picture =
        FramedIcon::create("", ui::fromLeft(layout.pictureLeft, 0.5f, pictureWidth, layout.pictureHeight), this);
    // Must be set before getDetailBounds() is called below, which starts from it.
    m_textLeft = layout.pictureLeft + pictureWidth + layout.gap;

    // The plate runs to the margin that the buttons keep. With kCardRow and a picture 0.2 wide,
    // the texts begin at 0.03 + 0.2 + 0.015 = 0.245, and the plate is 1 - 0.03 - 0.245 = 0.725
    // wide.
    const Rect plate = ui::fromLeft(m_textLeft, layout.plateY, 1 - layout.buttonRight - m_textLeft, layout.plateHeight);
    ui::image(this, "bg_text_1.png", plate);
    m_name = ui::label(this, "", layout.nameFont, {plate.x, plate.y, plate.width - 2 * layout.gap, plate.height},
                       {.align = HAlign::Left, .edge = layout.nameEdge});
    m_detail =
        ui::label(this, "", layout.detailFont, getDetailBounds(), {.color = layout.detailColor, .align = HAlign::Left});
    return true;
}

void CardRow::setPicture(const std::string& image) {
    m_picture->setImage(image);
}

void CardRow::setPictureFrame(const std::string& frame) {
    m_picture->setFrameImage(frame);
}

void CardRow::setName(const std::string& text) {
    m_name->setString(text);
}

void CardRow::setDetail(const std::string& text) {
    m_detail->setString(text);
}

Rect CardRow::getButtonBounds(int place) const {
    const CardLayout& layout = m_layout;
    const float width = ui::widthOf(this, kButtonImage, layout.buttonHeight);
    // Each place lies one button and one gap further left. With kCardRow and buttons 0.2 wide, the
    // right edges are at 0.97 for place 0 and 0.755 for place 1.
    return ui::fromRight(1 - layout.buttonRight - static_cast<float>(place) * (width + layout.gap), layout.buttonY,
                         width, layout.buttonHeight);
}

Rect CardRow::getDetailBounds() const {
    const CardLayout& layout = m_layout;
    const float left = m_textLeft + layout.gap;
    // Ends one gap before the button at place 0, whose room is kept free whether or not the row
    // has one; further places are not counted.
    return ui::fromLeft(left, layout.detailY, 1 - layout.buttonRight - getButtonBounds(0).width - layout.gap - left,
                        layout.plateHeight);
}

ButtonLabelTTF* CardRow::addButton(const char* key, int tag, std::function<void()> onTap, int place) {
    ButtonLabelTTF* button = ui::button(this, kButtonImage, tr(key), getButtonBounds(place), std::move(onTap));
    button->setLabelColor(colors::kWhite);
    button->setTag(tag);
    return button;
}

void CardRow::showButton(int tag, bool isShown) {
    // The tag must be one that addButton() has already given to a button of this row.
    getChildByTag(tag)->setVisible(isShown);
}

void CardRow::setNote(const std::string& text, int place) {
    if (!m_note)
        m_note = ui::label(this, "", 0.17f, getButtonBounds(place), {.color = ui::kBrown, .align = HAlign::Right});
    m_note->setString(text);
}
