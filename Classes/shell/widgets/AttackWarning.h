#pragma once

#include "yk/ui/YkNode.h"

/// The red edge that pulses around a scene while an enemy army marches on the player. It follows the scene's refreshes.
class AttackWarning final : public YkNode {
public:
    static AttackWarning* create(Node* scene);

    bool init() override;
    void updateByData() override;
};
