#pragma once

#include "shell/Ui.h"

/// The HUD's banner with the recommended quest. A tap claims it or, through the server's refusal, leads to its screen.
class MainQuestSprite final : public YkNode {
public:
    static MainQuestSprite* create(const Rect& bounds, int touchPriority, Node* parent);

    bool init() override;
    void updateByData() override;

private:
    void showText(const std::string& text);
    void showArrow(bool isShown, float left);
    void showChest(bool isShown, float left);
    void claimTouchCallback();

    float m_textLeft = 0; ///< in points
    YkLabelTTF* m_text = nullptr;
    /// Holds the arrow's resting place, so that a new text need not disturb the swing.
    Node* m_arrowRest = nullptr;
    Node* m_arrow = nullptr;
    Node* m_chest = nullptr;
    Node* m_shine = nullptr;
};
