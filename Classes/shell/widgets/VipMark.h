#pragma once

#include "shell/Ui.h"

class Player;

/// The VIP tag and level that follow a player's name.
class VipMark final : public YkNode {
public:
    /// Hidden until `show`. The height is a fraction of the parent.
    static VipMark* create(float height, Node* parent);

    bool init() override;

    /// Stands right behind the name, a sibling as wide as its text. It hides for a player without a VIP level.
    void show(const Player& player, const Node& name);

private:
    YkLabelAtlas* m_level = nullptr;
};
