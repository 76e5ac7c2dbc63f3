/*
 * Compares the draw lists of two frames and finds the areas where their pictures can differ.
 * `find` gives the whole frame if size or density changed. Otherwise it marks tiles of a grid
 * under the bounds of changed quads, comparing quad by quad if the batches are equal and matching
 * by hash if not, and `collectAreas` turns the marked tiles into rectangles. The results live in
 * members that each `find` refills, so the returned reference describes only the latest call.
 */
#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using Vertex = DrawList::Vertex;
using Batch = DrawList::Batch;

// Every quad owns four vertices in a row, so quad 3 starts at vertex 12.
const Vertex* quadVertices(const DrawList& list, int quad) {
    return &list.getVertices()[static_cast<std::size_t>(quad) * 4];
}

// Neither the quad's index nor its batch's extent counts, so a quad still matches after others
// were inserted before it. The vertices are compared bit by bit.
bool sameQuad(const DrawList& before, const Batch& oldBatch, int oldQuad, const DrawList& after, const Batch& newBatch,
              int newQuad) {
    return oldBatch.texture == newBatch.texture && oldBatch.blend == newBatch.blend && oldBatch.clip == newBatch.clip
           && std::memcmp(quadVertices(before, oldQuad), quadVertices(after, newQuad), 4 * sizeof(Vertex)) == 0;
}

// Quads that `sameQuad` calls equal must hash equally, so only what it compares may go in here. A
// collision does no harm, because `markByMatching` confirms each candidate with `sameQuad`.
std::uint64_t hashOf(const DrawList& list, const Batch& batch, int quad) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t hash = 0xcbf29ce484222325 ^ reinterpret_cast<std::uintptr_t>(batch.texture.get());
    hash = (hash ^ static_cast<std::uint64_t>(batch.blend)) * kPrime;
    static_assert(4 * sizeof(Vertex) % sizeof(std::uint32_t) == 0);
    std::uint32_t words[4 * sizeof(Vertex) / sizeof(std::uint32_t)];
    std::memcpy(words, quadVertices(list, quad), sizeof words);
    for (const std::uint32_t word : words) hash = (hash ^ word) * kPrime;
    // Equal clips are rare among otherwise equal quads, so they are left to the full comparison.
    return hash;
}

/// Narrows the box of a quad that shows an upright part of its texture to where that part is not transparent, for
/// the blends that leave what lies under a transparent pixel as it was. False if nothing of it shows.
bool narrowToShown(const Batch& batch, const Vertex* v, float& left, float& right, float& top, float& bottom) {
    if (!batch.texture || !keepsUnderTransparent(batch.blend)) return true;
    const Texture::DeviceCopy* copy = batch.texture->getDeviceCopy();
    // u must go with x and v with y, as in every quad that is neither turned nor shows a turned atlas frame.
    const bool upright =
        FrameDamage::isUpright(v) && v[0].v == v[1].v && v[1].u == v[2].u && v[2].v == v[3].v && v[3].u == v[0].u;
    // Without a device copy or with a turned quad the full box stays. Equal u or v at opposite
    // corners would make `place` divide by zero.
    if (!copy || !upright || v[0].u == v[2].u || v[0].v == v[2].v) return true;
    const Rect shown = copy->shownPart(
        {std::min(v[0].u, v[2].u), std::min(v[0].v, v[2].v), std::abs(v[2].u - v[0].u), std::abs(v[2].v - v[0].v)});
    if (shown.isEmpty()) return false;
    // Maps a texture coordinate back to the frame: if x runs from 100 to 200 while u runs from 0.5
    // to 1, u 0.75 lands on x 150.
    const auto place = [](float from, float to, float fromU, float toU, float u) {
        return from + (u - fromU) / (toU - fromU) * (to - from);
    };
    const float x1 = place(v[0].x, v[2].x, v[0].u, v[2].u, shown.x);
    const float x2 = place(v[0].x, v[2].x, v[0].u, v[2].u, shown.right());
    const float y1 = place(v[0].y, v[2].y, v[0].v, v[2].v, shown.y);
    const float y2 = place(v[0].y, v[2].y, v[0].v, v[2].v, shown.top());
    // A mirrored quad gives x1 > x2, hence the inner min and max. The outer ones keep the bounds
    // inside the clip applied before.
    left = std::max(left, std::min(x1, x2));
    right = std::min(right, std::max(x1, x2));
    top = std::max(top, std::min(y1, y2));
    bottom = std::min(bottom, std::max(y1, y2));
    return left < right && top < bottom;
}

} // namespace

FrameDamage::Area FrameDamage::whole(Size frame) {
    return {0, 0, static_cast<int>(std::ceil(frame.width)), static_cast<int>(std::ceil(frame.height))};
}

