#include "yk/ui/YkScrollBarSprite.h"

#include "engine/core/Log.h"
#include "yk/ui/YkScale9Sprite.h"
#include "yk/util/Layout.h"

#include <algorithm>
#include <optional>

namespace {

constexpr Rect kThumbCapInsets{3, 3, 7, 185};

} // namespace

YkScrollBarSprite* YkScrollBarSprite::create(const std::string& imageName, const Rect& rect, float visibleLength,
                                             float totalLength, Node* parent, bool horizontal) {
    auto* bar = makeTemporary<YkScrollBarSprite>();
    Utils::setFrame(rect, bar, parent);
    bar->init(imageName, visibleLength, totalLength, horizontal);
    parent->addChild(bar);
    return bar;
}

bool YkScrollBarSprite::init(const std::string& imageName, float visibleLength, float totalLength, bool horizontal) {
    m_imageName = imageName;
    m_horizontal = horizontal;
    refresh(visibleLength, totalLength);
    return YkNode::init();
}

void YkScrollBarSprite::refresh(float visibleLength, float totalLength) {
    setVisible(visibleLength < totalLength);
    if (!isVisible()) return;

    std::optional<float> offset;
    if (m_thumb) {
        offset = along(m_thumb->getBoundingBox().x, m_thumb->getBoundingBox().y);
        m_thumb->removeFromParent();
    }
    const float ratio = visibleLength / totalLength;
    const Rect rect = m_horizontal ? Rect{ratio / 2, 0.5f, ratio, 1} : Rect{0.5f, 1 - ratio / 2, 1, ratio};
    m_thumb = YkScale9Sprite::create(m_imageName, rect, kThumbCapInsets, this);
    m_travel = along(getContentSize().width, getContentSize().height) - thumbLength();
    if (offset) scroll(Point{*offset, *offset} / m_travel);
}

void YkScrollBarSprite::scroll(const Point& position) {
    if (!m_thumb) return logLine("the scroll bar has no thumb to move");
    const float asked = along(position.x, position.y);
    const float fraction = asked > 0 ? std::min(asked, 1.0f) : 0; // also for the 0 / 0 of content that cannot move
    const float centre = fraction * m_travel + thumbLength() / 2;
    if (m_horizontal)
        m_thumb->setPositionX(centre);
    else
        m_thumb->setPositionY(centre);
}

float YkScrollBarSprite::thumbLength() const {
    return along(m_thumb->getBoundingBox().width, m_thumb->getBoundingBox().height);
}
