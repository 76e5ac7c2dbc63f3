/// Where two frames differ, so that a renderer that keeps its last picture repaints only there.
#pragma once

#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class FrameDamage {
public:
    /// In whole points from the frame's top-left corner, y down, right and bottom excluded.
    struct Area {
        int left, top, right, bottom;

        bool operator==(const Area&) const = default;
        bool contains(const Area& other) const {
            return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
        }
        bool overlaps(const Area& other) const {
            return left < other.right && right > other.left && top < other.bottom && bottom > other.top;
        }
        bool isEmpty() const { return left >= right || top >= bottom; }
        /// The least area around both.
        Area joined(const Area& other) const {
            return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                    std::max(bottom, other.bottom)};
        }
    };

    /// The areas outside which `after` paints every pixel as `before` did: the old and the new place of every quad
    /// that moved, changed, came, went or changed places with another under it. Empty when the pictures are equal.
    /// Past three quarters of the frame, the whole frame is one area.
    const std::vector<Area>& find(const DrawList& before, const DrawList& after);

    /// The whole of a frame of that size, as one area.
    static Area whole(Size frame);
    bool isWhole() const { return m_isWhole; }
    /// For each quad of the last `after`, whether it made damage: it moved, changed, came or rose above another.
    const std::vector<bool>& getChanged() const { return m_changed; }

    /// What a quad can change: its box, cut by its clip, narrowed to where its texture is not transparent as far as
    /// the texture's device copy tells, and widened by a point, for pixels that it only touches. Empty if nothing.
    static Area boundsOf(const DrawList& list, const DrawList::Batch& batch, int quad);
    /// Whether the quad's edges run along the frame's axes.
    static bool isUpright(const DrawList::Vertex* corners) {
        const DrawList::Vertex* v = corners;
        return v[0].y == v[1].y && v[1].x == v[2].x && v[2].y == v[3].y && v[3].x == v[0].x;
    }

private:
    struct Key {
        std::uint64_t hash;
        int quad;
        auto operator<=>(const Key&) const = default;
    };

    void markSameShape(const DrawList& before, const DrawList& after);
    void markByMatching(const DrawList& before, const DrawList& after);
    void mark(const Area& area);
    void collectAreas(Size frame);
    /// For each quad of `list`, the batch that holds it.
    static void listBatches(const DrawList& list, std::vector<int>& batchOfQuad);

    static constexpr int kTile = 8;

    int m_columns = 0;
    int m_rows = 0;
    std::vector<std::uint8_t> m_tiles;
    std::vector<int> m_oldBatchOf;
    std::vector<int> m_newBatchOf;
    std::vector<Key> m_oldKeys;
    std::vector<bool> m_used;
    std::vector<Area> m_areas;
    std::vector<bool> m_changed;
    bool m_isWhole = false;
};
