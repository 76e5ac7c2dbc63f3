#include "engine/backend/StillLayers.h"

#include "engine/backend/DeviceTexture.h"
#include "engine/backend/FramePainter.h"

#include <algorithm>
#include <cstring>

namespace {

using Area = FrameDamage::Area;

/// The batch that holds `quad`, moving `batch` on from where an earlier, lower quad's was found.
const DrawList::Batch& batchOf(const std::vector<DrawList::Batch>& batches, int quad, std::size_t& batch) {
    while (batches[batch].firstQuad + batches[batch].quadCount <= quad) ++batch;
    return batches[batch];
}

} // namespace

StillLayers::~StillLayers() {
    if (m_still) SDL_DestroyTexture(m_still);
}

/// Draws each damaged area over the last picture: from its still part where that holds, else from the quad that hides
/// it. Parts that were not used for a while are let go.
void StillLayers::drawParts(const DrawList& list, const std::vector<Area>& damage) {
    m_proposals.clear();
    m_partOf.assign(damage.size(), -1);
    if (list.getFrameSize() == m_painter.getFrame() && prepare()) {
        for (std::size_t area = 0; area < damage.size(); ++area) m_partOf[area] = find(list, damage[area]);
        drawNew(list);
    }
    for (std::size_t area = 0; area < damage.size(); ++area) {
        if (m_partOf[area] >= 0)
            drawOver(list, damage[area], m_parts[static_cast<std::size_t>(m_partOf[area])]);
        else
            m_painter.drawArea(list, damage[area], true);
    }
    for (const Area& area : m_proposals) propose(list, area);
    constexpr int kForgetAfter = 300; // frames
    std::erase_if(m_parts, [&](const StillPart& part) { return part.lastUsed < m_frameNumber - kForgetAfter; });
}

/// The texture of still parts, where the frame's tiles fall on whole pixels of a window without bars.
bool StillLayers::prepare() {
    const float scale = m_painter.getPixelsPerPoint();
    const float tile = scale * 8;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_painter.getRenderer(), &width, &height);
    if (std::abs(tile - std::round(tile)) > 1e-4f || width != toPixel(m_painter.getFrame().width * scale)
        || height != toPixel(m_painter.getFrame().height * scale) || width > kMaxTextureSide
        || height > kMaxTextureSide) {
        m_parts.clear();
        return false;
    }
    if (m_still) {
        if (hasSize(m_still, width, height)) return true;
        SDL_DestroyTexture(std::exchange(m_still, nullptr));
        m_parts.clear();
    }
    m_still =
        SDL_CreateTexture(m_painter.getRenderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!m_still) return false;
    SDL_SetTextureBlendMode(m_still, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(m_still, SDL_ScaleModeNearest);
    return true;
}

/// The quads that drawing `region` from `cover` on would draw, into `m_reaching`.
void StillLayers::listReaching(const DrawList& list, const Area& region, int cover) {
    m_reaching.clear();
    const auto& batches = list.getBatches();
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        const int end = batch.firstQuad + batch.quadCount;
        if (end <= cover || !m_painter.getBatchBounds()[index].overlaps(region)) continue;
        const DeviceTexture* upload = batch.texture ? m_painter.findUpload(*batch.texture) : nullptr;
        if (batch.texture && (!upload || !upload->texture)) continue;
        if (upload && upload->clear && keepsUnderTransparent(batch.blend)) continue;
        for (int quad = std::max(batch.firstQuad, cover); quad < end; ++quad)
            if (m_painter.getBounds()[static_cast<std::size_t>(quad)].overlaps(region)) m_reaching.push_back(quad);
    }
}

