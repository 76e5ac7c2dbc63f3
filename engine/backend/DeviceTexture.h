/// What the renderer keeps of a texture: its SDL texture and what its pixels' alpha tells the drawing.
#pragma once

#include "engine/render/Texture.h"

#include <SDL.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

inline int toPixel(float value) {
    return static_cast<int>(std::lround(value));
}

inline SDL_Point sizeOf(SDL_Texture* texture) {
    SDL_Point size{0, 0};
    SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    return size;
}

inline bool hasSize(SDL_Texture* texture, int width, int height) {
    const SDL_Point size = sizeOf(texture);
    return size.x == width && size.y == height;
}

struct DeviceTexture final : Texture::DeviceCopy {
    std::weak_ptr<SDL_Renderer> renderer;
    SDL_Texture* texture = nullptr; ///< null when there were no pixels, which is not tried again
    float pixelsPerPoint = 0;
    bool opaque = false; ///< every pixel
    bool clear = false;  ///< no pixel: what blends normally or adds shows nothing
    /// For each square of kCell pixels, row by row, whether any of them is not fully transparent; empty if unknown.
    std::vector<bool> shownCells;
    int width = 0;
    int height = 0;

    ~DeviceTexture() override;

    /// The copy that `renderer` made of `texture`, if it is still good at that density; else null.
    static DeviceTexture* find(const Texture& texture, const std::shared_ptr<SDL_Renderer>& renderer,
                               float pixelsPerPoint);

    /// Reads `opaque`, `clear` and, for a texture that is neither, `shownCells`, in one pass over the pixels.
    void readAlpha(const Bitmap& pixels);
    Rect shownPart(const Rect& source) const override;

    static constexpr int kCell = 8;

private:
    Rect findShownPart(const Rect& source) const;

    /// The parts last asked for and what shows of them, newest first: a quad shows the same part frame after frame.
    mutable std::vector<std::pair<Rect, Rect>> m_recentlyShown;
};
