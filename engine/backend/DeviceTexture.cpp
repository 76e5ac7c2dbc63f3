/*
 * Reduces a texture's alpha to a grid of 8 by 8 pixel cells, then uses it to cut a part about to
 * be drawn down to what shows of it. readAlpha has to fill the grid first; without one, shownPart
 * returns the part as it came. Recent answers are remembered, so the grid is not walked again for
 * them.
 */
#include "engine/backend/DeviceTexture.h"

#include <algorithm>

// SDL destroys a renderer's textures along with it, so this one is destroyed here only while the
// renderer lives.
DeviceTexture::~DeviceTexture() {
    if (texture && !renderer.expired()) SDL_DestroyTexture(texture);
}

DeviceTexture* DeviceTexture::find(const Texture& texture, const std::shared_ptr<SDL_Renderer>& renderer,
                                   float pixelsPerPoint) {
    auto* copy = static_cast<DeviceTexture*>(texture.getDeviceCopy());
    // Made by the same renderer, which is alive, so the copy's is too; without locking it for each quad of each frame.
    if (!copy || copy->renderer.owner_before(renderer) || renderer.owner_before(copy->renderer)) return nullptr;
    // Only a texture with a recording is bound to one density; other copies serve at any.
    return texture.getRecording() && copy->pixelsPerPoint != pixelsPerPoint ? nullptr : copy;
}

void DeviceTexture::readAlpha(const Bitmap& pixels) {
    width = pixels.width;
    height = pixels.height;
    // Rounded up: a width of 20 gives 3 columns, the last with only 4 pixels in it.
    const int columns = (width + kCell - 1) / kCell;
    shownCells.assign(static_cast<std::size_t>(columns) * ((height + kCell - 1) / kCell), false);
    bool anyShown = false;
    bool allOpaque = true;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t alpha = pixels.at(x, y) >> 24;
            allOpaque = allOpaque && alpha == 0xff;
            if (alpha == 0) continue;
            anyShown = true;
            shownCells[static_cast<std::size_t>(y / kCell * columns + x / kCell)] = true;
        }
    }
    opaque = allOpaque;
    clear = !anyShown;
    if (opaque || clear) shownCells.clear();
}

Rect DeviceTexture::shownPart(const Rect& source) const {
    if (shownCells.empty()) return source;
    constexpr std::size_t kRemembered = 8;
    const auto known = std::ranges::find(m_recentlyShown, source, &std::pair<Rect, Rect>::first);
    if (known != m_recentlyShown.end()) {
        // Moves the entry to the front and keeps the order of the rest, so the one dropped at
        // eight is the one unused longest.
        std::rotate(m_recentlyShown.begin(), known, known + 1);
        return m_recentlyShown.front().second;
    }
    const Rect shown = findShownPart(source);
    if (m_recentlyShown.size() == kRemembered) m_recentlyShown.pop_back();
    m_recentlyShown.insert(m_recentlyShown.begin(), {source, shown});
    return shown;
}

Rect DeviceTexture::findShownPart(const Rect& source) const {
    // In pixels, with the one beyond each edge that smoothing also reads.
    const auto pixel = [](float at, int size, auto round, int widen) {
        return std::clamp(static_cast<int>(round(at * static_cast<float>(size))) + widen, 0, size);
    };
    // With a width of 64, a source from 0.25 to 0.5 becomes pixels 15 to 33, the right edge
    // exclusive.
    const int left = pixel(
        source.x, width, [](float f) { return std::floor(f); }, -1);
    const int right = pixel(
        source.right(), width, [](float f) { return std::ceil(f); }, 1);
    const int top = pixel(
        source.y, height, [](float f) { return std::floor(f); }, -1);
    const int bottom = pixel(
        source.top(), height, [](float f) { return std::ceil(f); }, 1);
    if (left >= right || top >= bottom) return source;

    const int columns = (width + kCell - 1) / kCell;
    // Starts inside out: the first shown cell sets all four edges, and if there is none, left
    // stays at or beyond right.
    int shownLeft = right;
    int shownRight = left;
    int shownTop = bottom;
    int shownBottom = top;
    // `bottom` is exclusive: at 16 the last row is 15 / 8 = 1, while 16 / 8 would be a row too
    // many.
    for (int row = top / kCell; row <= (bottom - 1) / kCell; ++row) {
        for (int column = left / kCell; column <= (right - 1) / kCell; ++column) {
            if (!shownCells[static_cast<std::size_t>(row * columns + column)]) continue;
            shownLeft = std::min(shownLeft, std::max(left, column * kCell));
            shownRight = std::max(shownRight, std::min(right, (column + 1) * kCell));
            shownTop = std::min(shownTop, std::max(top, row * kCell));
            shownBottom = std::max(shownBottom, std::min(bottom, (row + 1) * kCell));
        }
    }
    if (shownLeft >= shownRight) return {};
    // A pixel of the screen reads the two pixels of the texture nearest to it along each side, so one beyond a shown
    // one may still take some of its colour.
    const auto across = [](int at, int size) { return static_cast<float>(at) / static_cast<float>(size); };
    // If only column 2 shows among pixels 15 to 33 of 64, the span is 16 to 24, and the result
    // starts at 15/64 and is 10/64 wide.
    return {across(shownLeft - 1, width), across(shownTop - 1, height), across(shownRight - shownLeft + 2, width),
            across(shownBottom - shownTop + 2, height)};
}
