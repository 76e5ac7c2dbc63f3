/// Draws each frame into a renderer over the picture that the one before left, only where the two differ: the
/// damaged areas, each from the quad that hides it, or from the still layers kept under it.
#pragma once

#include "engine/backend/StillLayers.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"

#include <limits>
#include <memory>
#include <optional>
#include <vector>

struct DeviceTexture;
struct SDL_Renderer;
struct SDL_Texture;

class FramePainter {
public:
    /// The renderer outlives the painter; its textures are uploaded before a frame is drawn.
    FramePainter(const std::shared_ptr<SDL_Renderer>& renderer, Size frame);
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;
    ~FramePainter();

    /// Leaves the picture of `list` in the back buffer.
    void draw(const DrawList& list);
    /// The list whose picture the last `draw` left.
    const DrawList& getShown() const { return m_shown; }
    /// Makes the next `draw` draw all of the frame.
    void forget();

    /// Draws the quads from `firstQuad` on that may reach into `area` (everywhere if null; else `list` is the frame
    /// being drawn, whose bounds are found), without blending those of the batches that `opaque` marks.
    void drawBatches(const DrawList& list, const FrameDamage::Area* area = nullptr, int firstQuad = 0,
                     const std::vector<bool>* opaque = nullptr, int endQuad = std::numeric_limits<int>::max());

    // What the still layers ask of the frame being drawn.
    SDL_Renderer* getRenderer() const { return m_renderer.get(); }
    float getPixelsPerPoint() const;
    Size getFrame() const { return m_frame; }
    const DeviceTexture* findUpload(const Texture& texture) const;
    /// For each batch: it hides what lies under it.
    const std::vector<bool>& getOpaque() const { return m_opaque; }
    /// For each quad: what it can change.
    const std::vector<FrameDamage::Area>& getBounds() const { return m_bounds; }
    /// For each batch: around its quads' bounds.
    const std::vector<FrameDamage::Area>& getBatchBounds() const { return m_batchBounds; }
    /// For each quad, whether it made damage.
    const std::vector<bool>& getChanged() const { return m_damage.getChanged(); }
    int findCover(const DrawList& list, const FrameDamage::Area& area) const;
    void drawArea(const DrawList& list, const FrameDamage::Area& area, bool onBlack);

private:
    void drawWhole(const DrawList& list);
    bool keepsBackBuffer();
    bool prepareCanvas();
    bool costsLessWhole(const DrawList& list, const std::vector<FrameDamage::Area>& damage) const;
    double costOf(const DrawList& list, const FrameDamage::Area& area) const;
    void findOpaqueBatches(const DrawList& list);
    void findBounds(const DrawList& list);
    const int* indicesFor(int quadCount);

    const std::shared_ptr<SDL_Renderer>& m_renderer;
    Size m_frame;
    DrawList m_shown;
    std::vector<int> m_indices;

    std::optional<bool> m_keepsBackBuffer; ///< known once the first frame is drawn
    /// Where the back buffer does not keep the last picture, the canvas does; null until needed.
    SDL_Texture* m_canvas = nullptr;
    bool m_holdsShown = false; ///< the back buffer or the canvas holds the picture of `m_shown`
    bool m_canvasFailed = false;
    FrameDamage m_damage;
    std::vector<bool> m_opaque;
    std::vector<FrameDamage::Area> m_bounds;
    std::vector<FrameDamage::Area> m_batchBounds;
    std::vector<int> m_selected;
    StillLayers m_still{*this};
};
