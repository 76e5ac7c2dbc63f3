#include "shell/widgets/CardRow.h"

#include "shell/Rows.h"
#include "shell/widgets/FramedIcon.h"

namespace {

constexpr const char* kButtonImage = "bg_button_7.png";
constexpr float kMargin = 0.03f;
constexpr float kGap = 0.015f;
constexpr float kUpperLine = 0.72f;
constexpr float kLowerLine = 0.32f;

} // namespace

bool CardRow::init() {
    rows::addPaper(this);
    const float pictureWidth = ui::widthOf(this, FramedIcon::kPlainFrame, 0.855f);
    m_picture = FramedIcon::create("", ui::fromLeft(kMargin, 0.5f, pictureWidth, 0.855f), this);
    m_textLeft = kMargin + pictureWidth + kGap;

    const Rect plate = ui::fromLeft(m_textLeft, kUpperLine, 1 - kMargin - m_textLeft, 0.3f);
    ui::image(this, "bg_text_1.png", plate);
    m_name = ui::label(this, "", 0.21f, {plate.x, plate.y, plate.width - 2 * kGap, plate.height},
                       {.align = HAlign::Left, .edge = ui::Edge::Shadow});
    m_detail = ui::label(this, "", 0.2f, getDetailBounds(), {.color = ui::kMoss, .align = HAlign::Left});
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
    constexpr float kHeight = 0.42f;
    const float width = ui::widthOf(this, kButtonImage, kHeight);
    return ui::fromRight(1 - kMargin - static_cast<float>(place) * (width + kGap), kLowerLine, width, kHeight);
}

Rect CardRow::getDetailBounds() const {
    const float left = m_textLeft + kGap;
    return ui::fromLeft(left, kLowerLine, 1 - kMargin - getButtonBounds(0).width - kGap - left, 0.3f);
}

ButtonLabelTTF* CardRow::addButton(const char* key, int tag, std::function<void()> onTap, int place) {
    ButtonLabelTTF* button = ui::button(this, kButtonImage, tr(key), getButtonBounds(place), std::move(onTap));
    button->setLabelColor(colors::kWhite);
    button->setTag(tag);
    return button;
}

void CardRow::showButton(int tag, bool isShown) {
    getChildByTag(tag)->setVisible(isShown);
}

void CardRow::setNote(const std::string& text, int place) {
    if (!m_note)
        m_note = ui::label(this, "", 0.17f, getButtonBounds(place), {.color = ui::kBrown, .align = HAlign::Right});
    m_note->setString(text);
}
