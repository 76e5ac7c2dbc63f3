#pragma once

#include "data/campaign/LevelSlot.h"
#include "yk/ui/YkNode.h"

#include <optional>
#include <string>

class LevelFloorSprite;
struct Play;

/// What a slot of the board shows. It is as large as its cell, and is handed that cell's touches.
class LevelFloorSlotTouchable : public YkNode {
public:
    LevelFloorSlotTouchable(LevelFloorSprite& board, LevelSlot* slot) : m_board(board), m_slot(slot) {}

    virtual void touchCallback(Play& play) = 0;
    /// Explains what it is.
    virtual void longTouchCallback() = 0;
    /// Explains it unasked, if the account has not met its like before.
    void introduce();
    /// Fades out and removes itself. False from what stays.
    virtual bool leaveBoard();

    int getRow() const { return m_slot->getRow(); }
    int getColumn() const { return m_slot->getColumn(); }
    Point getWorldCentre() const;

protected:
    /// The tip group under which an account remembers the introduction; none for what gets none.
    virtual std::optional<int> getTipGroupId() const { return std::nullopt; }

    /// Marks the tip group as shown, and says whether it was new to the account.
    static bool takeFirstTime(int tipGroupId);
    static void explain(const std::string& image, const std::string& text);
    /// A picture drawn to the same scale as the tiles.
    Node* addAtTileScale(const std::string& image, Point centre = {0.5f, 0.5f});

    LevelFloorSprite& m_board;
    const Ref<LevelSlot> m_slot;
};