/// The still part that holds `area`, if the quads under its lowest changing one stand as they did when it was
/// noted; else -1, and the area or the part is noted again once the frame is drawn.
int StillLayers::find(const DrawList& list, const Area& area) {
    const auto part = std::ranges::find_if(m_parts, [&](const StillPart& p) { return p.region.contains(area); });
    if (part == m_parts.end()) {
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
    return static_cast<int>(part - m_parts.begin());
}

/// The first quad above `part`'s, if its quads are the lowest of those that reach into its region now; else -1.
int StillLayers::standsStill(const DrawList& list, StillPart& part) {
    part.cover = m_painter.findCover(list, part.region);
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
void StillLayers::drawNew(const DrawList& list) {
    SDL_Renderer* renderer = m_painter.getRenderer();
    const float scale = m_painter.getPixelsPerPoint(); // the target's own is 1
    bool started = false;
    for (StillPart& part : m_parts) {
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
        m_painter.drawBatches(list, &region, std::max(part.cover, 0), &m_painter.getOpaque(), part.above);
        part.drawn = true;
    }
    if (started) SDL_SetRenderTarget(renderer, nullptr);
}

/// Draws `area` from its still part: the part's pixels, then the quads above them.
void StillLayers::drawOver(const DrawList& list, const Area& area, const StillPart& part) {
    const float scale = m_painter.getPixelsPerPoint();
    const auto pixel = [&](int points) { return toPixel(static_cast<float>(points) * scale); };
    const SDL_Rect from{pixel(area.left), pixel(area.top), pixel(area.right) - pixel(area.left),
                        pixel(area.bottom) - pixel(area.top)};
    const SDL_Rect to{area.left, area.top, area.right - area.left, area.bottom - area.top};
    SDL_RenderSetClipRect(m_painter.getRenderer(), nullptr);
    SDL_RenderCopy(m_painter.getRenderer(), m_still, &from, &to);
    m_painter.drawBatches(list, &area, part.above, &m_painter.getOpaque());
}

/// Notes the quads under the lowest one that changed in a region around `area`, joined with the parts that it
/// overlaps, as a still part to draw once they stand the same in a later frame.
void StillLayers::propose(const DrawList& list, const Area& area) {
    // On a coarser grid than the damage, so that what moves a little, or flickers in small pieces, stays inside.
    constexpr int kGrid = 16;
    const Area all = FrameDamage::whole(list.getFrameSize());
    const Area around{area.left / kGrid * kGrid, area.top / kGrid * kGrid,
                      std::min(all.right, (area.right + kGrid - 1) / kGrid * kGrid),
                      std::min(all.bottom, (area.bottom + kGrid - 1) / kGrid * kGrid)};
    Area region = around;
    for (const StillPart& part : m_parts) {
        if (part.region.overlaps(region)) region = region.joined(part.region);
    }
    const auto size = [](const Area& a) { return (a.right - a.left) * (a.bottom - a.top); };
    // A part that keeps growing, as under something that moves along, starts again where it is now; but only once it
    // is far larger, since each start draws the part anew and leaves what moves outside it meanwhile drawn whole.
    constexpr int kMaxGrowth = 64;
    if (size(region) > kMaxGrowth * size(around)) region = around;
    std::erase_if(m_parts, [&](const StillPart& part) { return part.region.overlaps(region); });
    if (m_parts.size() >= kMaxStillParts) return;

    const int cover = m_painter.findCover(list, region);
    listReaching(list, region, std::max(cover, 0));
    // Up to the lowest quad that changed, or that reads or writes the target's alpha, which a texture keeps and a back
    // buffer may not.
    const std::vector<bool>& changed = m_painter.getChanged();
    const auto& batches = list.getBatches();
    std::size_t batch = 0;
    const auto last = std::ranges::find_if(m_reaching, [&](int quad) {
        const Blend blend = batchOf(batches, quad, batch).blend;
        return changed[static_cast<std::size_t>(quad)] || blend == Blend::Replace || blend == Blend::InsideMask;
    });
    // Copying what a single quad would draw saves nothing.
    if (last - m_reaching.begin() < 2) return;
    StillPart& part = m_parts.emplace_back();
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
