#include "yk/ui/YkProgressTimer.h"

#include "engine/render/TextureCache.h"
#include "yk/util/Layout.h"

YkProgressTimer* YkProgressTimer::create(const std::string& imageFile, const Rect& rect, Node* parent,
                                         ProgressType type, const Point& barChangeRate, const Point& midpoint,
                                         bool add) {
    Sprite* sprite = Sprite::createWithTexture(TextureCache::shared().require(imageFile));
    return createWithSprite(sprite, rect, parent, type, barChangeRate, midpoint, add);
}

YkProgressTimer* YkProgressTimer::createWithSpriteFrameName(const std::string& frameName, const Rect& rect,
                                                            Node* parent, ProgressType type, const Point& barChangeRate,
                                                            const Point& midpoint, bool add) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frameName);
    return createWithSprite(sprite, rect, parent, type, barChangeRate, midpoint, add);
}

YkProgressTimer* YkProgressTimer::createWithSprite(Sprite* sprite, const Rect& rect, Node* parent, ProgressType type,
                                                   const Point& barChangeRate, const Point& midpoint, bool add) {
    auto* timer = makeTemporary<YkProgressTimer>();
    timer->setSprite(sprite);
    timer->setType(type);
    timer->setBarChangeRate(barChangeRate);
    timer->setMidpoint(midpoint);
    Utils::setBounds(rect, timer, parent);
    if (add) parent->addChild(timer);
    return timer;
}
