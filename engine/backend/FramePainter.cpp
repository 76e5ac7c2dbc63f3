#include "engine/backend/FramePainter.h"

#include "engine/backend/DeviceTexture.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>

namespace {

using Area = FrameDamage::Area;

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

} // namespace

FramePainter::FramePainter(const std::shared_ptr<SDL_Renderer>& renderer, Size frame)
    : m_renderer(renderer), m_frame(frame) {}

FramePainter::~FramePainter() {
    if (m_canvas) SDL_DestroyTexture(m_canvas);
}

void FramePainter::forget() {
    m_still.clear();
    m_shown.reset({});
    m_holdsShown = false;
}

float FramePainter::getPixelsPerPoint() const {
    float scale = 1;
    SDL_RenderGetScale(getRenderer(), &scale, nullptr);
    return scale;
}

const DeviceTexture* FramePainter::findUpload(const Texture& texture) const {
    return DeviceTexture::find(texture, m_renderer, getPixelsPerPoint());
}

/// Leaves the picture of `list` in the back buffer. Where only parts of the frame changed, only they are drawn again,
/// into a picture that lasts from frame to frame: the back buffer itself where its content outlives being shown, else
/// a canvas that is then copied into it. In the back buffer, what stands still under what changes is copied from still
/// parts. A frame that changed nearly everywhere, or in more pieces than pay, is drawn whole.
void FramePainter::draw(const DrawList& list) {
    findOpaqueBatches(list);
    findBounds(list);
    if (!m_keepsBackBuffer) m_keepsBackBuffer = keepsBackBuffer();
    const std::vector<Area>& damage = m_damage.find(m_shown, list);
    const bool whole = m_damage.isWhole() || costsLessWhole(list, damage);
    m_still.nextFrame();
    if (*m_keepsBackBuffer) {
        if (whole || !m_holdsShown)
            drawWhole(list);
        else
            m_still.drawParts(list, damage);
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

void FramePainter::drawWhole(const DrawList& list) {
    SDL_SetRenderDrawColor(getRenderer(), 0, 0, 0, 255);
    SDL_RenderClear(getRenderer());
    drawArea(list, FrameDamage::whole(list.getFrameSize()), false);
}

/// Whether the back buffer still holds a frame after it was shown, as a software rasteriser's does. Told by two
/// frames of nearly black, which a back buffer that takes turns with another, or with two, does not pass.
bool FramePainter::keepsBackBuffer() {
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
bool FramePainter::prepareCanvas() {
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
bool FramePainter::costsLessWhole(const DrawList& list, const std::vector<Area>& damage) const {
    const double whole = costOf(list, FrameDamage::whole(list.getFrameSize()));
    double parts = 0;
    for (const Area& area : damage)
        if ((parts += costOf(list, area)) >= whole) return true;
    return false;
}

/// What drawing `area` costs, in pixels of quads put together, from the last quad that hides all of it on.
double FramePainter::costOf(const DrawList& list, const Area& area) const {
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
        const DeviceTexture* upload = batch.texture ? findUpload(*batch.texture) : nullptr;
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

/// Draws what shows inside `area`, from the last quad that hides all of it on, else from black if `onBlack`.
void FramePainter::drawArea(const DrawList& list, const Area& area, bool onBlack) {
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
void FramePainter::findOpaqueBatches(const DrawList& list) {
    const auto& batches = list.getBatches();
    m_opaque.assign(batches.size(), false);
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        if (batch.blend != Blend::Normal) continue;
        if (batch.texture) {
            const DeviceTexture* upload = findUpload(*batch.texture);
            if (!upload || !upload->opaque) continue;
        }
        const auto first = list.getVertices().begin() + static_cast<std::ptrdiff_t>(batch.firstQuad) * 4;
        m_opaque[index] = std::all_of(first, first + static_cast<std::ptrdiff_t>(batch.quadCount) * 4,
                                      [](const DrawList::Vertex& vertex) { return vertex.color[3] == 255; });
    }
}

void FramePainter::findBounds(const DrawList& list) {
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
int FramePainter::findCover(const DrawList& list, const Area& area) const {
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

void FramePainter::drawBatches(const DrawList& list, const Area* area, int firstQuad, const std::vector<bool>* opaque,
                               int endQuad) {
    constexpr int kStride = sizeof(DrawList::Vertex);
    const auto& batches = list.getBatches();
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        const int end = std::min(batch.firstQuad + batch.quadCount, endQuad);
        if (end <= firstQuad || end <= batch.firstQuad) continue;
        const DeviceTexture* upload = batch.texture ? findUpload(*batch.texture) : nullptr;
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

const int* FramePainter::indicesFor(int quadCount) {
    for (int quad = static_cast<int>(m_indices.size() / 6); quad < quadCount; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3}) m_indices.push_back(quad * 4 + corner);
    return m_indices.data();
}
