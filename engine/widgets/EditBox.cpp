/*
 * Shows a line of editable text and keeps it in step with the shared TextInput. A touch that ends
 * on the box opens the input and adds a child that draws nothing but watches for touches elsewhere
 * and the back key. Changes arrive through onInputChanged and the end through onInputClosed, and
 * both tell the delegate. Both also run refresh, which rebuilds the label, the caret and the
 * composition line from m_text and the input's state.
 */
#include "engine/widgets/EditBox.h"

#include "engine/core/Utf8.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Scale9Sprite.h"
#include "engine/widgets/TextLabel.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float kFontShare = 0.5f; // of the box's height
constexpr float kPadding = 10;
constexpr float kCaretWidth = 2;

/// Hides the part of a long text that has been scrolled out of the box.
class TextArea final : public Node {
public:
    // Worked out on each call, so the clipping follows the box when it moves or scales.
    std::optional<Rect> getClipRect() const override { return getWorldBoundingBox(); }
};

/// Ends the editing before a touch elsewhere reaches anyone, so that a button finds the text complete.
class Dismisser final : public Node {
public:
    explicit Dismisser(EditBox& box) : m_box(box) {
        listenForTouches(std::numeric_limits<int>::min(), TouchMode::Share);
        setBackKeyEnabled(true);
    }

    bool claimsTouchAt(const Point& /*location*/) const override { return false; }
    bool onTouchBegan(const Touch& touch) override {
        // A touch on the box itself leaves the editing open. Returning false in both cases lets
        // the touch go on to the other listeners.
        if (!m_box.claimsTouchAt(touch.location)) m_box.endEditing();
        return false;
    }
    void onBackKey() override { m_box.endEditing(); }

private:
    EditBox& m_box;
};

} // namespace

EditBox::EditBox(const Size& size, Scale9Sprite* background)
    : m_background(background), m_textArea(makeRef<TextArea>()), m_label(makeRef<TextLabel>()),
      m_caret(makeRef<ColorLayer>(colors::kWhite)), m_compositionLine(makeRef<ColorLayer>(colors::kWhite)) {
    Node::setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    listenForTouches(0);

    background->setPreferredSize(size);
    background->setPosition(size.centre());
    addChild(background);

    // A box narrower than both paddings gets a text area of width 0, not a negative one.
    m_textArea->setContentSize({std::max(size.width - 2 * kPadding, 0.0f), size.height});
    m_textArea->setPosition({kPadding, 0});
    addChild(m_textArea);

    m_label->setAnchorPoint({0, 0.5f});
    m_textArea->addChild(m_label);
    m_textArea->addChild(m_caret);
    m_textArea->addChild(m_compositionLine);
    // Comes last because it runs refresh, which needs all the parts in place.
    setFontSize(size.height * kFontShare);
}

void EditBox::setText(const std::string& text) {
    m_text = text;
    // The input gets the new text before refresh, which takes the caret from it and cuts m_text
    // there.
    if (isEditing()) TextInput::shared().setText(m_text);
    refresh();
}

void EditBox::setFontName(const std::string& name) {
    m_label->setFontName(name);
    refresh();
}

void EditBox::setFontSize(float points) {
    m_label->setFontSize(points);
    refresh();
}

void EditBox::setFontColor(const Color& color) {
    m_fontColor = color;
    m_caret->setColor(color);
    m_compositionLine->setColor(color);
    refresh();
}

void EditBox::setPassword(bool isPassword) {
    m_rules.secret = isPassword;
    refresh();
}

void EditBox::beginEditing() {
    if (isEditing() || !isRunning()) return;
    TextInput::shared().open(*this, m_text, m_rules);
    m_dismisser = makeRef<Dismisser>(*this);
    addChild(m_dismisser);
    refresh();
    if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
    if (isEditing()) TextInput::shared().close();
}

void EditBox::setOpacity(std::uint8_t opacity) {
    Control::setOpacity(opacity);
    m_background->setOpacity(opacity);
    for (Node* part : m_textArea->getChildren()) part->setOpacity(opacity);
}

void EditBox::onExit() {
    endEditing();
    Control::onExit();
}

bool EditBox::claimsTouchAt(const Point& location) const {
    return isEnabled() && isVisibleInTree() && getWorldBoundingBox().contains(location);
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (claimsTouchAt(touch.location)) beginEditing();
}

void EditBox::onInputChanged() {
    // Compared before m_text is overwritten. The caret or the composition can change while the
    // text stays the same, which calls for a refresh but not for the delegate.
    const bool hasChanged = m_text != TextInput::shared().getText();
    m_text = TextInput::shared().getText();
    refresh();
    if (hasChanged && m_delegate) m_delegate->editBoxTextChanged(this, m_text);
}

void EditBox::onInputClosed(bool submitted) {
    removeChild(std::exchange(m_dismisser, nullptr));
    refresh();
    if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
    if (m_delegate && submitted) m_delegate->editBoxReturn(this);
}

std::string EditBox::displayed(std::string_view text) const {
    std::string shown;
    if (m_rules.secret) {
        for (int i = utf8::length(text); i > 0; --i) shown += "•";
    } else {
        shown = text;
        std::replace(shown.begin(), shown.end(), '\n', ' ');
    }
    return shown;
}

float EditBox::widthOf(const std::string& shownText) const {
    return shownText.empty() ? 0 : TextLayout::get(shownText, m_label->getStyle())->getSize().width;
}

void EditBox::refresh() {
    const TextInput& input = TextInput::shared();
    // The caret is a byte offset into m_text and must not exceed its size, or the second substr
    // below throws. When not editing it is 0, which leaves the head empty and puts the whole text
    // behind it.
    const std::size_t caret = isEditing() ? input.getCaret() : 0;
    const std::string head = displayed(std::string_view(m_text).substr(0, caret));
    const std::string composed = isEditing() ? displayed(input.getComposition()) : "";
    const std::string shown = head + composed + displayed(std::string_view(m_text).substr(caret));
    m_label->setString(shown);
    m_label->setColor(m_fontColor);

    // The text slides left as far as it must for the caret to stay in the box.
    const Size area = m_textArea->getContentSize();
    const float compositionX = widthOf(head);
    const float caretX = widthOf(head + composed);
    // With an area 200 wide and caretX at 250, shift is 200 - 2 - 250 = -52 and the caret stands
    // at 198, flush with the right edge. With caretX at 100 the sum is 98, and min leaves the text
    // unshifted at 0.
    const float shift = std::min(area.width - kCaretWidth - caretX, 0.0f);
    const float lineHeight = m_label->getFontSize() * 1.2f;
    const float bottom = (area.height - lineHeight) / 2;
    m_label->setPosition({shift, area.height / 2});

    m_caret->setVisible(isEditing());
    m_caret->setContentSize({kCaretWidth, lineHeight});
    m_caret->setPosition({shift + caretX, bottom});
    m_compositionLine->setVisible(!composed.empty());
    // Underlines only the composed text, whose end is where the caret stands.
    m_compositionLine->setContentSize({caretX - compositionX, 1});
    m_compositionLine->setPosition({shift + compositionX, bottom});
}
