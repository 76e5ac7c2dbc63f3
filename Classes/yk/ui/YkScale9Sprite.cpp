#include "yk/ui/YkScale9Sprite.h"

#include "engine/render/SpriteFrameCache.h"
#include "yk/util/Layout.h"

namespace {

YkScale9Sprite* createBlank(const Rect& rect, Node* parent, bool add) {
    auto* sprite = makeTemporary<YkScale9Sprite>();
    Utils::setFrame(rect, sprite, parent);
    if (add) parent->addChild(sprite);
    return sprite;
}

} // namespace

YkScale9Sprite* YkScale9Sprite::create(const std::string& fileName, const Rect& rect, const Rect& capInsets,
                                       Node* parent, bool add) {
    YkScale9Sprite* sprite = createBlank(rect, parent, add);
    sprite->setImage(fileName, capInsets);
    return sprite;
}

YkScale9Sprite* YkScale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& rect,
                                                          const Rect& capInsets, Node* parent, bool add) {
    YkScale9Sprite* sprite = createBlank(rect, parent, add);
    sprite->setSpriteFrame(SpriteFrameCache::shared().require(frameName), capInsets);
    return sprite;
}
