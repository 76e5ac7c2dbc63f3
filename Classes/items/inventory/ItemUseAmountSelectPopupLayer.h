#pragma once

#include "shell/ValdrunePopupLayer.h"

/// Asks how many books of leadership to use, and hands the answer to the inventory's pane.
class ItemUseAmountSelectPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 8400000;

    static ItemUseAmountSelectPopupLayer* create() { return makeTemporary<ItemUseAmountSelectPopupLayer>(); }
    ItemUseAmountSelectPopupLayer();

    void initAsSubLayer() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;

private:
    void useAllTouchCallback();
    void answer(int tag);
};
