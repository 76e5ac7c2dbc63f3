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

/// Draws each damaged area over the last picture: from the still parts that it lies in where they hold, each piece over
/// its own, else from the quad that hides it. Parts that were not used for a while are let go.
void StillLayers::drawParts(const DrawList& list, const std::vector<Area>& damage) {
    m_proposals.clear();
    m_pieces.clear();
    m_served.assign(damage.size(), false);
    if (list.getFrameSize() == m_painter.getFrame() && prepare()) {
        for (std::size_t area = 0; area < damage.size(); ++area) m_served[area] = find(list, damage[area]);
        drawNew(list);
    }
    for (const auto& [piece, part] : m_pieces) drawOver(list, piece, m_parts[static_cast<std::size_t>(part)]);
    for (std::size_t area = 0; area < damage.size(); ++area)
        if (!m_served[area]) m_painter.drawArea(list, damage[area], true);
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

/// Whether the still parts that `area` reaches into cover all of it, and the quads under the lowest changing one of
/// each stand as they did when it was noted; if so, the pieces of `area` go into `m_pieces`, else the area or the
/// parts are noted again once the frame is drawn.
bool StillLayers::find(const DrawList& list, const Area& area) {
    const auto size = [](const Area& a) { return (a.right - a.left) * (a.bottom - a.top); };
    const std::size_t firstPiece = m_pieces.size();
    int covered = 0;
    bool still = true;
    for (std::size_t index = 0; index < m_parts.size(); ++index) {
        StillPart& part = m_parts[index];
        if (!part.region.overlaps(area)) continue;
        if (part.checked != m_frameNumber) {
            part.checked = m_frameNumber;
            part.above = standsStill(list, part);
            if (part.above < 0) m_proposals.push_back(part.region);
        }
        still = still && part.above >= 0;
        const Area piece{std::max(area.left, part.region.left), std::max(area.top, part.region.top),
                         std::min(area.right, part.region.right), std::min(area.bottom, part.region.bottom)};
        covered += size(piece);
        m_pieces.emplace_back(piece, static_cast<int>(index));
    }
    if (still && covered == size(area)) {
        for (auto piece = m_pieces.begin() + static_cast<std::ptrdiff_t>(firstPiece); piece != m_pieces.end(); ++piece)
            m_parts[static_cast<std::size_t>(piece->second)].lastUsed = m_frameNumber;
        return true;
    }
    m_pieces.resize(firstPiece);
    if (covered < size(area)) m_proposals.push_back(area);
    return false;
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

    for (const Area& rect : splitByLowestChange(list, region)) addPart(list, rect);
}

/// The lowest quad that changed, or that reads or writes the target's alpha, among those in `m_reaching`: it ends what
/// a part may keep, since a texture keeps alpha and a back buffer may not.
std::vector<int>::const_iterator StillLayers::lowestChange(const DrawList& list) const {
    const std::vector<bool>& changed = m_painter.getChanged();
    const auto& batches = list.getBatches();
    std::size_t batch = 0;
    return std::ranges::find_if(m_reaching, [&](int quad) {
        const Blend blend = batchOf(batches, quad, batch).blend;
        return changed[static_cast<std::size_t>(quad)] || blend == Blend::Replace || blend == Blend::InsideMask;
    });
}

/// `region` in rectangles of the grid's squares whose lowest change is the same quad, so that a part ends at the lowest
/// change in its own rectangle rather than at one beside it: rows of squares, joined with the row above where they
/// match.
std::vector<StillLayers::Area> StillLayers::splitByLowestChange(const DrawList& list, const Area& region) {
    const auto lowest = [&](const Area& square) {
        listReaching(list, square, std::max(m_painter.findCover(list, square), 0));
        const auto change = lowestChange(list);
        return change == m_reaching.end() ? -1 : *change;
    };
    struct Run {
        Area rect;
        int change;
    };
    std::vector<Run> done;
    std::vector<Run> above;
    for (int top = region.top; top < region.bottom; top += kGrid) {
        const int bottom = std::min(region.bottom, top + kGrid);
        std::vector<Run> row;
        for (int left = region.left; left < region.right; left += kGrid) {
            const Area square{left, top, std::min(region.right, left + kGrid), bottom};
            const int change = lowest(square);
            if (!row.empty() && row.back().change == change)
                row.back().rect.right = square.right;
            else
                row.push_back({square, change});
        }
        for (Run& run : row) {
            const auto match = std::ranges::find_if(above, [&](const Run& a) {
                return a.change == run.change && a.rect.left == run.rect.left && a.rect.right == run.rect.right;
            });
            if (match != above.end()) {
                run.rect.top = match->rect.top;
                above.erase(match);
            }
        }
        done.insert(done.end(), above.begin(), above.end());
        above = std::move(row);
    }
    done.insert(done.end(), above.begin(), above.end());
    std::vector<Area> rects;
    for (const Run& run : done) rects.push_back(run.rect);
    return rects;
}

/// Notes the quads of `region` from the one that hides it up to its lowest change as a part, unless that is too few.
void StillLayers::addPart(const DrawList& list, const Area& region) {
    if (m_parts.size() >= kMaxStillParts) return;
    const int cover = m_painter.findCover(list, region);
    listReaching(list, region, std::max(cover, 0));
    const auto last = lowestChange(list);
    // Copying what a single quad would draw saves nothing.
    if (last - m_reaching.cbegin() < 2) return;
    StillPart& part = m_parts.emplace_back();
    part.region = region;
    part.onBlack = cover < 0;
    part.lastUsed = m_frameNumber;
    const auto& batches = list.getBatches();
    std::size_t batch = 0;
    for (auto quad = m_reaching.cbegin(); quad != last; ++quad) {
        const DrawList::Batch& from = batchOf(batches, *quad, batch);
        StillQuad& kept = part.quads.emplace_back(StillQuad{from.texture, from.blend, from.clip, {}});
        std::memcpy(kept.corners.data(), &list.getVertices()[static_cast<std::size_t>(*quad) * 4], sizeof kept.corners);
    }
}
