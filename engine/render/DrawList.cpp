/*
 * Collects a frame's quads as renderer-ready vertices and groups neighbours that share texture,
 * blend and clip into batches. `reset` starts a frame; each quad is then checked against the
 * innermost clip, counted in a batch and appended as four vertices. World space has y up, the
 * stored vertices y down.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>

namespace {

std::array<unsigned char, 4> premultiplied(Color color) {
    // Adding 127 rounds to the nearest value: 201 at alpha 128 is 25728 / 255 = 100.89 and becomes
    // 101.
    const auto fade = [&](int channel) { return static_cast<unsigned char>((channel * color.a + 127) / 255); };
    return {fade(color.r), fade(color.g), fade(color.b), color.a};
}

} // namespace

void DrawList::reset(Size frame, float pixelsPerPoint) {
    m_frame = frame;
    m_pixelsPerPoint = pixelsPerPoint;
    m_vertices.clear();
    m_batches.clear();
    m_prepared.clear();
    // The frame itself is the bottom clip. `popClip` never removes it, so `m_clips.back()` stays
    // valid.
    m_clips.assign(1, Rect({}, frame));
}

void DrawList::addRect(const Transform& toWorld, const Rect& box, Color color) {
    addQuad(toWorld, box, nullptr, {}, color);
}

void DrawList::addQuad(const Transform& toWorld, const Rect& box, Texture* texture, const Rect& source, Color tint,
                       Blend blend) {
    // Only the corner takes the translation; the two edges are directions. World y points up and
    // source y down, so this corner gets the source's lowest row: a source at y 20 with height 10
    // gives it 30.
    const Point corner = toWorld.apply(box.origin());
    const Point across{toWorld.a * box.width, toWorld.b * box.width};
    const Point up{toWorld.c * box.height, toWorld.d * box.height};
    const float lowest = source.y + source.height;
    addQuad({corner, corner + across, corner + across + up, corner + up}, texture,
            {Point{source.x, lowest}, {source.right(), lowest}, {source.right(), source.y}, source.origin()}, tint,
            blend);
}

void DrawList::addQuad(const std::array<Point, 4>& world, Texture* texture, const std::array<Point, 4>& source,
                       Color tint, Blend blend) {
    // A transparent quad can be dropped only for `Normal`, since `Replace` and `InsideMask`
    // overwrite the target even then.
    if ((tint.a == 0 && blend == Blend::Normal) || isOutOfSight(world)) return;
    const Size pixels = texture ? texture->getContentSize() : Size{1, 1};
    if (pixels.isEmpty()) return;

    // This must come before the vertices are added, because a new batch takes its `firstQuad` from
    // their count so far.
    ++batchFor(texture, blend).quadCount;
    const auto color = premultiplied(tint);
    std::array<Vertex, 4> quad;
    // The renderer refuses a whole draw call for one coordinate outside the texture.
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i] = {world[i].x, m_frame.height - world[i].y, color, std::clamp(source[i].x / pixels.width, 0.0f, 1.0f),
                   std::clamp(source[i].y / pixels.height, 0.0f, 1.0f)};
    }
    m_vertices.insert(m_vertices.end(), quad.begin(), quad.end());
}

void DrawList::pushClip(const Rect& world) {
    // Each entry already includes the ones around it, so the last alone decides what shows.
    m_clips.push_back(m_clips.back().intersection(world));
}

void DrawList::popClip() {
    if (m_clips.size() > 1) m_clips.pop_back();
}

// Equal batches have equal quad counts, so both vertex arrays are equally long when `memcmp` reads
// them. The density and the prepared textures are not compared.
bool DrawList::operator==(const DrawList& other) const {
    return m_frame == other.m_frame && m_batches == other.m_batches
           && (m_vertices.empty()
               || std::memcmp(m_vertices.data(), other.m_vertices.data(), m_vertices.size() * sizeof(Vertex)) == 0);
}

bool DrawList::isOutOfSight(const std::array<Point, 4>& world) const {
    const Rect& clip = m_clips.back();
    const auto [left, right] = std::minmax({world[0].x, world[1].x, world[2].x, world[3].x});
    const auto [bottom, top] = std::minmax({world[0].y, world[1].y, world[2].y, world[3].y});
    // Written so that a coordinate that is not a number is out of sight too.
    return !(std::max(left, clip.x) < std::min(right, clip.right())
             && std::max(bottom, clip.y) < std::min(top, clip.top()));
}

DrawList::Batch& DrawList::batchFor(Texture* texture, Blend blend) {
    if (!m_batches.empty()) {
        Batch& last = m_batches.back();
        // Only the last batch may grow, since joining an earlier one would change the drawing
        // order.
        if (last.texture == texture && last.blend == blend && last.clip == m_clips.back()) return last;
    }
    return m_batches.emplace_back(Batch{texture, blend, m_clips.back(), static_cast<int>(m_vertices.size() / 4), 0});
}
