/*
 * Builds the sheet that mails are read and written on. `addSheet` must run first, since the lines,
 * the content box and the subclasses' buttons are measured from the widths it sets.
 */
#include "alliance/MailSheetPopupLayer.h"

#include "alliance/MailDetailPopupLayer.h"
#include "shell/Panels.h"
#include "shell/Skins.h"

namespace {

constexpr Color kCaptionColor{116, 100, 84};
constexpr float kGap = 0.008f;

} // namespace

MailSheetPopupLayer::MailSheetPopupLayer() {
    addUsedImageName("text_captured.png");
}

void MailSheetPopupLayer::addSheet(const char* titleKey, float width) {
    width = ui::titledPanel(this, tr(titleKey), width);
    m_innerWidth = 0.81f * width;
    // The wider caption sets one column width, so the boxes start at the same x.
    for (const char* key : {"recipient", "subject"})
        m_captionWidth = std::max(m_captionWidth, Utils::getTextWidth(tr(key), kFontSize, kLineHeight, this));
    ui::image(this, "bg_table_item_1.png", {0.5f, 0.505f, 0.9f * width, 0.621f});
    ui::panel(this, ui::kParchmentSkin, {0.5f, 0.4205f, m_innerWidth, 0.397f});
}

Rect MailSheetPopupLayer::addLine(const char* captionKey, float y, float spare) {
    ui::label(this, tr(captionKey), kFontSize, ui::fromLeft(0.5f - m_innerWidth / 2, y, m_captionWidth, kLineHeight),
              {.color = kCaptionColor, .align = HAlign::Right});
    // With an inner width of 0.6, captions of 0.1 and no spare, the box is 0.492 wide and the text
    // area returned is 0.476.
    const float width = m_innerWidth - m_captionWidth - kGap - spare;
    const Rect box = ui::fromRight(getRightEdge() - spare, y, width, kLineHeight);
    ui::panel(this, ui::kParchmentSkin, box);
    return {box.x, y, width - 2 * kGap, kLineHeight};
}

YkLabelTTF* MailSheetPopupLayer::addLineText(const std::string& text, const Rect& bounds) {
    return ui::label(this, text, kFontSize, bounds, {.color = ui::kBrown, .align = HAlign::Left});
}

void MailSheetPopupLayer::addContentOf(Mail* mail) {
    const Rect bounds = getContentBounds();
    // The node is made for the width of the box and may be higher, which the scroll view takes
    // care of.
    ui::scrollView(this, bounds,
                   MailDetailPopupLayer::detailNodeFromMail(mail, bounds.width, bounds.height, kFontSize, this));
}
