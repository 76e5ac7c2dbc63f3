/*
 * Shows text by placing one textured quad for each byte, with the glyph's cell worked out from the
 * byte's code and the image's size.
 */
#include "engine/widgets/AtlasLabel.h"

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

AtlasLabel::AtlasLabel(CharMap charMap)
    : m_charMap(std::move(charMap)), m_texture(TextureCache::shared().addImage(m_charMap.fileName)) {
    setAnchorPoint({0.5f, 0.5f});
}

void AtlasLabel::setString(const std::string& text) {
    m_text = text;
    setContentSize(Size(static_cast<float>(text.size()) * m_charMap.glyphWidth, m_charMap.glyphHeight));
}

void AtlasLabel::draw(DrawList& list, const Transform& toWorld) {
    const Size cell(m_charMap.glyphWidth, m_charMap.glyphHeight);
    if (!m_texture || cell.isEmpty()) return;
    const auto columns = static_cast<int>(m_texture->getContentSize().width / cell.width);
    const auto rows = static_cast<int>(m_texture->getContentSize().height / cell.height);
    Point pen;
    for (const unsigned char code : m_text) {
        // With 8 columns and a firstCode of 48, byte 57 is glyph 9, so row 1, column 1. An image
        // narrower than one cell has 0 columns; the range test then fails before the division by
        // columns.
        if (const int glyph = code - m_charMap.firstCode; glyph >= 0 && glyph < columns * rows) {
            const int row = glyph / columns;
            const Point corner(glyph % columns * m_charMap.glyphWidth, row * m_charMap.glyphHeight);
            list.addQuad(toWorld, {pen, cell}, m_texture, {corner, cell}, getTint());
        }
        pen.x += cell.width;
    }
}
