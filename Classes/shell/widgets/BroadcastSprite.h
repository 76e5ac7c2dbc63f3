#pragma once

#include "yk/ui/YkNode.h"

#include <string>

/// A server-wide announcement on a winged banner. A new one replaces the one on display.
class BroadcastSprite final : public YkNode {
public:
    static constexpr int kTag = 110000;

    static void show(const std::string& text);

    void addText(const std::string& text);

private:
    void showEnd() { removeAllChildren(); }
};
