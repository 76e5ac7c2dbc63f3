/*
 * Stacks a masked portrait, an optional tap area, a red overlay and two frames once, in init;
 * after that, updateByData only switches between the frames. The hero is fixed at construction, so
 * another face needs a new sprite.
 */
#include "shell/widgets/HeroFaceSprite.h"

#include "data/hero/Hero.h"
#include "engine/scene/Actions.h"
#include "shell/Ui.h"

HeroFaceSprite* HeroFaceSprite::create(Hero* hero, const Rect& bounds, int touchPriority, Node* parent,
                                       MenuCallback onTap) {
    return ui::add<HeroFaceSprite>({parent, touchPriority}, bounds, hero, std::move(onTap));
}

HeroFaceSprite::HeroFaceSprite(Hero* hero, MenuCallback onTap) : m_hero(hero), m_onTap(std::move(onTap)) {}

bool HeroFaceSprite::init() {
    if (m_hero) Utils::createFramedRTFromSprite("frame_mask.png", m_hero->getFaceFileName(), ui::kFull, this);
    if (m_onTap) m_menu = ui::menuOf(ui::imageButton(this, "bg_empty.png", ui::kFull, m_onTap));
    m_redMask = ui::image(this, "frame_mask_red.png");
    m_redMask->setVisible(false);
    m_frame = ui::image(this, "frame_face.png");
    m_prisonerFrame = ui::image(this, "frame_face_prisoner.png");
    updateByData();
    return true;
}

void HeroFaceSprite::updateByData() {
    YkNode::updateByData();
    const bool isCaptured = m_hero && m_hero->getIsCaptured();
    // One of the two frames shows at a time; without a hero it is the ordinary one.
    m_frame->setVisible(!isCaptured);
    m_prisonerFrame->setVisible(isCaptured);
}

void HeroFaceSprite::showRedMask() {
    // A flash still running would hide the mask partway through the new one.
    m_redMask->stopAllActions();
    m_redMask->setOpacity(255);
    m_redMask->runAction(act::sequence({act::show(), act::fadeOut(2), act::hide()}));
}

Hero* HeroFaceSprite::getHero() const {
    return m_hero;
}
