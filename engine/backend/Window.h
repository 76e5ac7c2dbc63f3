/// A window and its renderer. The frame keeps its size; a window of another shape shows it scaled, with black bars.
/// Each frame is drawn only where it differs from the one before, over the picture that that one left.
#pragma once

#include "engine/render/DrawList.h"

#include <memory>
#include <string>

class FramePainter;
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
    void drawFrame(const DrawList& list);
    void uploadTextures(const DrawList& list);
    void upload(Texture& texture);
    SDL_Texture* uploadPixels(const Bitmap& bitmap);
    SDL_Texture* replay(const DrawList& recording);

    SDL_Window* m_window;
    std::shared_ptr<SDL_Renderer> m_renderer; ///< textures may outlive it, so their uploads watch it
    Size m_frame;
    bool m_presented = false;
    std::unique_ptr<FramePainter> m_painter;
};
