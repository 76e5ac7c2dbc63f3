/*
 * Draws one image as nine quads in a three by three grid. setSource is where both kinds of image
 * arrive, and it settles which part of the picture stretches. Drawing cuts each axis twice, once
 * in texture pixels and once in node units, and pairs the two grids corner by corner.
 */
#include "engine/widgets/Scale9Sprite.h"

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

#include <array>
#include <cmath>

namespace {

/// The four edges of the three slices along one axis.
using Cuts = std::array<float, 4>;

// A length of 100 with ends of 20 and 30 is cut at 0, 20, 70 and 100. At 40 the ends do not fit
// and shrink by 0.8 to 16 and 24, which leaves a middle of zero width. A negative length turns the
// signs of the cuts, so the panel is mirrored with its ends still whole.
Cuts cutsFor(float length, float before, float after) {
    const float fit = before + after > std::abs(length) ? length / (before + after) : std::copysign(1.0f, length);
    return {0, before * fit, length - after * fit, length};
}

} // namespace

Scale9Sprite* Scale9Sprite::create(const std::string& fileName, const Rect& capInsets) {
    auto* sprite = makeTemporary<Scale9Sprite>();
    sprite->setImage(fileName, capInsets);
    return sprite;
}

Scale9Sprite::Scale9Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

void Scale9Sprite::setImage(const std::string& fileName, const Rect& capInsets) {
    Texture* texture = TextureCache::shared().addImage(fileName);
    setSource(fileName, texture, {{}, texture ? texture->getContentSize() : Size{}}, capInsets);
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (frame) setSource(frame->getName(), frame->getTexture(), frame->getRect(), capInsets);
}

void Scale9Sprite::setSource(const std::string& name, Texture* texture, const Rect& rect, const Rect& capInsets) {
    m_imageName = name;
    m_texture = texture;
    m_rect = rect;
    // The insets are relative to the image's own corner, not to the texture it may be a part of.
    // Insets that miss the image altogether also end up as the middle third.
    m_centre = capInsets.intersection({{}, rect.size()});
    if (m_centre.isEmpty()) m_centre = {rect.width / 3, rect.height / 3, rect.width / 3, rect.height / 3};
    // Only a node without a size takes the image's, so a later change of image keeps the size that
    // was set.
    if (getContentSize() == Size{}) setContentSize(rect.size());
}

void Scale9Sprite::draw(DrawList& list, const Transform& toWorld) {
    if (!m_texture) return;
    const Size size = getContentSize();
    const Cuts sourceX{0, m_centre.x, m_centre.right(), m_rect.width};
    const Cuts sourceY{0, m_centre.y, m_centre.y + m_centre.height, m_rect.height};
    const Cuts x = cutsFor(size.width, sourceX[1], sourceX[3] - sourceX[2]);
    const Cuts down = cutsFor(size.height, sourceY[1], sourceY[3] - sourceY[2]);

    // Neighbouring slices get the very same corners, so no seam can open between them.
    const auto world = [&](int column, int row) { return toWorld.apply(Point{x[column], size.height - down[row]}); };
    const auto source = [&](int column, int row) { return m_rect.origin() + Point{sourceX[column], sourceY[row]}; };
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            list.addQuad({world(c, r), world(c + 1, r), world(c + 1, r + 1), world(c, r + 1)}, m_texture,
                         {source(c, r), source(c + 1, r), source(c + 1, r + 1), source(c, r + 1)}, getTint());
        }
    }
}
