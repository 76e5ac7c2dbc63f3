/*
 * Puts a text in a scroll view over a background picture; the view starts with an empty node,
 * which setText replaces with a new label each time.
 */
#include "items/DescriptionBox.h"

#include "shell/Panels.h"

namespace {

constexpr Rect kInside{0.5f, 0.5f, 0.93f, 0.9f};

} // namespace

DescriptionBox* DescriptionBox::create(float fontSize, const Rect& bounds, ui::Host host) {
    // Converts the size from the parent's height to the box's own: 0.037 in a box 0.29 high
    // becomes about 0.128.
    return ui::add<DescriptionBox>(host, bounds, fontSize / bounds.height);
}

bool DescriptionBox::init() {
    ui::image(this, "bg_text_14.png");
    m_view = ui::scrollView(this, kInside, YkNode::create());
    return true;
}

void DescriptionBox::setText(const std::string& text) {
    auto* label =
        YkLabelTTF::create(text, m_fontSize, {0, 0, kInside.width, 0}, this, false, HAlign::Left, VAlign::Top);
    label->showShadow();
    m_view->setContainer(label);
    m_view->scrollToTop();
}
