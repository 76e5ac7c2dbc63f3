#pragma once

#include "engine/widgets/MenuItem.h"
#include "yk/ui/YkNode.h"

#include <string>

class YkLabelTTF;
class YkMenu;
class YkMenuItemImage;

/// The game's standard button: an image with a centred text. The image decides the text's size and colour and the
/// click.
class ButtonLabelTTF final : public YkNode {
public:
    /// Added to the parent. The callback is handed the menu item.
    static ButtonLabelTTF* create(const std::string& normalImage, const std::string& selectedImage,
                                  const std::string& text, const Rect& bounds, int touchPriority, Node* parent,
                                  MenuCallback onTap);

    void setLabelText(const std::string& text);
    void setLabelColor(const Color& color);

    // Plain pointers: the widgets are the node's children, and setting one neither adds nor removes it.
    YkLabelTTF* getLabelTTF() const { return m_label; }
    void setLabelTTF(YkLabelTTF* label) { m_label = label; }
    YkMenuItemImage* getMenuItem() const { return m_item; }
    void setMenuItem(YkMenuItemImage* item) { m_item = item; }
    YkMenu* getMenu() const { return m_menu; }
    void setMenu(YkMenu* menu) { m_menu = menu; }

private:
    void build(const std::string& normalImage, const std::string& selectedImage, const std::string& text,
               MenuCallback onTap);

    YkLabelTTF* m_label = nullptr;
    YkMenuItemImage* m_item = nullptr;
    YkMenu* m_menu = nullptr;
};
