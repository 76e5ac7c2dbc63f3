/*
 * Adds a level plate, a name, a VIP mark and an end picture to a card row, all placed relative to
 * the row's name plate. init measures the plate and creates the parts, so it must run before the
 * setters, which only fill them.
 */
#include "shell/widgets/PersonCard.h"

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "shell/Rows.h"
#include "shell/widgets/FramedIcon.h"
#include "shell/widgets/HeroFaceSprite.h"
#include "shell/widgets/VipMark.h"

int heroLevelOf(const Player* player) {
    const Hero* hero = player ? player->getCurrentHero() : nullptr;
    return hero ? hero->getLevel() : 0;
}

bool PersonCard::init() {
    CardRow::init();
    const float badgeHeight = getLayout().badgeHeight;
    const Size size = getContentSize();
    // The bounding box is in points, so it is divided by the card's size wherever a helper takes
    // fractions.
    const Rect plate = getNameLabel()->getBoundingBox();
    const float y = plate.centre().y / size.height;
    const float badge = badgeHeight * size.height;

    m_level = rows::addLevelPlate(this, {(plate.x + badge / 4) / size.width, y}, badgeHeight);
    m_nickname = ui::label(this, "", getLayout().nicknameFont, {0, y, 0, 0.3f}, {.edge = ui::Edge::Shadow});
    m_vip = VipMark::create(0.22f, this);
    m_mark = FramedIcon::create("", {(plate.right() - badge / 2) / size.width, y}, badgeHeight, this);
    // A new FramedIcon starts with the plain frame, which this mark does without.
    m_mark->setFrameImage("");
    // With a plate 300 wide and a badge of 30, the name gets 180, from 30 to 210, and the last 90
    // stay free for what follows it.
    m_nameBox = {plate.x + badge, plate.y, plate.width - 4 * badge, plate.height};
    return true;
}

void PersonCard::setPerson(const std::string& name, const Player* player) {
    m_level->setNum(heroLevelOf(player));
    rows::setFittedText(m_nickname, name, m_nameBox.x, m_nameBox.width);
    if (player) {
        m_vip->show(*player, *m_nickname);
    } else {
        m_vip->setVisible(false);
    }
}

void PersonCard::setPortrait(const Player& player) {
    // Rows may be filled again with the same hero, and then the face is kept.
    if (m_face && m_face->getHero() == player.getCurrentHero()) return;
    if (m_face) m_face->removeFromParent();
    getPicture()->setVisible(false);
    m_face = HeroFaceSprite::create(
        player.getCurrentHero(), ui::shapeOf(this, "frame_face.png", {}, getLayout().faceHeight), getPriority(), this);
    // The face was created for its size alone; its place is the hidden picture's.
    m_face->setPosition(getPicture()->getPosition());
}

void PersonCard::setMark(const std::string& image) {
    m_mark->setImage(image);
}
