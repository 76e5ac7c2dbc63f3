#pragma once
/// Text entry in the game's font, laid out in fractions of a parent: one line, or a wrapping text.

#include "engine/widgets/EditBox.h"
#include "yk/ui/YkNode.h"

#include <string>

class YkLabelTTF;
class YkScrollView;

class YkEditBox : public EditBox {
public:
    static YkEditBox* create(const Rect& rect, int touchPriority, Node* parent, const std::string& backgroundImage,
                             const Rect& capInsets, bool add = true);
    using EditBox::EditBox;

    int getPriority() const { return getTouchPriority(); }
    void setPriority(int priority) { setTouchPriority(priority); }
};

/// Shows its text wrapped and scrollable. A tap brings up a one-line box along its bottom edge to edit it in.
class YkEditBoxMultiLine : public YkNode, private EditBoxDelegate {
public:
    /// `lineHeight` is a fraction of the node's own height. It is always added to `parent`.
    static YkEditBoxMultiLine* create(const Rect& rect, float lineHeight, int touchPriority, Node* parent,
                                      const std::string& backgroundImage, const Rect& capInsets);

    /// Scrolls to the first line. The maximum length limits typing only, not this.
    void setString(const std::string& text);
    const std::string& getString() const;

    void setFontColor(const Color& color);
    void setMaxLength(int length) { m_editBox->setMaxLength(length); }
    void setInputMode(InputMode mode) { m_editBox->setInputMode(mode); }

    bool claimsTouchAt(const Point& location) const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void build(float lineHeight, const std::string& backgroundImage, const Rect& capInsets);
    void editBoxEditingDidEnd(EditBox* box) override;

    Ref<YkLabelTTF> m_label;
    Ref<YkEditBox> m_editBox;
    Ref<YkScrollView> m_scrollView;
    bool m_touchMoved = false;
};
