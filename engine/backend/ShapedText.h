/// Shaping, line breaking and rasterising of one text, with font fallback for Chinese, Thai and emoji.
#pragma once

#include "engine/render/TextLayout.h"

#include <memory>
#include <string>
#include <vector>

class ShapedText {
public:
    /// Bytes that are not UTF-8 are logged and shown as replacement marks.
    ShapedText(const std::string& text, const TextStyle& style);
    ~ShapedText();

    Size getSize() const { return m_size; }
    float getFontSize() const { return m_fontSize; }
    int getLineCount() const { return static_cast<int>(m_lineOrigins.size()); }
    bool isCutShort() const { return m_cutShort; }
    /// Everything that the glyphs cover, from the box's top-left corner (y down). Marks may reach beyond the box.
    const Rect& getInk() const { return m_ink; }

    /// White text, `scale` pixels to the point, with the box's top-left corner at pixel `corner`.
    Bitmap paint(int width, int height, Point corner, float scale) const;

private:
    struct Lines;

    void fitInto(Size box);
    float heightOf(int lineCount) const;
    int linesThatFit(float height) const;
    void placeLines(const TextStyle& style);

    std::unique_ptr<Lines> m_lines;
    float m_fontSize;
    float m_linePitch; ///< in font sizes
    bool m_cutShort = false;
    Size m_size;
    Rect m_ink;
    std::vector<Point> m_lineOrigins; ///< the left end of each baseline
};
