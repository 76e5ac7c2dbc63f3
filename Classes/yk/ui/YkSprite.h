/// A picture stretched over a rectangle in fractions of its parent, whose x and y name the centre.
#pragma once

#include "engine/widgets/Sprite.h"

#include <string>

/// A missing image or frame is logged and gives a sprite that shows nothing.
class YkSprite : public Sprite {
public:
    /// Loads nothing: the image must have been declared to the resource registry.
    static YkSprite* create(const std::string& fileName, const Rect& rect, Node* parent, bool add = true);
    static YkSprite* createWithTexture(Texture* texture, const Rect& rect, Node* parent, bool add = true);
    static YkSprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& rect, Node* parent, bool add = true);
    static YkSprite* createWithSpriteFrameName(const std::string& frameName, const Rect& rect, Node* parent,
                                               bool add = true);

private:
    YkSprite* placeIn(Node* parent, const Rect& rect, bool add);
};
