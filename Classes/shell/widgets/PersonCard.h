#pragma once

#include "shell/widgets/CardRow.h"

class HeroFaceSprite;
class Player;
class VipMark;

/// 0 without a player or a hero.
int heroLevelOf(const Player* player);

/// A row about a player: the hero's level stands before the name, and the VIP level behind it.
class PersonCard final : public CardRow {
public:
    using CardRow::CardRow;
    bool init() override;

    /// Without a player the level reads 0.
    void setPerson(const std::string& name, const Player* player);
    /// The hero's portrait in place of the picture.
    void setPortrait(const Player& player);
    /// A picture at the end of the name's plate; "" is none.
    void setMark(const std::string& image);

private:
    /// The part of the plate that is the name's, in points.
    Rect m_nameBox;
    YkLabelTTF* m_level = nullptr;
    YkLabelTTF* m_nickname = nullptr;
    VipMark* m_vip = nullptr;
    HeroFaceSprite* m_face = nullptr;
    FramedIcon* m_mark = nullptr;
};
