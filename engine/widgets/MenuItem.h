#pragma once
/// The buttons of a Menu: a bare touch area, one with images, and one that steps through sub-items.

#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"

#include <vector>

class MenuItem;
using MenuCallback = Callback<MenuItem>;

/// Anchored at its centre. It takes touches by its rectangle, and its children fade with it.
class MenuItem : public Node {
public:
    static MenuItem* create(MenuCallback callback);
    explicit MenuItem(MenuCallback callback = nullptr);

    void setCallback(MenuCallback callback) { m_callback = std::move(callback); }
    /// Calls the callback, if the item is enabled.
    virtual void activate();

    /// Selected means pressed: the finger is on it.
    virtual void setSelected(bool selected) { m_selected = selected; }
    bool isSelected() const { return m_selected; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    bool containsWorldPoint(const Point& point) const;

    void setOpacity(std::uint8_t opacity) override;

private:
    MenuCallback m_callback;
    bool m_selected = false;
    bool m_enabled = true;
};

/// As large as its normal image, which also stands in for a missing selected or disabled one.
class MenuItemSprite : public MenuItem {
public:
    using MenuItem::MenuItem;

    /// Each image is anchored at (0, 0), and is not moved.
    virtual void setNormalImage(Node* image);
    void setSelectedImage(Node* image) { replaceImage(m_selectedImage, image); }
    void setDisabledImage(Node* image) { replaceImage(m_disabledImage, image); }
    Node* getNormalImage() const { return m_normalImage; }
    Node* getSelectedImage() const { return m_selectedImage; }

    void setSelected(bool selected) override;
    void setEnabled(bool enabled) override;
    /// Tints the images, not a caption or badge that was added to the item.
    void setColor(const Color& color) override;

private:
    void replaceImage(Ref<Node>& slot, Node* image);
    void showImageForState();

    Ref<Node> m_normalImage;
    Ref<Node> m_selectedImage;
    Ref<Node> m_disabledImage;
};

/// Shows one of its sub-items, centred. Activation advances to the next, wrapping, and then calls the callback.
class MenuItemToggle : public MenuItem {
public:
    using MenuItem::MenuItem;

    /// The first one added is shown and gives the toggle its size.
    void addSubItem(MenuItem* item);
    /// Calls nobody.
    void setSelectedIndex(int index);
    int getSelectedIndex() const { return m_index; }
    MenuItem* getSelectedItem() const;

    void activate() override;
    void setSelected(bool selected) override;
    void setEnabled(bool enabled) override;
    void setColor(const Color& color) override;

private:
    std::vector<Ref<MenuItem>> m_subItems;
    int m_index = 0;
};
