#pragma once

#include "yk/ui/YkNode.h"

class HeroFaceSprite;
class Player;
class VipMark;
class YkLabelTTF;

/// A player's card: portrait, level, nickname, VIP level and alliance. It hides while it has no player.
class PlayerSprite final : public YkNode {
public:
    static PlayerSprite* create(Player* player, const Rect& bounds, int touchPriority, Node* parent);
    explicit PlayerSprite(Player* player);

    bool init() override;

    Player* getPlayer() const;
    void setPlayer(Player* player);
    void refresh();

private:
    Ref<Player> m_player;
    // Fractions of the card's width.
    float m_leftMargin = 0;
    float m_textLeft = 0;
    HeroFaceSprite* m_face = nullptr;
    YkLabelTTF* m_level = nullptr;
    YkLabelTTF* m_name = nullptr;
    VipMark* m_vip = nullptr;
    YkLabelTTF* m_alliance = nullptr;
};
