/// What stands still under something that moves: the lower quads of a part of the frame, drawn once into a texture of
/// the frame's size and copied from then on, so that a frame draws only the quads above them.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

class FramePainter;
struct SDL_Texture;

class StillLayers {
public:
    explicit StillLayers(FramePainter& painter) : m_painter(painter) {}
    StillLayers(const StillLayers&) = delete;
    StillLayers& operator=(const StillLayers&) = delete;
    ~StillLayers();

    /// Counts a frame drawn, whole or in parts.
    void nextFrame() { ++m_frameNumber; }
    /// Draws each damaged area of `list` over the last picture in the back buffer: from its still part where that
    /// holds, else from the quad that hides it. Parts that were not used for a while are let go.
    void drawParts(const DrawList& list, const std::vector<FrameDamage::Area>& damage);
    /// Lets every part go.
    void clear() { m_parts.clear(); }

private:
    struct StillQuad {
        Ref<Texture> texture;
        Blend blend;
        Rect clip;
        std::array<DrawList::Vertex, 4> corners;
    };
    /// A part of the frame where the lower quads stand still under something that changes. What those make there is
    /// kept in `m_still`, so that a frame copies it and draws only the quads above.
    struct StillPart {
        FrameDamage::Area region;
        bool onBlack = false;         ///< no quad hides all of the region
        std::vector<StillQuad> quads; ///< from the one that hides all of the region on, those that reach into it
        bool drawn = false;           ///< only once the same quads stood still in two frames
        int lastUsed = 0;
        int checked = -1; ///< the frame that last compared its quads
        int cover = -1;   ///< in that frame: the quad that hides all of the region
        int above = -1;   ///< in that frame: the first quad above the part's, or -1 if they moved
    };
    using Area = FrameDamage::Area;
    static constexpr std::size_t kMaxStillParts = 64;
    /// Regions are whole squares of this many points, coarser than the damage, so that what moves a little, or flickers
    /// in small pieces, stays inside.
    static constexpr int kGrid = 16;

    bool prepare();
    bool find(const DrawList& list, const FrameDamage::Area& area);
    int standsStill(const DrawList& list, StillPart& part);
    void drawNew(const DrawList& list);
    void drawOver(const DrawList& list, const FrameDamage::Area& area, const StillPart& part);
    void propose(const DrawList& list, const FrameDamage::Area& area);
    void listReaching(const DrawList& list, const FrameDamage::Area& region, int cover);
    std::vector<int>::const_iterator lowestChange(const DrawList& list) const;
    std::vector<Area> splitByLowestChange(const DrawList& list, const Area& region);
    void addPart(const DrawList& list, const Area& region);

    FramePainter& m_painter;
    /// At the window's density; null until needed, or where the frame does not fall on whole pixels.
    SDL_Texture* m_still = nullptr;
    std::vector<StillPart> m_parts; ///< apart from each other
    std::vector<int> m_reaching;    ///< the quads that reach into a region, from the one that hides it
    std::vector<bool> m_served;     ///< for each damaged area of the frame being drawn: its pieces are in `m_pieces`
    std::vector<std::pair<FrameDamage::Area, int>> m_pieces; ///< a piece of a damaged area, and the part it lies in
    std::vector<FrameDamage::Area> m_proposals;              ///< to note as parts once the frame is drawn
    int m_frameNumber = 0;
};
