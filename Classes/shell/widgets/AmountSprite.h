#pragma once

#include "shell/Ui.h"

/// A count in digit pictures, such as "×1.5k".
class AmountSprite final : public YkNode {
public:
    /// The font is `ui::kWhiteDigits` or `ui::kTealDigits`, which have pictures for the cross, "k" and "m".
    static AmountSprite* create(int64_t number, bool hasCross, bool abbreviates, const ui::Digits& font,
                                const Rect& bounds, Node* parent, HAlign alignment);
    AmountSprite(bool hasCross, bool abbreviates, const ui::Digits& font, HAlign alignment)
        : m_hasCross(hasCross), m_abbreviates(abbreviates), m_font(font), m_alignment(alignment) {}

    void setNum(int64_t number);
    /// Of what is drawn, in points.
    float getContentWidth() const;

private:
    /// The font's picture for "cross", "k" or "m".
    std::string signImage(const char* sign) const;

    bool m_hasCross;
    bool m_abbreviates;
    ui::Digits m_font;
    HAlign m_alignment;
};
