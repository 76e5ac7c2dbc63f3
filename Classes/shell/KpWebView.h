#pragma once

#include "engine/core/Object.h"

#include <string>

/// A handle on the one web view, which the Java side draws over the game. The view goes when the handle does.
class KpWebView final : public Object {
public:
    ~KpWebView() override { removeWebView(); }

    /// The rectangle is in window points, from its lower-left corner.
    void showWebView(const std::string& url, float x, float y, float width, float height);
    void updateURL(const std::string& url);
    void removeWebView();
};
