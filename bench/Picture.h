#pragma once

#include "engine/backend/Window.h"

#include <SDL.h>

/// The rasteriser works behind the calls; reading a pixel waits for it.
inline void awaitPicture(Window& window) {
    const SDL_Rect pixel{0, 0, 1, 1};
    Uint32 value = 0;
    SDL_RenderReadPixels(window.getRenderer(), &pixel, SDL_PIXELFORMAT_ARGB8888, &value, sizeof value);
}
