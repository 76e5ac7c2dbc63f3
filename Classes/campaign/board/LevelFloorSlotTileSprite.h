#pragma once

#include "campaign/board/LevelFloorSlotTouchable.h"

/// The cover of a slot: dark while it is out of reach, and crossed out while an enemy guards it.
class LevelFloorSlotTileSprite final : public LevelFloorSlotTouchable {
public:
    using LevelFloorSlotTouchable::LevelFloorSlotTouchable;

    bool init() override;
    void touchCallback(Play& play) override;
    void longTouchCallback() override;
    /// Breaks.
    bool leaveBoard() override;

    void refreshBlock();
    void refreshPoison();

private:
    void showBlocked(bool isBlocked);
    void showGuarded(bool isGuarded);
    void loopPoisonSprite();
    void removePoisonSprite();

    Node* m_cover = nullptr;
    Node* m_cross = nullptr;
    Node* m_poison = nullptr;
    bool m_isBlocked = false;
    bool m_isGuarded = false;
};
