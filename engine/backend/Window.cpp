/*
 * Opens an SDL window, on a display or offscreen, and puts draw lists on it through a painter that
 * shares the renderer. Showing a list first gives its textures a device copy, then lets the
 * painter draw, then presents. A texture that holds a recording is drawn into a target texture;
 * others are painted to a bitmap and uploaded. Skipping a present rests on the painter's last list
 * together with m_presented, so whatever spoils the picture on the screen has to clear that flag.
 */
#include "engine/backend/Window.h"

#include "engine/backend/DeviceTexture.h"
#include "engine/backend/FramePainter.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace {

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
    // Copied before the window is destroyed, as a later SDL call may overwrite the text that
    // SDL_GetError points to.
    const std::string reason = SDL_GetError();
    SDL_DestroyWindow(window);
    return cannotOpen(reason.c_str());
}

} // namespace

std::unique_ptr<Window> Window::open(const std::string& title, Size frame) {
    if (!startVideo()) return cannotOpen(SDL_GetError());
    // Left to choose, SDL falls back on a driver that shows nothing.
    const bool invisible = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    // SDL also reads this hint from the environment. If it is set, offscreen was asked for; only
    // an unasked fallback is refused.
    if (invisible && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) return cannotOpen("there is no display");
    return create(title, frame, frame, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, SDL_RENDERER_PRESENTVSYNC);
}

std::unique_ptr<Window> Window::openOffscreen(Size frame, Size pixels) {
    // Override priority beats a driver named in the environment, which a plain hint would not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // nobody reads events here, so a signal must still end the process
    return startVideo() ? create("", frame, pixels, 0, 0) : cannotOpen(SDL_GetError());
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer, Size frame)
    : m_window(window), m_renderer(renderer, SDL_DestroyRenderer), m_frame(frame),
      m_painter(std::make_unique<FramePainter>(m_renderer, frame)) {
    SDL_RenderSetLogicalSize(renderer, toPixel(frame.width), toPixel(frame.height));
}

Window::~Window() {
    m_painter.reset(); // its textures go before the renderer
    m_renderer.reset();
    SDL_DestroyWindow(m_window);
}

float Window::getPixelsPerPoint() const {
    return m_painter->getPixelsPerPoint();
}

Point Window::toWindow(Point world) const {
    int x = 0;
    int y = 0;
    // SDL counts y downwards: in a frame 600 high, world y 100 goes in as 500.
    SDL_RenderLogicalToWindow(getRenderer(), world.x, m_frame.height - world.y, &x, &y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

void Window::invalidate() {
    m_painter->forget();
    // Without this, show could take an equal list for one still on the screen and draw nothing.
    m_presented = false;
}

bool Window::show(const DrawList& list) {
    // Prepared textures are uploaded even when the list is already on the screen and nothing gets
    // drawn.
    for (Texture* texture : list.getPrepared()) upload(*texture);
    if (m_presented && list == m_painter->getShown()) return false;
    drawFrame(list);
    SDL_RenderPresent(getRenderer());
    m_presented = true;
    return true;
}

Bitmap Window::capture(const DrawList& list) {
    drawFrame(list);
    // The back buffer now holds a picture that was never presented. Clearing the flag makes the
    // next show draw and present even if it gets the same list.
    m_presented = false;
    const float scale = getPixelsPerPoint();
    Bitmap bitmap(toPixel(m_frame.width * scale), toPixel(m_frame.height * scale));
    if (SDL_RenderReadPixels(getRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4))
        logLine("cannot read the window: %s", SDL_GetError());
    return bitmap;
}

void Window::drawFrame(const DrawList& list) {
    uploadTextures(list);
    m_painter->draw(list);
}

void Window::uploadTextures(const DrawList& list) {
    for (const DrawList::Batch& batch : list.getBatches())
        if (batch.texture) upload(*batch.texture);
}

void Window::upload(Texture& texture) {
    if (DeviceTexture::find(texture, m_renderer, getPixelsPerPoint())) return;
    const DrawList* recording = texture.getRecording();
    auto copy = std::make_unique<DeviceTexture>();
    copy->renderer = m_renderer;
    if (recording) {
        copy->texture = replay(*recording);
    } else {
        const Bitmap pixels = texture.paint();
        copy->texture = uploadPixels(pixels);
        // Alpha is read while the bitmap is still at hand; a replayed recording has no bitmap here
        // and skips this.
        if (copy->texture) copy->readAlpha(pixels);
    }
    copy->pixelsPerPoint = getPixelsPerPoint();
    texture.setDeviceCopy(std::move(copy));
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
    // Has to come before the target is set: a nested recording is replayed through here too and
    // leaves the render target at the window.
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
    // Taken from the rounded and clamped size, so that the recording fills the texture: 100 points
    // on 150 pixels scale by 1.5. SDL restores the window's own scale when the target is reset.
    SDL_RenderSetScale(getRenderer(), static_cast<float>(width) / size.width, static_cast<float>(height) / size.height);
    SDL_SetRenderDrawColor(getRenderer(), 0, 0, 0, 0);
    SDL_RenderClear(getRenderer());
    m_painter->drawBatches(recording);
    SDL_SetRenderTarget(getRenderer(), nullptr);
    return target;
}
