#pragma once
/// One line of text that the player can edit, on a stretchable background.

#include "engine/widgets/Control.h"
#include "engine/widgets/TextInput.h"

#include <string>

class ColorLayer;
class EditBox;
class Scale9Sprite;
class TextLabel;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    /// Follows the end of editing when the return key ended it.
    virtual void editBoxReturn(EditBox* /*box*/) {}
};

/// Anchored at its centre. Editing ends with the return key, the back key, a touch elsewhere, or leaving the stage.
class EditBox : public Control, private TextInput::Client {
public:
    EditBox(const Size& size, Scale9Sprite* background);

    /// The maximum length and the input mode limit typing only, not this.
    void setText(const std::string& text);
    const std::string& getText() const { return m_text; }
    /// Shown in grey while the text is empty.

    void setFontName(const std::string& name);
    void setFontSize(float points);
    void setFontColor(const Color& color);

    /// In characters; 0 is no limit.
    void setMaxLength(int length) { m_rules.maxLength = length; }
    void setInputMode(InputMode mode) { m_rules.mode = mode; }
    /// A password shows as dots.
    void setPassword(bool isPassword);
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }

    /// Opens the host's text input with the present text, as a tap does.
    void beginEditing();
    void endEditing();
    bool isEditing() const { return TextInput::shared().isOpenFor(*this); }

    void setOpacity(std::uint8_t opacity) override;
    void onExit() override;
    bool claimsTouchAt(const Point& location) const override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onInputChanged() override;
    void onInputClosed(bool submitted) override;
    Rect getInputArea() const override { return getWorldBoundingBox(); }

    std::string displayed(std::string_view text) const;
    float widthOf(const std::string& shownText) const;
    void refresh();

    std::string m_text;
    Color m_fontColor;
    TextInput::Rules m_rules;
    EditBoxDelegate* m_delegate = nullptr;

    Ref<Scale9Sprite> m_background;
    Ref<Node> m_textArea;
    Ref<TextLabel> m_label;
    Ref<ColorLayer> m_caret;
    Ref<ColorLayer> m_compositionLine;
    Ref<Node> m_dismisser; ///< Present while editing.
};
