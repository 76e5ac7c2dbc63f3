#pragma once

#include "shell/Ui.h"

class FramedIcon;
class GearData;
class Item;
class ValdrunePopupLayer;

/// One gem slot of a piece of gear: the gem and its bonus, and the button that sets or removes it.
class GemSprite final : public YkNode {
public:
    /// The popup steps aside while a gem is chosen.
    static GemSprite* create(GearData* gear, int slot, const Rect& bounds, ValdrunePopupLayer* popup);
    GemSprite(GearData* gear, int slot, ValdrunePopupLayer* popup);

    bool init() override;
    void updateByData() override;

private:
    void embedTouchCallback();
    void unembedTouchCallback();

    Ref<GearData> m_gear;
    int m_slot;
    ValdrunePopupLayer* m_popup;
    FramedIcon* m_icon = nullptr;
    YkLabelTTF* m_name = nullptr;
    YkLabelTTF* m_effect = nullptr;
    Node* m_embedButton = nullptr;
    Node* m_unembedButton = nullptr;
};
