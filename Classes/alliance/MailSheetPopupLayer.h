#pragma once

#include "shell/ValdrunePopupLayer.h"

class Mail;
class YkLabelTTF;

/// The sheet of paper on which a mail is read or written: an address line, a subject line and the content.
class MailSheetPopupLayer : public ValdrunePopupLayer {
protected:
    static constexpr float kAddressY = 0.748f;
    static constexpr float kSubjectY = 0.668f;
    static constexpr float kButtonY = 0.1355f;
    static constexpr float kButtonHeight = 0.0931f;
    static constexpr float kLineHeight = 0.066f;
    static constexpr float kFontSize = 0.03726f;

    MailSheetPopupLayer();

    /// `width` is the fraction on a 3:2 screen.
    void addSheet(const char* titleKey, float width);
    /// A caption and a box behind it, which leaves `spare` free at the right. Returns the inside of the box.
    Rect addLine(const char* captionKey, float y, float spare = 0);
    YkLabelTTF* addLineText(const std::string& text, const Rect& bounds);
    void addContentOf(Mail* mail);

    /// The inside of the content's box.
    Rect getContentBounds() const { return {0.5f, 0.4205f, 0.9f * m_innerWidth, 0.357696f}; }
    float getInnerWidth() const { return m_innerWidth; }
    float getRightEdge() const { return 0.5f + m_innerWidth / 2; }

private:
    float m_innerWidth = 0;
    float m_captionWidth = 0;
};
