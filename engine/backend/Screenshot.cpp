#include "engine/backend/Screenshot.h"

#include "engine/backend/ImageFile.h"
#include "engine/backend/Window.h"
#include "engine/scene/Director.h"

namespace {

/// Kept between screenshots, so that textures are uploaded once, and past the end of the program, because the
/// graphics driver may be gone before a static would be destroyed.
Window* offscreenWindow(Size frame, float pixelsPerPoint) {
    struct Kept {
        std::unique_ptr<Window> window;
        Size frame;
        float pixelsPerPoint = 0;
    };
    static Kept& kept = *new Kept;
    if (kept.frame != frame || kept.pixelsPerPoint != pixelsPerPoint) {
        kept.window.reset();
        kept = {Window::openOffscreen(frame, frame * pixelsPerPoint), frame, pixelsPerPoint};
    }
    return kept.window.get();
}

} // namespace

Bitmap takeScreenshot(float pixelsPerPoint) {
    const Size frame = Director::shared().getWindowSize();
    Window* window = offscreenWindow(frame, pixelsPerPoint);
    if (!window) return {};
    DrawList list;
    list.reset(frame, window->getPixelsPerPoint());
    Director::shared().draw(list);
    return window->capture(list);
}

bool saveScreenshot(const std::string& path, float pixelsPerPoint) {
    const Bitmap picture = takeScreenshot(pixelsPerPoint);
    return !picture.empty() && images::savePng(picture, path);
}
