#pragma once
/// The pictures of `Ui.h`, for frames of a sprite sheet instead of image files.

#include "shell/Ui.h"

namespace ui {

/// Bounds in the frame's own shape.
inline Rect frameShape(const Node* parent, const std::string& name, Point centre, float height) {
    return {centre, Size(Utils::getRatioFrameWidth(name, height, parent), height)};
}

/// A frame stretched over the bounds.
inline YkSprite* frame(Node* parent, const std::string& name, const Rect& bounds = kFull) {
    return YkSprite::createWithSpriteFrameName(name, bounds, parent);
}

/// A frame in its own shape.
inline YkSprite* frameIcon(Node* parent, const std::string& name, Point centre, float height) {
    return frame(parent, name, frameShape(parent, name, centre, height));
}

} // namespace ui
