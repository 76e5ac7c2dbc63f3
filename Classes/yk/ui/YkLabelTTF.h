/// A text or number in the game's font, laid out in a rectangle in fractions of its parent.
#pragma once

#include "engine/widgets/TextLabel.h"
#include "yk/ui/YkNumberLabel.h"

#include <cstdint>
#include <string>

/// `fontSize` is a fraction of the parent's height. A rectangle of width 0 gives one line as wide as the text, one of
/// height 0 wraps and grows; in any other a text that is too long is set smaller.
class YkLabelTTF : public TextLabel, public YkNumberLabel {
public:
    /// Multiplies the font size of every label created afterwards; it depends on the language.
    static inline float s_scaleFactor = 1;

    static YkLabelTTF* create(const std::string& text, float fontSize, const Rect& rect, Node* parent, bool add = true,
                              HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Center);
    static YkLabelTTF* create(std::int64_t number, float fontSize, const Rect& rect, Node* parent,
                              YkNumberToStringMode mode, bool add = true, HAlign horizontal = HAlign::Center,
                              VAlign vertical = VAlign::Center);

    YkLabelTTF(float fontSize, const Rect& rect, Node* parent, YkNumberToStringMode mode, HAlign horizontal,
               VAlign vertical);

    void setString(const std::string& text) override { TextLabel::setString(text); }

    /// The same text in black, two points lower.
    void showShadow() { m_shadow = true; }
    bool hasShadow() const { return m_shadow; }
    /// A black outline of one point.
    void showBorder() { m_border = true; }
    bool hasBorder() const { return m_border; }

    void draw(DrawList& list, const Transform& toWorld) override;

private:
    bool m_shadow = false;
    bool m_border = false;
};
