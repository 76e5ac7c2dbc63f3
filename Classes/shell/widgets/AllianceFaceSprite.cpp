/*
 * Shows an alliance's emblem in a frame: init() makes the icon without a picture, and each refresh
 * sets the image anew from the portrait id, so a changed emblem appears. Without an alliance the
 * picture stays empty.
 */
#include "shell/widgets/AllianceFaceSprite.h"

#include "data/social/Alliance.h"
#include "engine/core/Text.h"
#include "shell/widgets/FramedIcon.h"

AllianceFaceSprite* AllianceFaceSprite::create(Alliance* alliance, const Rect& bounds, int touchPriority,
                                               Node* parent) {
    return ui::add<AllianceFaceSprite>({parent, touchPriority}, bounds, alliance);
}

AllianceFaceSprite::AllianceFaceSprite(Alliance* alliance) : m_alliance(alliance) {}

bool AllianceFaceSprite::init() {
    m_emblem = FramedIcon::create("", ui::kFull, this);
    updateByData();
    return true;
}

void AllianceFaceSprite::updateByData() {
    if (m_alliance) m_emblem->setImage(strFormat("face_alliance_%d.png", m_alliance->getPortraitId()));
}
