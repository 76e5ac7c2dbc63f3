/*
 * Blurs, recolours and grows the shapes of finished pictures. The blur and the tint change Cairo's
 * pixel memory directly, between a flush and a call that marks the surface as changed, so that
 * Cairo and the bytes agree. The silhouette is made by drawing alone.
 */
#include "tools/content/Filters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

namespace content {
namespace {

/// Four bytes a pixel, premultiplied; Cairo pads no row of this format.
std::span<uint8_t> bytesOf(Canvas& picture) {
    cairo_surface_flush(picture.surface());
    return {cairo_image_surface_get_data(picture.surface()), size_t(picture.width() * picture.height() * 4)};
}

/// A running mean over one channel of one row or column.
void blurLine(uint8_t* first, int count, int step, int radius, std::vector<int>& sums) {
    sums.assign(size_t(count) + 1, 0);
    // The sums make each mean a single subtraction and keep the old values while the line is
    // overwritten.
    for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + first[i * step];
    if (sums[count] == 0) return;
    for (int i = 0; i < count; ++i) {
        // The window is cut off at the ends and divided by its real length. With radius 1, 0 0 90
        // 0 becomes 0 30 30 45.
        const int from = std::max(0, i - radius), to = std::min(count, i + radius + 1);
        first[i * step] = uint8_t((sums[to] - sums[from]) / (to - from));
    }
}

} // namespace

void blur(Canvas& picture, int radius) {
    uint8_t* bytes = bytesOf(picture).data();
    const int width = picture.width(), height = picture.height(), half = (radius + 1) / 2;
    std::vector<int> sums;
    for (int pass = 0; pass < 2; ++pass) { // two box blurs are close enough to a bell curve
        // Each row is blurred once per channel: i = 6 is channel 2 of row 1.
        for (int i = 0; i < height * 4; ++i) blurLine(bytes + i / 4 * width * 4 + i % 4, width, 4, half, sums);
        for (int i = 0; i < width * 4; ++i) blurLine(bytes + i, height, width * 4, half, sums);
    }
    cairo_surface_mark_dirty(picture.surface());
}

void tint(Canvas& picture, Rgba colour) {
    const std::span<uint8_t> bytes = bytesOf(picture);
    // On a little-endian machine the bytes of a pixel run blue, green, red, alpha.
    const double hue[3] = {colour.b, colour.g, colour.r};
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const double alpha = bytes[i + 3];
        if (alpha == 0) continue;
        // The weights add up to 1, and dividing by alpha undoes the premultiplication; clear
        // pixels were skipped above.
        const double light = (0.11 * bytes[i] + 0.59 * bytes[i + 1] + 0.3 * bytes[i + 2]) / alpha;
        for (size_t c = 0; c < 3; ++c) {
            // A light of 0.3 gives half the hue, 0.6 the pure hue, and more moves it toward white.
            const double shade = light < 0.6 ? hue[c] * light / 0.6 : std::lerp(hue[c], 1.0, (light - 0.6) * 1.6);
            bytes[i + c] = uint8_t(std::lerp(double(bytes[i + c]), std::min(shade, 1.0) * alpha, colour.a));
        }
    }
    cairo_surface_mark_dirty(picture.surface());
}

Canvas silhouette(const Canvas& picture, Rgba colour, double spread) {
    Canvas shape(picture.width(), picture.height());
    // Twelve copies on a circle grow the shape; without a spread one copy in place is enough.
    const int directions = spread > 0 ? 12 : 1;
    for (int i = 0; i < directions; ++i) {
        const double angle = 2 * std::numbers::pi * i / directions;
        shape.draw(picture, {spread * std::cos(angle), spread * std::sin(angle)});
    }
    // IN keeps the new colour only where the shape has already been drawn, so filling the whole
    // area recolours it.
    cairo_set_operator(shape.cairo(), CAIRO_OPERATOR_IN);
    shape.rect({0, 0, double(shape.width()), double(shape.height())}).fill(colour);
    return shape;
}

} // namespace content
