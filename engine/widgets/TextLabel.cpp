/*
 * Keeps a text layout in step with a string and a style. A setter that changes either one ends in
 * layOut, which also updates the content size; draw only paints the result.
 */
#include "engine/widgets/TextLabel.h"

TextLabel* TextLabel::create(const std::string& text, const TextStyle& style) {
    auto* label = makeTemporary<TextLabel>(style);
    label->setString(text);
    return label;
}

TextLabel::TextLabel(TextStyle style) : m_style(std::move(style)) {
    setAnchorPoint({0.5f, 0.5f});
    layOut();
}

void TextLabel::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    layOut();
}

void TextLabel::setStyle(const TextStyle& style) {
    m_style = style;
    layOut();
}

void TextLabel::setFontName(const std::string& name) {
    m_style.fontName = name;
    layOut();
}

void TextLabel::setFontSize(float points) {
    m_style.fontSize = points;
    layOut();
}

void TextLabel::setDimensions(const Size& box) {
    m_style.box = box;
    layOut();
}

void TextLabel::draw(DrawList& list, const Transform& toWorld) {
    // The tint goes in at drawing time, so recolouring needs no new layout.
    if (m_layout) m_layout->draw(list, toWorld, getTint());
}

void TextLabel::layOut() {
    // An empty text has no layout: nothing is drawn, and the size is the style's box.
    m_layout = m_text.empty() ? nullptr : TextLayout::get(m_text, m_style);
    setContentSize(m_layout ? m_layout->getSize() : m_style.box);
}
