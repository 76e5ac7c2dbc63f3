/*
 * Shares laid-out texts between labels and draws them as textured quads. A lookup by text and
 * style returns a living layout or makes one that registers itself until its destruction. Drawing
 * picks one of two rasters, by how much the label is magnified, and makes it anew when the wanted
 * density has changed; the pixels themselves are painted later, by the texture's callback.
 */
#include "engine/render/TextLayout.h"

#include "engine/backend/ShapedText.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/DrawList.h"

#include <cmath>
#include <unordered_map>

namespace {

/// Transparent pixels around the glyphs, for hinting and for smooth edges when the label is scaled.
constexpr float kMargin = 2;
constexpr float kEnlargedFrom = 1.2f;

/// The layouts that some label holds. Never destroyed, because labels may outlive any static.
auto& layoutsInUse() {
    static auto* const layouts = new std::unordered_map<std::string_view, TextLayout*>;
    return *layouts;
}

// Floats are written in hexadecimal, which loses no digits. The font name's length keeps name and
// text apart: "Ab" with "c" and "A" with "bc" would otherwise share a key.
std::string keyFor(const std::string& text, const TextStyle& style) {
    return strFormat("%a %a %a %d %d %zu ", style.fontSize, style.box.width, style.box.height,
                     static_cast<int>(style.horizontal), static_cast<int>(style.vertical), style.fontName.size())
           + style.fontName + text;
}

} // namespace

Ref<TextLayout> TextLayout::get(const std::string& text, const TextStyle& style) {
    std::string key = keyFor(text, style);
    if (const auto found = layoutsInUse().find(key); found != layoutsInUse().end()) return found->second;
    return makeRef<TextLayout>(std::move(key), text, style);
}

TextLayout::TextLayout(std::string key, const std::string& text, const TextStyle& style)
    : m_key(std::move(key)), m_shaped(std::make_shared<ShapedText>(text, style)) {
    // The map's key is a view into m_key and its pointer owns nothing, so m_key must not change
    // and the entry must go before the layout does.
    layoutsInUse().emplace(m_key, this);
}

TextLayout::~TextLayout() {
    layoutsInUse().erase(m_key);
}

Size TextLayout::getSize() const {
    return m_shaped->getSize();
}

float TextLayout::getFontSize() const {
    return m_shaped->getFontSize();
}

int TextLayout::getLineCount() const {
    return m_shaped->getLineCount();
}

bool TextLayout::isCutShort() const {
    return m_shaped->isCutShort();
}

void TextLayout::draw(DrawList& list, const Transform& toWorld, Color color) {
    // Without ink there is nothing to show, and makeRaster divides by the ink's larger side.
    if (m_shaped->getInk().isEmpty()) return;
    const float density = list.getPixelsPerPoint();
    const bool enlarged = std::max(std::abs(toWorld.a), std::abs(toWorld.d)) > kEnlargedFrom;
    Raster& raster = enlarged ? m_enlarged : m_plain;
    if (const float wanted = enlarged ? 2 * density : density; raster.pixelsPerPoint != wanted)
        raster = makeRaster(wanted);

    Transform placed = toWorld;
    if (placed.a == 1 && placed.d == 1 && placed.b == 0 && placed.c == 0) {
        // Pixel rows are counted from the top of the frame.
        const auto toWholePixel = [&](float points) { return std::round(points * density) / density - points; };
        placed.tx += toWholePixel(placed.tx + raster.box.x);
        placed.ty -= toWholePixel(list.getFrameSize().height - placed.ty - raster.box.top());
    }
    list.addQuad(placed, raster.box, raster.texture, {{}, raster.texture->getContentSize()}, color);
}

TextLayout::Raster TextLayout::makeRaster(float pixelsPerPoint) const {
    const Rect& ink = m_shaped->getInk();
    // The margins take four pixels and rounding outwards less than two more, so holding back eight
    // keeps the texture within the limit.
    const float largestScale = (kMaxTextureSide - 4 * kMargin) / std::max(ink.width, ink.height);
    if (largestScale < 1) logLine("a label of %.0f x %.0f is too large to draw sharply", ink.width, ink.height);
    const float scale = std::min(pixelsPerPoint, largestScale);

    // The layout's origin in texture pixels. With ink from -1.3 to 10.2 at scale 2, the corner is
    // 2 + 3 = 5 and the width 5 + 21 + 2 = 28.
    const Point corner{kMargin - std::floor(ink.x * scale), kMargin - std::floor(ink.y * scale)};
    const Size pixels{corner.x + std::ceil(ink.right() * scale) + kMargin,
                      corner.y + std::ceil((ink.y + ink.height) * scale) + kMargin};
    // The callback holds the shaped text itself, not this layout, so the texture can still be
    // painted after the layout is gone.
    const auto texture = makeRef<Texture>("", pixels, [shaped = m_shaped, pixels, corner, scale] {
        return shaped->paint(static_cast<int>(pixels.width), static_cast<int>(pixels.height), corner, scale);
    });
    const Rect box{{-corner.x / scale, getSize().height + (corner.y - pixels.height) / scale}, pixels * (1 / scale)};
    // Stores the density asked for, not the scale reached; otherwise a label held to the size
    // limit would get a new raster at every draw.
    return {texture, box, pixelsPerPoint};
}
