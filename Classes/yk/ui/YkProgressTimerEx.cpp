#include "yk/ui/YkProgressTimerEx.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "yk/util/Layout.h"

#include <algorithm>

YkProgressTimerEx* YkProgressTimerEx::create(const std::string& imageFile, const Rect& rect, Node* parent,
                                             bool keepEnds, bool add) {
    YkProgressTimerEx* bar = createBlank(imageFile, rect, parent, keepEnds, add);
    bar->m_texture = TextureCache::shared().require(imageFile);
    if (bar->m_texture) bar->m_source = {{}, bar->m_texture->getContentSize()};
    return bar;
}

YkProgressTimerEx* YkProgressTimerEx::createWithFrameName(const std::string& frameName, const Rect& rect, Node* parent,
                                                          bool keepEnds, bool add) {
    YkProgressTimerEx* bar = createBlank(frameName, rect, parent, keepEnds, add);
    bar->m_fromFrame = true;
    if (const SpriteFrame* frame = SpriteFrameCache::shared().require(frameName)) {
        bar->m_texture = frame->getTexture();
        bar->m_source = frame->getRect();
    }
    return bar;
}

YkProgressTimerEx* YkProgressTimerEx::createBlank(const std::string& imageName, const Rect& rect, Node* parent,
                                                  bool keepEnds, bool add) {
    auto* bar = makeTemporary<YkProgressTimerEx>();
    Utils::setFrame(rect, bar, parent);
    bar->m_imageName = imageName;
    bar->m_keepEnds = keepEnds;
    if (add) parent->addChild(bar);
    return bar;
}

void YkProgressTimerEx::setPercentage(float percentage) {
    m_percentage = std::min(percentage, 100.0f);
}

void YkProgressTimerEx::draw(DrawList& list, const Transform& toWorld) {
    if (!m_texture || !(m_percentage > 0) || getContentSize().isEmpty()) return;
    if (m_keepEnds)
        drawRightwards(list, toWorld);
    else
        drawUpwards(list, toWorld);
}

/// A bar shorter than the image shows only its two ends; a longer one stretches the image's centre between them.
void YkProgressTimerEx::drawRightwards(DrawList& list, const Transform& toWorld) const {
    const float height = getContentSize().height;
    const float length = getContentSize().width * m_percentage / 100;
    const float naturalLength = height * m_source.width / m_source.height;
    const float end = std::min(length, naturalLength) / 2;
    const float sourceEnd = m_source.width * (m_fromFrame ? m_percentage / 200 : end / naturalLength);

    const auto piece = [&](float x, float width, float sourceX, float sourceWidth) {
        list.addQuad(toWorld, {x, 0, width, height}, m_texture, {sourceX, m_source.y, sourceWidth, m_source.height},
                     getTint());
    };
    piece(0, end, m_source.x, sourceEnd);
    if (length > naturalLength) piece(end, length - 2 * end, m_source.centre().x - 1, 2);
    piece(length - end, end, m_source.right() - sourceEnd, sourceEnd);
}

void YkProgressTimerEx::drawUpwards(DrawList& list, const Transform& toWorld) const {
    const float share = m_percentage / 200;
    const Size piece{getContentSize().width, getContentSize().height * share};
    const Size slice{m_source.width, m_source.height * share};
    const Point bottomSlice = m_source.origin() + Point{0, m_source.height - slice.height};
    list.addQuad(toWorld, {{}, piece}, m_texture, {m_source.origin(), slice}, getTint());
    list.addQuad(toWorld, {{0, piece.height}, piece}, m_texture, {bottomSlice, slice}, getTint());
}