FrameDamage::Area FrameDamage::boundsOf(const DrawList& list, const Batch& batch, int quad) {
    const Vertex* corners = quadVertices(list, quad);
    float left = corners[0].x;
    float right = left;
    float top = corners[0].y;
    float bottom = top;
    for (int i = 1; i < 4; ++i) {
        left = std::min(left, corners[i].x);
        right = std::max(right, corners[i].x);
        top = std::min(top, corners[i].y);
        bottom = std::max(bottom, corners[i].y);
    }
    const Size frame = list.getFrameSize();
    const Rect& clip = batch.clip; // y up
    left = std::max(left, clip.x);
    right = std::min(right, clip.right());
    // The clip has y up and the vertices y down: in a frame 320 high, a clip from y 100 to 150
    // covers 170 to 220.
    top = std::max(top, frame.height - clip.top());
    bottom = std::min(bottom, frame.height - clip.y);
    const Area all = whole(frame);
    // Written so that a coordinate that is not a number gives the whole frame.
    if (!(left <= right && top <= bottom)) return all;
    if (!narrowToShown(batch, corners, left, right, top, bottom)) return {};
    // Rounds outwards and adds one point on each side, within the frame: 10.3 to 20.2 becomes 9 to
    // 22.
    return {std::max(all.left, static_cast<int>(std::floor(left)) - 1),
            std::max(all.top, static_cast<int>(std::floor(top)) - 1),
            std::min(all.right, static_cast<int>(std::ceil(right)) + 1),
            std::min(all.bottom, static_cast<int>(std::ceil(bottom)) + 1)};
}

const std::vector<FrameDamage::Area>& FrameDamage::find(const DrawList& before, const DrawList& after) {
    m_areas.clear();
    m_isWhole = false;
    const Size frame = after.getFrameSize();
    if (before.getFrameSize() != frame || before.getPixelsPerPoint() != after.getPixelsPerPoint()) {
        // One flag for each quad of `after`, in drawing order.
        m_changed.assign(after.getVertices().size() / 4, true);
        m_isWhole = true;
        m_areas.push_back(whole(frame));
        return m_areas;
    }
    const Area all = whole(frame);
    // Rounds up, so that a partly filled tile at the right or bottom edge is counted too.
    m_columns = (all.right + kTile - 1) / kTile;
    m_rows = (all.bottom + kTile - 1) / kTile;
    m_tiles.assign(static_cast<std::size_t>(m_columns) * m_rows, 0);
    m_changed.assign(after.getVertices().size() / 4, false);

    // Equal batches mean that both lists have the same number of quads and that each index has the
    // same texture, blend and clip, so only vertices need comparing.
    if (before.getBatches() == after.getBatches())
        markSameShape(before, after);
    else
        markByMatching(before, after);
    collectAreas(frame);
    return m_areas;
}

/// The same quads of the same textures in the same order: only their corners and colours can differ.
void FrameDamage::markSameShape(const DrawList& before, const DrawList& after) {
    for (const Batch& batch : after.getBatches()) {
        for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            if (std::memcmp(quadVertices(before, quad), quadVertices(after, quad), 4 * sizeof(Vertex)) == 0) continue;
            // Both places are damage: the old one must lose the quad and the new one must show it.
            mark(boundsOf(before, batch, quad));
            mark(boundsOf(after, batch, quad));
            m_changed[static_cast<std::size_t>(quad)] = true;
        }
    }
}

