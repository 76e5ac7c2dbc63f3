#include "engine/backend/Window.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace {

using Area = FrameDamage::Area;

int toPixel(float value) {
    return static_cast<int>(std::lround(value));
}

SDL_Point sizeOf(SDL_Texture* texture) {
    SDL_Point size{0, 0};
    SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    return size;
}

bool hasSize(SDL_Texture* texture, int width, int height) {
    const SDL_Point size = sizeOf(texture);
    return size.x == width && size.y == height;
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

/// The batch that holds `quad`, moving `batch` on from where an earlier, lower quad's was found.
const DrawList::Batch& batchOf(const std::vector<DrawList::Batch>& batches, int quad, std::size_t& batch) {
    while (batches[batch].firstQuad + batches[batch].quadCount <= quad) ++batch;
    return batches[batch];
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
    bool opaque = false; ///< every pixel
    bool clear = false;  ///< no pixel: what blends normally or adds shows nothing
    /// For each square of kCell pixels, row by row, whether any of them is not fully transparent; empty if unknown.
    std::vector<bool> shownCells;
    int width = 0;
    int height = 0;

    ~Upload() override {
        if (texture && !renderer.expired()) SDL_DestroyTexture(texture);
    }

    /// Reads `opaque`, `clear` and, for a texture that is neither, `shownCells`, in one pass over the pixels.
    void readAlpha(const Bitmap& pixels);
    Rect shownPart(const Rect& source) const override;

    static constexpr int kCell = 8;
};

void Window::Upload::readAlpha(const Bitmap& pixels) {
    width = pixels.width;
    height = pixels.height;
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

Rect Window::Upload::shownPart(const Rect& source) const {
    if (shownCells.empty()) return source;
    // In pixels, with the one beyond each edge that smoothing also reads.
    const auto pixel = [](float at, int size, auto round, int widen) {
        return std::clamp(static_cast<int>(round(at * static_cast<float>(size))) + widen, 0, size);
    };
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
    int shownLeft = right;
    int shownRight = left;
    int shownTop = bottom;
    int shownBottom = top;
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
    return {across(shownLeft - 1, width), across(shownTop - 1, height), across(shownRight - shownLeft + 2, width),
            across(shownBottom - shownTop + 2, height)};
}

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
    if (m_canvas) SDL_DestroyTexture(m_canvas);
    if (m_still) SDL_DestroyTexture(m_still);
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

void Window::invalidate() {
    m_stillParts.clear();
    m_shown.reset({});
    m_holdsShown = false;
    m_presented = false;
}

bool Window::show(const DrawList& list) {
    for (Texture* texture : list.getPrepared()) upload(*texture);
    if (m_presented && list == m_shown) return false;
    drawFrame(list);
    SDL_RenderPresent(getRenderer());
    m_presented = true;
    return true;
}

Bitmap Window::capture(const DrawList& list) {
    drawFrame(list);
    m_presented = false;
    const float scale = getPixelsPerPoint();
    Bitmap bitmap(toPixel(m_frame.width * scale), toPixel(m_frame.height * scale));
    if (SDL_RenderReadPixels(getRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4))
        logLine("cannot read the window: %s", SDL_GetError());
    return bitmap;
}

/// Leaves the picture of `list` in the back buffer. Where only parts of the frame changed, only they are drawn again,
/// into a picture that lasts from frame to frame: the back buffer itself where its content outlives being shown, else
/// a canvas that is then copied into it. In the back buffer, what stands still under what changes is copied from still
/// parts. A frame that changed nearly everywhere, or in more pieces than pay, is drawn whole.
void Window::drawFrame(const DrawList& list) {
    uploadTextures(list);
    findOpaqueBatches(list);
    findBounds(list);
    if (!m_keepsBackBuffer) m_keepsBackBuffer = keepsBackBuffer();
    const std::vector<Area>& damage = m_damage.find(m_shown, list);
    const bool whole = m_damage.isWhole() || costsLessWhole(list, damage);
    ++m_frameNumber;
    if (*m_keepsBackBuffer) {
        if (whole || !m_holdsShown)
            drawWhole(list);
        else
            drawParts(list, damage);
        m_holdsShown = true;
    } else if (whole || !prepareCanvas()) {
        drawWhole(list);
        m_holdsShown = false;
    } else {
        SDL_Renderer* renderer = getRenderer();
        const SDL_Point size = sizeOf(m_canvas);
        SDL_SetRenderTarget(renderer, m_canvas);
        SDL_RenderSetScale(renderer, static_cast<float>(size.x) / list.getFrameSize().width,
                           static_cast<float>(size.y) / list.getFrameSize().height);
        if (m_holdsShown)
            for (const Area& area : damage) drawArea(list, area, true);
        else
            drawArea(list, FrameDamage::whole(list.getFrameSize()), true);
        SDL_SetRenderTarget(renderer, nullptr);
        m_holdsShown = true;

        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer); // the bars
        const Area all = FrameDamage::whole(list.getFrameSize());
        const SDL_Rect frame{0, 0, all.right, all.bottom};
        SDL_RenderCopy(renderer, m_canvas, nullptr, &frame);
    }
    m_shown = list;
}

/// Draws each damaged area over the last picture: from its still part where that holds, else from the quad that hides
/// it. Parts that were not used for a while are let go.
void Window::drawParts(const DrawList& list, const std::vector<Area>& damage) {
    m_proposals.clear();
    m_partOf.assign(damage.size(), -1);
    if (list.getFrameSize() == m_frame && prepareStill()) {
        for (std::size_t area = 0; area < damage.size(); ++area) m_partOf[area] = findStill(list, damage[area]);
        drawStillParts(list);
    }
    for (std::size_t area = 0; area < damage.size(); ++area) {
        if (m_partOf[area] >= 0)
            drawOverStill(list, damage[area], m_stillParts[static_cast<std::size_t>(m_partOf[area])]);
        else
            drawArea(list, damage[area], true);
    }
    for (const Area& area : m_proposals) proposeStill(list, area);
    constexpr int kForgetAfter = 300; // frames
    std::erase_if(m_stillParts, [&](const StillPart& part) { return part.lastUsed < m_frameNumber - kForgetAfter; });
}

void Window::drawWhole(const DrawList& list) {
    SDL_SetRenderDrawColor(getRenderer(), 0, 0, 0, 255);
    SDL_RenderClear(getRenderer());
    drawArea(list, FrameDamage::whole(list.getFrameSize()), false);
}

/// Whether the back buffer still holds a frame after it was shown, as a software rasteriser's does. Told by two
/// frames of nearly black, which a back buffer that takes turns with another, or with two, does not pass.
bool Window::keepsBackBuffer() {
    SDL_Renderer* renderer = getRenderer();
    const auto fill = [&](Uint8 blue) {
        SDL_SetRenderDrawColor(renderer, 0, 0, blue, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    };
    const auto holdsSecond = [&] {
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        return SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel) == 0
               && pixel == 0xff000002;
    };
    fill(1);
    fill(2);
    if (!holdsSecond()) return false;
    SDL_RenderPresent(renderer);
    return holdsSecond();
}

/// The canvas, at the window's density. A new one holds nothing yet.
bool Window::prepareCanvas() {
    if (m_canvasFailed) return false;
    const int width = std::clamp(toPixel(m_frame.width * getPixelsPerPoint()), 1, kMaxTextureSide);
    const int height = std::clamp(toPixel(m_frame.height * getPixelsPerPoint()), 1, kMaxTextureSide);
    if (m_canvas) {
        if (hasSize(m_canvas, width, height)) return true;
        SDL_DestroyTexture(std::exchange(m_canvas, nullptr));
    }
    m_holdsShown = false;
    m_canvas = SDL_CreateTexture(getRenderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!m_canvas) {
        logLine("cannot keep the picture between frames, so each is drawn whole: %s", SDL_GetError());
        m_canvasFailed = true;
        return false;
    }
    SDL_SetTextureBlendMode(m_canvas, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(m_canvas, SDL_ScaleModeNearest);
    return true;
}

/// Whether drawing the frame whole costs the rasteriser less than drawing it in `damage`'s parts: each part is a pass
/// over the batches that reach into it, and a draw call costs as much as many pixels.
bool Window::costsLessWhole(const DrawList& list, const std::vector<Area>& damage) const {
    const double whole = costOf(list, FrameDamage::whole(list.getFrameSize()));
    double parts = 0;
    for (const Area& area : damage)
        if ((parts += costOf(list, area)) >= whole) return true;
    return false;
}

/// What drawing `area` costs, in pixels of quads put together, from the last quad that hides all of it on.
double Window::costOf(const DrawList& list, const Area& area) const {
    // A draw call costs about as much as this many pixels, as measured in whole frames on Mesa's software rasteriser,
    // whose threads share out the pixels but not the calls.
    constexpr double kCallPixels = 4000;
    const double pixelsPerSquarePoint = static_cast<double>(getPixelsPerPoint()) * getPixelsPerPoint();
    const int cover = std::max(findCover(list, area), 0);
    const auto& batches = list.getBatches();
    double cost = 0;
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        const int end = batch.firstQuad + batch.quadCount;
        if (end <= cover || !m_batchBounds[index].overlaps(area)) continue;
        const Upload* upload = batch.texture ? findUpload(*batch.texture) : nullptr;
        if (upload && upload->clear && keepsUnderTransparent(batch.blend)) continue;
        double pixels = 0;
        for (int quad = std::max(batch.firstQuad, cover); quad < end; ++quad) {
            const Area& bounds = m_bounds[static_cast<std::size_t>(quad)];
            if (bounds.overlaps(area))
                pixels += static_cast<double>(std::min(bounds.right, area.right) - std::max(bounds.left, area.left))
                          * (std::min(bounds.bottom, area.bottom) - std::max(bounds.top, area.top));
        }
        if (pixels > 0) cost += kCallPixels + pixels * pixelsPerSquarePoint;
    }
    return cost;
}

/// The texture of still parts, where the frame's tiles fall on whole pixels of a window without bars.
bool Window::prepareStill() {
    const float scale = getPixelsPerPoint();
    const float tile = scale * 8;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(getRenderer(), &width, &height);
    if (std::abs(tile - std::round(tile)) > 1e-4f || width != toPixel(m_frame.width * scale)
        || height != toPixel(m_frame.height * scale) || width > kMaxTextureSide || height > kMaxTextureSide) {
        m_stillParts.clear();
        return false;
    }
    if (m_still) {
        if (hasSize(m_still, width, height)) return true;
        SDL_DestroyTexture(std::exchange(m_still, nullptr));
        m_stillParts.clear();
    }
    m_still = SDL_CreateTexture(getRenderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!m_still) return false;
    SDL_SetTextureBlendMode(m_still, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(m_still, SDL_ScaleModeNearest);
    return true;
}

/// The quads that drawing `region` from `cover` on would draw, into `m_reaching`.
void Window::listReaching(const DrawList& list, const Area& region, int cover) {
    m_reaching.clear();
    const auto& batches = list.getBatches();
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        const int end = batch.firstQuad + batch.quadCount;
        if (end <= cover || !m_batchBounds[index].overlaps(region)) continue;
        const Upload* upload = batch.texture ? findUpload(*batch.texture) : nullptr;
        if (batch.texture && (!upload || !upload->texture)) continue;
        if (upload && upload->clear && keepsUnderTransparent(batch.blend)) continue;
        for (int quad = std::max(batch.firstQuad, cover); quad < end; ++quad)
            if (m_bounds[static_cast<std::size_t>(quad)].overlaps(region)) m_reaching.push_back(quad);
    }
}

/// The still part that holds `area`, if the quads under its lowest changing one stand as they did when it was
/// noted; else -1, and the area or the part is noted again once the frame is drawn.
int Window::findStill(const DrawList& list, const Area& area) {
    const auto part = std::ranges::find_if(m_stillParts, [&](const StillPart& p) { return p.region.contains(area); });
    if (part == m_stillParts.end()) {
        m_proposals.push_back(area);
        return -1;
    }
    if (part->checked != m_frameNumber) {
        part->checked = m_frameNumber;
        part->above = standsStill(list, *part);
        if (part->above < 0) m_proposals.push_back(part->region);
    }
    if (part->above < 0) return -1;
    part->lastUsed = m_frameNumber;
    return static_cast<int>(part - m_stillParts.begin());
}

/// The first quad above `part`'s, if its quads are the lowest of those that reach into its region now; else -1.
int Window::standsStill(const DrawList& list, StillPart& part) {
    part.cover = findCover(list, part.region);
    if (part.onBlack != (part.cover < 0)) return -1;
    listReaching(list, part.region, std::max(part.cover, 0));
    if (m_reaching.size() < part.quads.size()) return -1;
    const auto& vertices = list.getVertices();
    const auto& batches = list.getBatches();
    std::size_t batch = 0;
    const auto same = [&](const StillQuad& kept, int quad) {
        const DrawList::Batch& now = batchOf(batches, quad, batch);
        return kept.texture == now.texture && kept.blend == now.blend && kept.clip == now.clip
               && std::memcmp(kept.corners.data(), &vertices[static_cast<std::size_t>(quad) * 4], sizeof kept.corners)
                      == 0;
    };
    if (!std::equal(part.quads.begin(), part.quads.end(), m_reaching.begin(), same)) return -1;
    return m_reaching[part.quads.size() - 1] + 1;
}

/// Draws into `m_still` the parts found for this frame that it does not hold yet, all in one pass, since each change
/// of target makes the rasteriser finish what it was given.
void Window::drawStillParts(const DrawList& list) {
    SDL_Renderer* renderer = getRenderer();
    const float scale = getPixelsPerPoint(); // the target's own is 1
    bool started = false;
    for (StillPart& part : m_stillParts) {
        if (part.drawn || part.checked != m_frameNumber || part.above < 0) continue;
        if (!started) {
            SDL_SetRenderTarget(renderer, m_still);
            SDL_RenderSetScale(renderer, scale, scale);
            started = true;
        }
        const Area& region = part.region;
        if (part.onBlack) {
            const SDL_Rect rect{region.left, region.top, region.right - region.left, region.bottom - region.top};
            SDL_RenderSetClipRect(renderer, &rect);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderFillRect(renderer, &rect);
        }
        drawBatches(list, &region, std::max(part.cover, 0), &m_opaque, part.above);
        part.drawn = true;
    }
    if (started) SDL_SetRenderTarget(renderer, nullptr);
}

/// Draws `area` from its still part: the part's pixels, then the quads above them.
void Window::drawOverStill(const DrawList& list, const Area& area, const StillPart& part) {
    const float scale = getPixelsPerPoint();
    const auto pixel = [&](int points) { return toPixel(static_cast<float>(points) * scale); };
    const SDL_Rect from{pixel(area.left), pixel(area.top), pixel(area.right) - pixel(area.left),
                        pixel(area.bottom) - pixel(area.top)};
    const SDL_Rect to{area.left, area.top, area.right - area.left, area.bottom - area.top};
    SDL_RenderSetClipRect(getRenderer(), nullptr);
    SDL_RenderCopy(getRenderer(), m_still, &from, &to);
    drawBatches(list, &area, part.above, &m_opaque);
}

/// Notes the quads under the lowest one that changed in a region around `area`, joined with the parts that it
/// overlaps, as a still part to draw once they stand the same in a later frame.
void Window::proposeStill(const DrawList& list, const Area& area) {
    // On a coarser grid than the damage, so that what moves a little, or flickers in small pieces, stays inside.
    constexpr int kGrid = 16;
    const Area all = FrameDamage::whole(list.getFrameSize());
    const Area around{area.left / kGrid * kGrid, area.top / kGrid * kGrid,
                      std::min(all.right, (area.right + kGrid - 1) / kGrid * kGrid),
                      std::min(all.bottom, (area.bottom + kGrid - 1) / kGrid * kGrid)};
    Area region = around;
    for (const StillPart& part : m_stillParts) {
        if (part.region.overlaps(region)) region = region.joined(part.region);
    }
    const auto size = [](const Area& a) { return (a.right - a.left) * (a.bottom - a.top); };
    // A part that keeps growing, as under something that moves along, starts again where it is now.
    if (size(region) > 4 * size(around)) region = around;
    std::erase_if(m_stillParts, [&](const StillPart& part) { return part.region.overlaps(region); });
    if (m_stillParts.size() >= kMaxStillParts) return;

    const int cover = findCover(list, region);
    listReaching(list, region, std::max(cover, 0));
    // Up to the lowest quad that changed, or that reads or writes the target's alpha, which a texture keeps and a back
    // buffer may not.
    const std::vector<bool>& changed = m_damage.getChanged();
    const auto& batches = list.getBatches();
    std::size_t batch = 0;
    const auto last = std::ranges::find_if(m_reaching, [&](int quad) {
        const Blend blend = batchOf(batches, quad, batch).blend;
        return changed[static_cast<std::size_t>(quad)] || blend == Blend::Replace || blend == Blend::InsideMask;
    });
    // Copying what a single quad would draw saves nothing.
    if (last - m_reaching.begin() < 2) return;
    StillPart& part = m_stillParts.emplace_back();
    part.region = region;
    part.onBlack = cover < 0;
    part.lastUsed = m_frameNumber;
    batch = 0;
    for (auto quad = m_reaching.begin(); quad != last; ++quad) {
        const DrawList::Batch& from = batchOf(batches, *quad, batch);
        StillQuad& kept = part.quads.emplace_back(StillQuad{from.texture, from.blend, from.clip, {}});
        std::memcpy(kept.corners.data(), &list.getVertices()[static_cast<std::size_t>(*quad) * 4], sizeof kept.corners);
    }
}

/// Draws what shows inside `area`, from the last quad that hides all of it on, else from black if `onBlack`.
void Window::drawArea(const DrawList& list, const Area& area, bool onBlack) {
    const int cover = findCover(list, area);
    if (cover < 0 && onBlack) {
        const SDL_Rect rect{area.left, area.top, area.right - area.left, area.bottom - area.top};
        SDL_RenderSetClipRect(getRenderer(), &rect);
        SDL_SetRenderDrawBlendMode(getRenderer(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(getRenderer(), 0, 0, 0, 255);
        SDL_RenderFillRect(getRenderer(), &rect);
    }
    drawBatches(list, &area, std::max(cover, 0), &m_opaque);
}

/// A batch hides what lies under it if it blends normally and nothing in it lets light through.
void Window::findOpaqueBatches(const DrawList& list) {
    const auto& batches = list.getBatches();
    m_opaque.assign(batches.size(), false);
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        if (batch.blend != Blend::Normal) continue;
        if (batch.texture) {
            const Upload* upload = findUpload(*batch.texture);
            if (!upload || !upload->opaque) continue;
        }
        const auto first = list.getVertices().begin() + static_cast<std::ptrdiff_t>(batch.firstQuad) * 4;
        m_opaque[index] = std::all_of(first, first + static_cast<std::ptrdiff_t>(batch.quadCount) * 4,
                                      [](const DrawList::Vertex& vertex) { return vertex.color[3] == 255; });
    }
}

void Window::findBounds(const DrawList& list) {
    m_bounds.clear();
    m_batchBounds.clear();
    for (const DrawList::Batch& batch : list.getBatches()) {
        Area all{0, 0, 0, 0};
        for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            const Area& bounds = m_bounds.emplace_back(FrameDamage::boundsOf(list, batch, quad));
            if (!bounds.isEmpty()) all = all.isEmpty() ? bounds : all.joined(bounds);
        }
        m_batchBounds.push_back(all);
    }
}

/// The last quad that hides all of `area`: opaque, upright and unclipped there. -1 if there is none.
int Window::findCover(const DrawList& list, const Area& area) const {
    const auto& batches = list.getBatches();
    for (auto index = static_cast<int>(batches.size()) - 1; index >= 0; --index) {
        const DrawList::Batch& batch = batches[static_cast<std::size_t>(index)];
        if (!m_opaque[static_cast<std::size_t>(index)]) continue;
        const Size frame = list.getFrameSize();
        if (!(batch.clip.x <= area.left && batch.clip.right() >= area.right
              && frame.height - batch.clip.top() <= area.top && frame.height - batch.clip.y >= area.bottom))
            continue;
        for (int quad = batch.firstQuad + batch.quadCount - 1; quad >= batch.firstQuad; --quad) {
            const DrawList::Vertex* v = &list.getVertices()[static_cast<std::size_t>(quad) * 4];
            if (FrameDamage::isUpright(v) && std::min(v[0].x, v[1].x) <= area.left
                && std::max(v[0].x, v[1].x) >= area.right && std::min(v[0].y, v[2].y) <= area.top
                && std::max(v[0].y, v[2].y) >= area.bottom)
                return quad;
        }
    }
    return -1;
}

/// Draws the quads from `firstQuad` on that may reach into `area` (everywhere if null; else `list` is the frame being
/// drawn, whose bounds are found), without blending those of the batches that `opaque` marks.
void Window::drawBatches(const DrawList& list, const Area* area, int firstQuad, const std::vector<bool>* opaque,
                         int endQuad) {
    constexpr int kStride = sizeof(DrawList::Vertex);
    const auto& batches = list.getBatches();
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        const int end = std::min(batch.firstQuad + batch.quadCount, endQuad);
        if (end <= firstQuad || end <= batch.firstQuad) continue;
        const Upload* upload = batch.texture ? findUpload(*batch.texture) : nullptr;
        SDL_Texture* texture = upload ? upload->texture : nullptr;
        if (upload && upload->clear && keepsUnderTransparent(batch.blend)) continue;
        SDL_Rect clip = toSdl(batch.clip, list.getFrameSize());
        const bool whole = batch.clip.size() == list.getFrameSize();
        if (area) {
            const SDL_Rect part{area->left, area->top, area->right - area->left, area->bottom - area->top};
            if (!SDL_IntersectRect(&clip, &part, &clip)) continue;
        }
        if ((batch.texture && !texture) || SDL_RectEmpty(&clip)) continue;

        // Only the quads that reach into the area, unless that is all of them.
        const int start = std::max(batch.firstQuad, firstQuad);
        const int* indices = nullptr;
        int quadCount = end - start;
        if (area) {
            if (!m_batchBounds[index].overlaps(*area)) continue;
            m_selected.clear();
            for (int quad = start; quad < end; ++quad) {
                if (!m_bounds[static_cast<std::size_t>(quad)].overlaps(*area)) continue;
                for (const int corner : {0, 1, 2, 0, 2, 3}) m_selected.push_back((quad - start) * 4 + corner);
            }
            if (m_selected.empty()) continue;
            quadCount = static_cast<int>(m_selected.size() / 6);
            indices = m_selected.data();
        }
        if (!indices) indices = indicesFor(quadCount);

        SDL_RenderSetClipRect(getRenderer(), whole && !area ? nullptr : &clip);
        const SDL_BlendMode blend = opaque && (*opaque)[index] ? SDL_BLENDMODE_NONE : toSdl(batch.blend);
        if (texture)
            SDL_SetTextureBlendMode(texture, blend);
        else
            SDL_SetRenderDrawBlendMode(getRenderer(), blend);
        const DrawList::Vertex& first = list.getVertices()[static_cast<std::size_t>(start) * 4];
        SDL_RenderGeometryRaw(getRenderer(), texture, &first.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.u, kStride,
                              (end - start) * 4, indices, quadCount * 6, sizeof(int));
    }
    SDL_RenderSetClipRect(getRenderer(), nullptr);
}

void Window::uploadTextures(const DrawList& list) {
    for (const DrawList::Batch& batch : list.getBatches())
        if (batch.texture) upload(*batch.texture);
}

void Window::upload(Texture& texture) {
    if (findUpload(texture)) return;
    const DrawList* recording = texture.getRecording();
    auto copy = std::make_unique<Upload>();
    copy->renderer = m_renderer;
    if (recording) {
        copy->texture = replay(*recording);
    } else {
        const Bitmap pixels = texture.paint();
        copy->texture = uploadPixels(pixels);
        if (copy->texture) copy->readAlpha(pixels);
    }
    copy->pixelsPerPoint = getPixelsPerPoint();
    texture.setDeviceCopy(std::move(copy));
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
