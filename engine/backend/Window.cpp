#include "engine/backend/Window.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

int toPixel(float value) {
    return static_cast<int>(std::lround(value));
}

/// Colours are premultiplied throughout, which keeps dark fringes away from the edges of scaled images.
SDL_BlendMode toSdl(Blend blend) {
    const auto mode = [](SDL_BlendFactor source, SDL_BlendFactor target) {
        return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target,
                                          SDL_BLENDOPERATION_ADD);
    };
    switch (blend) {
    case Blend::Normal: return mode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    case Blend::Additive: return mode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE);
    case Blend::InsideMask: return mode(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ZERO);
    case Blend::Replace: break;
    }
    return SDL_BLENDMODE_NONE;
}

SDL_Rect toSdl(const Rect& world, Size frame) {
    const int left = toPixel(world.x);
    const int top = toPixel(frame.height - world.y - world.height);
    return {left, top, toPixel(world.x + world.width) - left, toPixel(frame.height - world.y) - top};
}

std::unique_ptr<Window> cannotOpen(const char* reason) {
    logLine("cannot open a window: %s", reason);
    return nullptr;
}

bool startVideo() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

/// The renderer must be an accelerated one, if only Mesa's: SDL's own software renderer lacks our blend modes.
std::unique_ptr<Window> create(const std::string& title, Size frame, Size size, Uint32 windowFlags,
                               Uint32 rendererFlags) {
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          toPixel(size.width), toPixel(size.height), windowFlags | SDL_WINDOW_OPENGL);
    if (!window) return cannotOpen(SDL_GetError());
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, rendererFlags | SDL_RENDERER_ACCELERATED))
        return std::make_unique<Window>(window, renderer, frame);
    const std::string reason = SDL_GetError();
    SDL_DestroyWindow(window);
    return cannotOpen(reason.c_str());
}

} // namespace

struct Window::Upload final : Texture::DeviceCopy {
    std::weak_ptr<SDL_Renderer> renderer;
    SDL_Texture* texture = nullptr; ///< null when there were no pixels, which is not tried again
    float pixelsPerPoint = 0;

    ~Upload() override {
        if (texture && !renderer.expired()) SDL_DestroyTexture(texture);
    }
};

std::unique_ptr<Window> Window::open(const std::string& title, Size frame) {
    if (!startVideo()) return cannotOpen(SDL_GetError());
    // Left to choose, SDL falls back on a driver that shows nothing.
    const bool invisible = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    if (invisible && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) return cannotOpen("there is no display");
    return create(title, frame, frame, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, SDL_RENDERER_PRESENTVSYNC);
}

std::unique_ptr<Window> Window::openOffscreen(Size frame, Size pixels) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // nobody reads events here, so a signal must still end the process
    return startVideo() ? create("", frame, pixels, 0, 0) : cannotOpen(SDL_GetError());
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer, Size frame)
    : m_window(window), m_renderer(renderer, SDL_DestroyRenderer), m_frame(frame) {
    SDL_RenderSetLogicalSize(renderer, toPixel(frame.width), toPixel(frame.height));
}

Window::~Window() {
    m_renderer.reset();
    SDL_DestroyWindow(m_window);
}

float Window::getPixelsPerPoint() const {
    float scale = 1;
    SDL_RenderGetScale(getRenderer(), &scale, nullptr);
    return scale;
}

