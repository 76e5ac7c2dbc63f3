/*
 * Builds a single-line edit box, and a multi-line text made of a scrolling label and such a box,
 * hidden until needed. A tap copies the label's text into the box and starts editing; the end of
 * editing hides the box and copies the text back. Between the two, `getString` still gives the
 * text from before the edit.
 */
#include "yk/ui/YkEditBox.h"

#include "engine/widgets/Scale9Sprite.h"
#include "yk/Yk.h"
#include "yk/ui/YkLabelTTF.h"
#include "yk/ui/YkScrollView.h"
#include "yk/util/Layout.h"

YkEditBox* YkEditBox::create(const Rect& rect, int touchPriority, Node* parent, const std::string& backgroundImage,
                             const Rect& capInsets, bool add) {
    const Rect box = Utils::Bounds2Rect(rect, parent);
    auto* editBox = makeTemporary<YkEditBox>(box.size(), Scale9Sprite::create(backgroundImage, capInsets));
    editBox->setPriority(touchPriority);
    editBox->setFontName(Yk::sharedYk()->getFontName());
    editBox->setPosition(box.origin());
    // Without `add` the box is already placed by the measures of `parent`, but is not yet its
    // child.
    if (add) parent->addChild(editBox);
    return editBox;
}

YkEditBoxMultiLine* YkEditBoxMultiLine::create(const Rect& rect, float lineHeight, int touchPriority, Node* parent,
                                               const std::string& backgroundImage, const Rect& capInsets) {
    auto* node = makeTemporary<YkEditBoxMultiLine>();
    Utils::setFrame(rect, node, parent);
    // The priority must be set before `build`, which hands it to the box, the scroll view and the
    // touch listener.
    node->setPriority(touchPriority);
    parent->addChild(node);
    node->build(lineHeight, backgroundImage, capInsets);
    return node;
}

void YkEditBoxMultiLine::build(float lineHeight, const std::string& backgroundImage, const Rect& capInsets) {
    m_label = YkLabelTTF::create("", lineHeight / 2, {0.5f, 0.5f, 1, 0}, this, false, HAlign::Left, VAlign::Top);

    m_editBox =
        YkEditBox::create({0.5f, lineHeight / 2, 1, lineHeight}, getPriority(), this, backgroundImage, capInsets);
    m_editBox->setZOrder(1); // over a text that reaches down to it
    m_editBox->setVisible(false);
    m_editBox->setDelegate(this);

    m_scrollView = YkScrollView::create({0.5f, 0.5f, 1, 1}, getPriority(), this, m_label);
    m_scrollView->setDirection(ScrollDirection::Vertical);

    listenForTouches(getPriority(), TouchMode::Share);
}

void YkEditBoxMultiLine::setString(const std::string& text) {
    m_label->setString(text);
    // An edit comes back through here too, so the text shows from its top after each one.
    m_scrollView->scrollToTop();
}

const std::string& YkEditBoxMultiLine::getString() const {
    return m_label->getString();
}

void YkEditBoxMultiLine::setFontColor(const Color& color) {
    // Both get the colour, so the text keeps it when the box opens.
    m_label->setColor(color);
    m_editBox->setFontColor(color);
}

bool YkEditBoxMultiLine::claimsTouchAt(const Point& location) const {
    return isVisibleInTree() && getWorldBoundingBox().contains(location);
}

bool YkEditBoxMultiLine::onTouchBegan(const Touch& touch) {
    if (!claimsTouchAt(touch.location)) return false;
    m_touchMoved = false;
    return true;
}

void YkEditBoxMultiLine::onTouchMoved(const Touch& touch) {
    // Once a touch has left its start it counts as a drag, even if it returns, so scrolling does
    // not open the box.
    if (touch.hasLeftStart()) m_touchMoved = true;
}

void YkEditBoxMultiLine::onTouchEnded(const Touch& /*touch*/) {
    // While the box is open it holds what has been typed, which the label's older text must not replace.
    if (m_touchMoved || m_editBox->isEditing()) return;
    // The box may still hold the text of an earlier edit, so it is filled afresh before it is
    // shown.
    m_editBox->setText(getString());
    m_editBox->setVisible(true);
    m_editBox->beginEditing();
}

void YkEditBoxMultiLine::editBoxEditingDidEnd(EditBox* box) {
    box->setVisible(false);
    // However the editing ended, the box's text replaces the label's; nothing here restores the
    // older one.
    setString(box->getText());
}
