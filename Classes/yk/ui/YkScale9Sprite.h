/// A panel resized, never scaled, to a rectangle in fractions of its parent: its corners keep their pixel size.
#pragma once

#include "engine/widgets/Scale9Sprite.h"

#include <string>

class YkScale9Sprite : public Scale9Sprite {
public:
    static YkScale9Sprite* create(const std::string& fileName, const Rect& rect, const Rect& capInsets, Node* parent,
                                  bool add = true);
    static YkScale9Sprite* createWithSpriteFrameName(const std::string& frameName, const Rect& rect,
                                                     const Rect& capInsets, Node* parent, bool add = true);
};
