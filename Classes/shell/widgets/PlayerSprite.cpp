/*
 * Lays out the card's fixed parts in init and fills them in refresh, which setPlayer calls again
 * for each new player. The two margins worked out in init are kept because refresh places the face
 * and the name by them.
 */
#include "shell/widgets/PlayerSprite.h"

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "shell/Panels.h"
#include "shell/widgets/HeroFaceSprite.h"
#include "shell/widgets/VipMark.h"

PlayerSprite* PlayerSprite::create(Player* player, const Rect& bounds, int touchPriority, Node* parent) {
    return ui::add<PlayerSprite>({parent, touchPriority}, bounds, player);
}

PlayerSprite::PlayerSprite(Player* player) : m_player(player) {}

bool PlayerSprite::init() {
    const float face = ui::widthOf(this, "frame_face.png", 0.8f) + 0.02f;
    const float radius = ui::widthOf(this, "bg_text_9.png", 0.4f) / 2;
    const float strip = ui::widthOf(this, "bg_text_13.png", 0.32f);
    // Face, circle and strip are centred as one group. With a face of 0.25 including its gap, a
    // radius of 0.05 and a strip of 0.5, the margin is 0.1, the circle's centre 0.4 and the text's
    // left edge 0.48.
    m_leftMargin = (1 - face - radius - strip) / 2;
    const float circleX = m_leftMargin + face + radius;
    m_textLeft = circleX + radius + 0.03f;

    ui::image(this, "bg_text_13.png", ui::fromLeft(circleX, 0.7f, strip, 0.32f));
    // Added after the strip, so the circle covers the strip's left end, which starts at the
    // circle's centre.
    ui::icon(this, "bg_text_9.png", {circleX, 0.7f}, 0.4f);
    m_level = ui::number(this, 0, YkNumberToStringMode::Abbreviated, 0.2f, {circleX, 0.7f, 0, 0.4f});
    m_name = ui::label(this, "", 0.192f, {m_textLeft, 0.7f, 0, 0.32f}, {.edge = ui::Edge::Shadow});
    m_vip = VipMark::create(0.256f, this);
    m_alliance = ui::label(this, "", 0.2f, ui::fromLeft(m_textLeft, 0.3f, strip, 0.4f),
                           {.color = ui::kSand, .align = HAlign::Left});
    refresh();
    return true;
}

Player* PlayerSprite::getPlayer() const {
    return m_player;
}

void PlayerSprite::setPlayer(Player* player) {
    m_player = player;
    refresh();
}

void PlayerSprite::refresh() {
    setVisible(static_cast<bool>(m_player));
    // Without a player the old contents stay in place, hidden, until the next player overwrites
    // them.
    if (!m_player) return;

    Hero* hero = m_player->getCurrentHero();
    if (m_face) m_face->removeFromParent();
    const Rect faceBounds = ui::fromLeft(m_leftMargin, 0.5f, ui::widthOf(this, "frame_face.png", 0.76f), 0.76f);
    m_face = HeroFaceSprite::create(hero, faceBounds, getPriority(), this);
    m_level->setNum(hero ? hero->getLevel() : 0);

    m_name->setString(m_player->getNickName());
    // Aligned after the text is set, since the label's width changes with it; the VIP mark then
    // follows the finished name.
    ui::setLeft(m_name, m_textLeft * getContentSize().width);
    m_vip->show(*m_player, *m_name);
    m_alliance->setString(ui::captioned("alliance", m_player->getAllianceName()));
}
