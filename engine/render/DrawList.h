/// What one frame shows: the triangles that nodes add in drawing order, grouped into as few draw calls as possible.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

#include <array>
#include <vector>

/// How a quad combines with what lies under it.
enum class Blend {
    Normal,
    Additive,
    Replace,    ///< (one, zero)
    InsideMask, ///< (destination alpha, zero): shows only where the target is already opaque
};

/// Whether a fully transparent pixel drawn so leaves what lies under it as it was.
constexpr bool keepsUnderTransparent(Blend blend) {
    return blend == Blend::Normal || blend == Blend::Additive;
}

class DrawList {
public:
    /// In points from the frame's top-left corner, with a premultiplied colour: ready for the renderer as it is.
    struct Vertex {
        float x, y;
        std::array<unsigned char, 4> color;
        float u, v;
    };

    /// A run of quads, four vertices each, that one draw call can paint.
    struct Batch {
        Ref<Texture> texture; ///< null for a plain colour
        Blend blend;
        Rect clip; ///< in world space
        int firstQuad;
        int quadCount;

        bool operator==(const Batch&) const = default;
    };

    /// Empties the list, keeping its memory. `pixelsPerPoint` is the density at which the frame will be shown.
    void reset(Size frame, float pixelsPerPoint = 1);

    /// Fills `box`, given in the space that `toWorld` maps from, with a colour; `color.a` is the opacity.
    void addRect(const Transform& toWorld, const Rect& box, Color color);
    /// Stretches `source` (in the texture's pixels, y down) over `box`. A negative width or height of `box` mirrors.
    void addQuad(const Transform& toWorld, const Rect& box, Texture* texture, const Rect& source, Color tint,
                 Blend blend = Blend::Normal);
    /// Any four corners in order around the quad (two may coincide), each with its place in the texture's pixels.
    void addQuad(const std::array<Point, 4>& world, Texture* texture, const std::array<Point, 4>& source, Color tint,
                 Blend blend = Blend::Normal);

    /// Has the renderer make its copy of the texture with this frame, though nothing shows it yet, so that the frame
    /// that first shows it does not pay for it. It does not change the picture.
    void prepare(Texture* texture) { m_prepared.emplace_back(texture); }

    /// Until the matching `popClip`, only what lies inside `world` and every enclosing clip shows.
    void pushClip(const Rect& world);
    void popClip();

    Size getFrameSize() const { return m_frame; }
    float getPixelsPerPoint() const { return m_pixelsPerPoint; }
    const std::vector<Vertex>& getVertices() const { return m_vertices; }
    const std::vector<Batch>& getBatches() const { return m_batches; }
    const std::vector<Ref<Texture>>& getPrepared() const { return m_prepared; }

    /// Equal lists paint equal pictures, because a texture's content never changes.
    bool operator==(const DrawList& other) const;

private:
    bool isOutOfSight(const std::array<Point, 4>& world) const;
    Batch& batchFor(Texture* texture, Blend blend);

    Size m_frame;
    float m_pixelsPerPoint = 1;
    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
    std::vector<Ref<Texture>> m_prepared;
    std::vector<Rect> m_clips{Rect{}}; ///< the frame, then each pushed clip intersected with the one before
};
