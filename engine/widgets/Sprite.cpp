/*
 * Draws one textured quad. setTexture and setSpriteFrame are the two ways to choose the picture,
 * and the factories go through them. Each sets the texture, frame, source rectangle and m_share
 * together, because draw combines these as they stand.
 */
#include "engine/widgets/Sprite.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

Sprite* Sprite::create(const std::string& fileName) {
    return createWithTexture(TextureCache::shared().addImage(fileName));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    auto* sprite = makeTemporary<Sprite>();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = makeTemporary<Sprite>();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrame(SpriteFrameCache::shared().require(frameName));
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

void Sprite::setTexture(Texture* texture) {
    m_texture = texture;
    m_frame = nullptr;
    m_share = {0, 0, 1, 1};
    m_rect = {{}, texture ? texture->getContentSize() : Size{}};
    // A size of exactly zero marks a sprite that has none yet, so a later change of texture leaves
    // the layout alone.
    if (getContentSize() == Size{}) setContentSize(m_rect.size());
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    m_texture = frame->getTexture();
    m_frame = frame;
    m_rect = frame->getRect();
    const Size full = frame->getOriginalSize();
    // A 60x40 cut at offset (10, 20) in a 100x80 original gives {0.1, 0.25, 0.6, 0.5}. Stretched
    // to 200x160, draw puts it in the box {20, 40, 120, 80}.
    m_share = {frame->getOffset().x / full.width, frame->getOffset().y / full.height, m_rect.width / full.width,
               m_rect.height / full.height};
    setContentSize(full);
}

const std::string& Sprite::getImageName() const {
    static const std::string none;
    if (m_frame) return m_frame->getName();
    return m_texture ? m_texture->getName() : none;
}

void Sprite::draw(DrawList& list, const Transform& toWorld) {
    if (!m_texture) return;
    const Size size = getContentSize();
    Rect box{m_share.x * size.width, m_share.y * size.height, m_share.width * size.width, m_share.height * size.height};
    // Mirrors within the whole content box, so trimmed margins swap sides too: that box gets x 180
    // and width -120, spanning 60 to 180.
    if (m_flipX) box = {size.width - box.x, box.y, -box.width, box.height};
    if (m_flipY) box = {box.x, size.height - box.y, box.width, -box.height};
    list.addQuad(toWorld, box, m_texture, m_rect, getTint(), m_blend);
}