Point Window::toWindow(Point world) const {
    int x = 0;
    int y = 0;
    SDL_RenderLogicalToWindow(getRenderer(), world.x, m_frame.height - world.y, &x, &y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

bool Window::show(const DrawList& list) {
    if (list == m_shown) return false;
    drawFrame(list);
    SDL_RenderPresent(getRenderer());
    m_shown = list;
    return true;
}

Bitmap Window::capture(const DrawList& list) {
    drawFrame(list);
    const float scale = getPixelsPerPoint();
    Bitmap bitmap(toPixel(m_frame.width * scale), toPixel(m_frame.height * scale));
    if (SDL_RenderReadPixels(getRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4))
        logLine("cannot read the window: %s", SDL_GetError());
    return bitmap;
}

void Window::drawFrame(const DrawList& list) {
    uploadTextures(list);
    SDL_SetRenderDrawColor(getRenderer(), 0, 0, 0, 255);
    SDL_RenderClear(getRenderer());
    drawBatches(list);
}

void Window::drawBatches(const DrawList& list) {
    constexpr int kStride = sizeof(DrawList::Vertex);
    for (const DrawList::Batch& batch : list.getBatches()) {
        SDL_Texture* texture = batch.texture ? findUpload(*batch.texture)->texture : nullptr;
        const SDL_Rect clip = toSdl(batch.clip, list.getFrameSize());
        if ((batch.texture && !texture) || SDL_RectEmpty(&clip)) continue;

        SDL_RenderSetClipRect(getRenderer(), batch.clip.size() == list.getFrameSize() ? nullptr : &clip);
        if (texture)
            SDL_SetTextureBlendMode(texture, toSdl(batch.blend));
        else
            SDL_SetRenderDrawBlendMode(getRenderer(), toSdl(batch.blend));
        const DrawList::Vertex& first = list.getVertices()[static_cast<std::size_t>(batch.firstQuad) * 4];
        SDL_RenderGeometryRaw(getRenderer(), texture, &first.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.u, kStride,
                              batch.quadCount * 4, indicesFor(batch.quadCount), batch.quadCount * 6, sizeof(int));
    }
    SDL_RenderSetClipRect(getRenderer(), nullptr);
}

void Window::uploadTextures(const DrawList& list) {
    for (const DrawList::Batch& batch : list.getBatches()) {
        if (!batch.texture || findUpload(*batch.texture)) continue;
        const DrawList* recording = batch.texture->getRecording();
        auto upload = std::make_unique<Upload>();
        upload->renderer = m_renderer;
        upload->texture = recording ? replay(*recording) : uploadPixels(batch.texture->paint());
        upload->pixelsPerPoint = getPixelsPerPoint();
        batch.texture->setDeviceCopy(std::move(upload));
    }
}

Window::Upload* Window::findUpload(const Texture& texture) const {
    auto* upload = static_cast<Upload*>(texture.getDeviceCopy());
    if (!upload || upload->renderer.lock() != m_renderer) return nullptr;
    return texture.getRecording() && upload->pixelsPerPoint != getPixelsPerPoint() ? nullptr : upload;
}

SDL_Texture* Window::uploadPixels(const Bitmap& bitmap) {
    if (bitmap.empty()) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(getRenderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             bitmap.width, bitmap.height);
    if (!texture || SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4) != 0)
        logLine("cannot make a texture of %d x %d: %s", bitmap.width, bitmap.height, SDL_GetError());
    return texture;
}

SDL_Texture* Window::replay(const DrawList& recording) {
    uploadTextures(recording);
    const Size size = recording.getFrameSize();
    const int width = std::clamp(toPixel(size.width * getPixelsPerPoint()), 1, kMaxTextureSide);
    const int height = std::clamp(toPixel(size.height * getPixelsPerPoint()), 1, kMaxTextureSide);
    SDL_Texture* target =
        SDL_CreateTexture(getRenderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target || SDL_SetRenderTarget(getRenderer(), target) != 0) {
        logLine("cannot draw into a texture of %d x %d: %s", width, height, SDL_GetError());
        return target;
    }
    SDL_RenderSetScale(getRenderer(), static_cast<float>(width) / size.width, static_cast<float>(height) / size.height);
    SDL_SetRenderDrawColor(getRenderer(), 0, 0, 0, 0);
    SDL_RenderClear(getRenderer());
    drawBatches(recording);
    SDL_SetRenderTarget(getRenderer(), nullptr);
    return target;
}

const int* Window::indicesFor(int quadCount) {
    for (int quad = static_cast<int>(m_indices.size() / 6); quad < quadCount; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3}) m_indices.push_back(quad * 4 + corner);
    return m_indices.data();
}
