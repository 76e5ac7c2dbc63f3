#include "shell/KpWebView.h"

#include "yk/JavaSide.h"

void KpWebView::showWebView(const std::string& url, float x, float y, float width, float height) {
    // The game is laid out at the frame's own size, so a point is a pixel and only the fractions are lost.
    const auto pixels = [](float points) { return static_cast<int>(points); };
    JavaSide::current().showWebView(url, pixels(x), pixels(y), pixels(width), pixels(height));
}

void KpWebView::updateURL(const std::string& url) {
    JavaSide::current().updateWebViewUrl(url);
}

void KpWebView::removeWebView() {
    JavaSide::current().removeWebView();
}
