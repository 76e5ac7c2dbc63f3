#pragma once

#include "shell/Ui.h"

class YkScrollView;

/// A description in a dark well, which scrolls if it is too long for it.
class DescriptionBox final : public YkNode {
public:
    /// The font size is a fraction of the parent's height.
    static DescriptionBox* create(float fontSize, const Rect& bounds, ui::Host host);
    explicit DescriptionBox(float fontSize) : m_fontSize(fontSize) {}

    bool init() override;

    /// Shows it from its first line.
    void setText(const std::string& text);

private:
    float m_fontSize;
    YkScrollView* m_view = nullptr;
};
