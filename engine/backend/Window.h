/// A window and its renderer. The frame keeps its size; a window of another shape shows it scaled, with black bars.
/// Each frame is drawn only where it differs from the one before, over the picture that that one left.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

class Window {
public:
    /// Null, with a log line, when there is no display.
    static std::unique_ptr<Window> open(const std::string& title, Size frame);
    /// A window that needs no display, with `pixels` to show the frame in. A process opens only one of the two kinds.
    static std::unique_ptr<Window> openOffscreen(Size frame, Size pixels);

    /// Takes over both.
    Window(SDL_Window* window, SDL_Renderer* renderer, Size frame);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    float getPixelsPerPoint() const;
    /// Where a place in the frame (y up) lies in the window's own coordinates.
    Point toWindow(Point world) const;

    /// Puts `list` on the screen, unless it is there already. Returns whether anything was drawn.
    bool show(const DrawList& list);
    /// Makes the next `show` draw all of the frame, for when the window's content was lost.
    void invalidate();
    /// What the window would show for `list`, without the bars.
    Bitmap capture(const DrawList& list);

    /// For measuring against the bare platform.
    SDL_Renderer* getRenderer() const { return m_renderer.get(); }

private:
    struct Upload;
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
    static constexpr std::size_t kMaxStillParts = 64;

    void drawFrame(const DrawList& list);
    void drawWhole(const DrawList& list);
    bool keepsBackBuffer();
    bool prepareCanvas();
    bool costsLessWhole(const DrawList& list, const std::vector<FrameDamage::Area>& damage) const;
    double costOf(const DrawList& list, const FrameDamage::Area& area) const;
    void drawArea(const DrawList& list, const FrameDamage::Area& area, bool onBlack);
    void drawParts(const DrawList& list, const std::vector<FrameDamage::Area>& damage);
    bool prepareStill();
    int findStill(const DrawList& list, const FrameDamage::Area& area);
    int standsStill(const DrawList& list, StillPart& part);
    void drawStillParts(const DrawList& list);
    void drawOverStill(const DrawList& list, const FrameDamage::Area& area, const StillPart& part);
    void proposeStill(const DrawList& list, const FrameDamage::Area& area);
    void listReaching(const DrawList& list, const FrameDamage::Area& region, int cover);
    void findOpaqueBatches(const DrawList& list);
    void findBounds(const DrawList& list);
    int findCover(const DrawList& list, const FrameDamage::Area& area) const;
    void drawBatches(const DrawList& list, const FrameDamage::Area* area = nullptr, int firstQuad = 0,
                     const std::vector<bool>* opaque = nullptr, int endQuad = std::numeric_limits<int>::max());
    void uploadTextures(const DrawList& list);
    void upload(Texture& texture);
    Upload* findUpload(const Texture& texture) const;
    SDL_Texture* uploadPixels(const Bitmap& bitmap);
    SDL_Texture* replay(const DrawList& recording);
    const int* indicesFor(int quadCount);

    SDL_Window* m_window;
    std::shared_ptr<SDL_Renderer> m_renderer; ///< textures may outlive it, so their uploads watch it
    Size m_frame;
    DrawList m_shown;
    std::vector<int> m_indices;

    std::optional<bool> m_keepsBackBuffer; ///< known once the first frame is drawn
    /// Where the back buffer does not keep the last picture, the canvas does; null until needed.
    SDL_Texture* m_canvas = nullptr;
    bool m_holdsShown = false; ///< the back buffer or the canvas holds the picture of `m_shown`
    bool m_canvasFailed = false;
    bool m_presented = false;
    FrameDamage m_damage;
    std::vector<bool> m_opaque;              ///< for each batch of the frame being drawn: it hides what lies under it
    std::vector<FrameDamage::Area> m_bounds; ///< for each quad of the frame being drawn: what it can change
    std::vector<FrameDamage::Area> m_batchBounds; ///< for each batch: around its quads' bounds
    std::vector<int> m_selected;
    /// At the window's density; null until needed, or where the frame does not fall on whole pixels.
    SDL_Texture* m_still = nullptr;
    std::vector<StillPart> m_stillParts; ///< apart from each other
    std::vector<int> m_reaching;         ///< the quads that reach into a region, from the one that hides it
    std::vector<int> m_partOf;           ///< for each damaged area of the frame being drawn, its still part or -1
    std::vector<FrameDamage::Area> m_proposals; ///< to note as still parts once the frame is drawn
    int m_frameNumber = 0;
};
