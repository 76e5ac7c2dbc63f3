#pragma once
/// What the research trees and the hero's skill tree are shown with.

#include "shell/Ui.h"

#include <vector>

class TreeBox;
class TreeElement;

/// Boxes joined by lines. It scrolls sideways if the last box lies beyond its right edge.
class TreeView : public YkNode {
public:
    /// The scroll view passes nothing on, so this does.
    void updateByData() override;

protected:
    /// Replaces what is shown, and starts at its left end. A box takes the shape of `boxShape`.
    void setTree(const std::vector<Ref<TreeElement>>& elements, const std::string& boxShape);
    /// Adds the widget of one research or skill to `tree`. Null leaves the place empty.
    virtual Node* addBox(const TreeBox& box, const Rect& bounds, YkNode* tree) = 0;

private:
    YkNode* m_tree = nullptr;
};

/// The picture of a research or a skill with its level, or a dark mask while it is out of reach.
class TreeBoxSprite : public YkNode {
protected:
    /// Without a callback it is a plain picture, and never masked.
    void build(const std::string& image, MenuCallback onTap);
    void showLevel(int level, int levelMax, bool isUnlocked);

private:
    bool m_isTouchable = false;
    Node* m_mask = nullptr;
    Node* m_lockedMask = nullptr;
    YkLabelTTF* m_level = nullptr;
};
