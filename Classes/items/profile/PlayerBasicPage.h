#pragma once

#include "shell/Ui.h"

class HeroFaceSprite;
class ProgressBar;

/// The profile's first page: portrait, nickname, level, march size, and the hero's six gear slots.
class PlayerBasicPage final : public YkNode {
public:
    /// The parent is the popup that steps aside for a slot's gear list.
    static PlayerBasicPage* create(const Rect& bounds, int touchPriority, Node* parent);

    bool init() override;
    void updateByData() override;

private:
    void addFacts(float left, float right);
    void addGearSlots();
    void renameTouchCallback();
    void reselectPortrait();

    Rect m_faceBounds;
    HeroFaceSprite* m_face = nullptr;
    YkLabelTTF* m_nickname = nullptr;
    YkLabelTTF* m_level = nullptr;
    ProgressBar* m_exp = nullptr;
    YkLabelTTF* m_troopSize = nullptr;
};
