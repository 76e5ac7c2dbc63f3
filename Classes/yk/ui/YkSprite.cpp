/*
 * Makes sprites stretched to a rectangle given in fractions of a parent. The factories differ only
 * in where the picture comes from: each ends in placeIn, which adds the sprite to the parent if
 * asked and then sets its position and scale.
 */
#include "yk/ui/YkSprite.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "yk/util/Layout.h"

YkSprite* YkSprite::create(const std::string& fileName, const Rect& rect, Node* parent, bool add) {
    return createWithTexture(TextureCache::shared().require(fileName), rect, parent, add);
}

YkSprite* YkSprite::createWithTexture(Texture* texture, const Rect& rect, Node* parent, bool add) {
    auto* sprite = makeTemporary<YkSprite>();
    sprite->setTexture(texture);
    return sprite->placeIn(parent, rect, add);
}

YkSprite* YkSprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& rect, Node* parent, bool add) {
    auto* sprite = makeTemporary<YkSprite>();
    sprite->setSpriteFrame(frame);
    return sprite->placeIn(parent, rect, add);
}

YkSprite* YkSprite::createWithSpriteFrameName(const std::string& frameName, const Rect& rect, Node* parent, bool add) {
    SpriteFrame* frame = SpriteFrameCache::shared().find(frameName);
    if (!frame) logFailedAssertion(strFormat("Invalid spriteFrameName: %s", frameName.c_str()));
    return createWithSpriteFrame(frame, rect, parent, add);
}

YkSprite* YkSprite::placeIn(Node* parent, const Rect& rect, bool add) {
    // Without a picture it still takes up its rectangle, so that what is laid out around it stays in place.
    if (!getTexture()) setContentSize({1, 1});
    if (add) parent->addChild(this);
    // The scale is the rectangle divided by the content size, so a size must be set before this.
    // With a size of {1, 1}, a rectangle 200 points wide gives a scale of 200.
    Utils::setBounds(rect, this, parent);
    return this;
}
