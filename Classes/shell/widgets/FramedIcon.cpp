/*
 * Both setters go through replace, which rebuilds a sprite only when its image name changes.
 */
#include "shell/widgets/FramedIcon.h"

FramedIcon* FramedIcon::create(const std::string& image, const Rect& bounds, Node* parent) {
    auto* icon = ui::addPassive<FramedIcon>(parent, bounds);
    icon->setImage(image);
    icon->setFrameImage(kPlainFrame);
    return icon;
}

FramedIcon* FramedIcon::create(const std::string& image, Point centre, float height, Node* parent) {
    return create(image, ui::shapeOf(parent, kPlainFrame, centre, height), parent);
}

void FramedIcon::replace(YkSprite*& sprite, const std::string& image, int zOrder) {
    if (sprite && sprite->getImageName() == image) return;
    if (sprite) sprite->removeFromParent();
    // An empty name leaves the pointer null, so the next call does not touch the child that was
    // removed.
    sprite = image.empty() ? nullptr : ui::image(this, image);
    if (sprite) sprite->setZOrder(zOrder);
}
