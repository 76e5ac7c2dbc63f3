/*
 * Builds a button from a menu with a single image item and a label over it. The click sound, font
 * size and text colour are chosen by comparing the normal image's file name, and a name that
 * matches none gets the defaults, so renaming a picture can change how its button looks and
 * sounds.
 */
#include "shell/widgets/ButtonLabelTTF.h"

#include "shell/Ui.h"

ButtonLabelTTF* ButtonLabelTTF::create(const std::string& normalImage, const std::string& selectedImage,
                                       const std::string& text, const Rect& bounds, int touchPriority, Node* parent,
                                       MenuCallback onTap) {
    auto* button = makeTemporary<ButtonLabelTTF>();
    // The frame and the priority come before build(), whose parts fill the one and whose menu is
    // created with the other.
    Utils::setFrame(bounds, button, parent);
    button->setPriority(touchPriority);
    button->build(normalImage, selectedImage, text, std::move(onTap));
    parent->addChild(button);
    return button;
}

void ButtonLabelTTF::build(const std::string& normalImage, const std::string& selectedImage, const std::string& text,
                           MenuCallback onTap) {
    const bool isTab = normalImage == "bg_button_5.png" || normalImage == "bg_button_6.png";
    m_item = YkMenuItemImage::create(normalImage, selectedImage, ui::kFull, this, std::move(onTap));
    m_menu = Utils::createMenu(this, getPriority(), {m_item});
    m_menu->setTouchSoundFileName(isTab ? "common_tab.mp3" : "common_button_click.mp3");

    const float fontSize = normalImage == "bg_tab_brown.png" ? 0.4f : 0.45f;
    const Color color = normalImage == "bg_button_0.png" ? colors::kWhite : ui::kGold;
    m_label = ui::label(this, text, fontSize, ui::kFull, {.color = color});
}

void ButtonLabelTTF::setLabelText(const std::string& text) {
    m_label->setString(text);
}

void ButtonLabelTTF::setLabelColor(const Color& color) {
    m_label->setColor(color);
}