/// Each new quad takes an equal old one. Those that find none, and those that now lie above a quad that they lay
/// under, are damage; so are the old quads that nobody took.
void FrameDamage::markByMatching(const DrawList& before, const DrawList& after) {
    // These tables lead from a quad's index to its batch, which the comparisons and hashes below
    // need.
    listBatches(before, m_oldBatchOf);
    listBatches(after, m_newBatchOf);
    const auto& oldBatches = before.getBatches();
    const auto& newBatches = after.getBatches();
    const int oldCount = static_cast<int>(m_oldBatchOf.size());
    const int newCount = static_cast<int>(m_newBatchOf.size());
    const auto same = [&](int oldQuad, int newQuad) {
        return sameQuad(before, oldBatches[m_oldBatchOf[oldQuad]], oldQuad, after, newBatches[m_newBatchOf[newQuad]],
                        newQuad);
    };

    // What is equal at both ends stays in order with everything, and needs no lookup.
    int first = 0;
    while (first < oldCount && first < newCount && same(first, first)) ++first;
    // Counts equal quads from the end, stopping where the equal start begins so that no quad is
    // used twice. From A B C to A X C, `first` and `last` are both 1, and only B and X go through
    // the lookup.
    int last = 0;
    while (last < oldCount - first && last < newCount - first && same(oldCount - 1 - last, newCount - 1 - last)) ++last;

    m_oldKeys.clear();
    for (int quad = first; quad < oldCount - last; ++quad)
        m_oldKeys.push_back({hashOf(before, oldBatches[m_oldBatchOf[quad]], quad), quad});
    // The search below relies on equal hashes lying next to each other.
    std::ranges::sort(m_oldKeys);
    m_used.assign(m_oldKeys.size(), false);

    // The highest old index matched so far. If A B becomes B A, B takes old index 1; A then takes
    // 0, which is lower, so A has moved above B and is damage.
    int highestTaken = -1;
    for (int quad = first; quad < newCount - last; ++quad) {
        const Batch& batch = newBatches[m_newBatchOf[quad]];
        const std::uint64_t hash = hashOf(after, batch, quad);
        auto candidate = std::ranges::lower_bound(m_oldKeys, Key{hash, 0});
        for (; candidate != m_oldKeys.end() && candidate->hash == hash; ++candidate) {
            const auto index = static_cast<std::size_t>(candidate - m_oldKeys.begin());
            // An old quad can be taken only once, so two identical new quads need two old ones to
            // count as unchanged.
            if (!m_used[index] && same(candidate->quad, quad)) break;
        }
        // The search ran past the equal hashes without a match, so the quad is new or altered.
        if (candidate == m_oldKeys.end() || candidate->hash != hash) {
            mark(boundsOf(after, batch, quad));
            m_changed[static_cast<std::size_t>(quad)] = true;
            continue;
        }
        m_used[static_cast<std::size_t>(candidate - m_oldKeys.begin())] = true;
        if (candidate->quad < highestTaken) {
            // One mark is enough here, because the old quad it matched has the same corners and
            // clip.
            mark(boundsOf(after, batch, quad));
            m_changed[static_cast<std::size_t>(quad)] = true;
        } else {
            highestTaken = candidate->quad;
        }
    }
    // An old quad that nobody took is gone or altered, so what lay under it has to show again.
    for (std::size_t index = 0; index < m_oldKeys.size(); ++index) {
        const int quad = m_oldKeys[index].quad;
        if (!m_used[index]) mark(boundsOf(before, oldBatches[m_oldBatchOf[quad]], quad));
    }
}

// Batches of 2 and 3 quads give 0 0 1 1 1. The indices are right only because batches cover the
// quads in order and without gaps, as `DrawList` builds them.
void FrameDamage::listBatches(const DrawList& list, std::vector<int>& batchOfQuad) {
    batchOfQuad.clear();
    const auto& batches = list.getBatches();
    for (std::size_t batch = 0; batch < batches.size(); ++batch)
        batchOfQuad.insert(batchOfQuad.end(), static_cast<std::size_t>(batches[batch].quadCount),
                           static_cast<int>(batch));
}

void FrameDamage::mark(const Area& area) {
    // `right` and `bottom` are exclusive, so an area that ends exactly on a tile border does not
    // mark the next tile. The early return also keeps empty areas from marking one.
    if (area.left >= area.right || area.top >= area.bottom) return;
    for (int row = area.top / kTile; row <= (area.bottom - 1) / kTile && row < m_rows; ++row)
        std::fill_n(m_tiles.begin() + row * m_columns + area.left / kTile,
                    std::min(m_columns, (area.right - 1) / kTile + 1) - area.left / kTile, 1);
}

/// Runs of tiles in each row, and a run that continues one of the row above with the same ends joins it.
void FrameDamage::collectAreas(Size frame) {
    const Area all = whole(frame);
    const auto marked = std::count(m_tiles.begin(), m_tiles.end(), 1);
    // Above three quarters, one area replaces many: 76 marked tiles of 100 give the whole frame,
    // 75 do not.
    if (4 * marked > 3 * static_cast<std::ptrdiff_t>(m_tiles.size())) {
        m_isWhole = true;
        m_areas.push_back(all);
        return;
    }
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns;) {
            if (!m_tiles[static_cast<std::size_t>(row * m_columns + column)]) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < m_columns && m_tiles[static_cast<std::size_t>(row * m_columns + column)]) ++column;
            // Tiles at the right and bottom edges may reach past the frame, so the run is cut
            // there.
            const Area run{start * kTile, row * kTile, std::min(all.right, column * kTile),
                           std::min(all.bottom, (row + 1) * kTile)};
            // Two rows with the same two tiles marked give one area two tiles high. If the run
            // below is wider or narrower, it starts an area of its own, so areas never overlap.
            const auto above = std::ranges::find_if(m_areas, [&](const Area& area) {
                return area.left == run.left && area.right == run.right && area.bottom == run.top;
            });
            if (above != m_areas.end())
                above->bottom = run.bottom;
            else
                m_areas.push_back(run);
        }
    }
}
