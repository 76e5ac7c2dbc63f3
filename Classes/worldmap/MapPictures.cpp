/*
 * Puts sprite sheet frames into sprites and lays invisible buttons over nodes.
 */
#include "worldmap/MapPictures.h"

#include "engine/render/SpriteFrameCache.h"

void showFrame(Sprite* sprite, const std::string& frame, const Rect& bounds) {
    SpriteFrame* found = SpriteFrameCache::shared().find(frame);
    // Set both ways, so a sprite hidden for a missing frame shows again once a later call finds
    // one.
    sprite->setVisible(found != nullptr);
    if (!found) return;
    sprite->setSpriteFrame(found);
    Utils::setBounds(bounds, sprite);
}

MenuItem* addTouchArea(YkNode* parent, MenuCallback onTap) {
    MenuItem* area = ui::imageButton(parent, "bg_empty.png", ui::kFull, std::move(onTap));
    area->setOpacity(0); // a screen full of clear pictures would still be blended
    return area;
}
