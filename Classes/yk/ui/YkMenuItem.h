#pragma once
/// The game's buttons: an image, a switch and a check box, each laid out in fractions of a parent.
///
/// `create` places an item for `parent` but does not add it: it goes into a menu that lies at the parent's origin
/// (see Utils::createMenu). The images must be loaded; an empty name is no image.

#include "engine/widgets/MenuItem.h"

#include <string>
#include <vector>

/// An item that does something of its own when it is held in a YkMenu with long touch on.
class YkCanLongTouch {
public:
    void setLongTouchTarget(MenuCallback callback) { m_longTouchTarget = std::move(callback); }
    const MenuCallback& getLongTouchTarget() const { return m_longTouchTarget; }

protected:
    ~YkCanLongTouch() = default;

private:
    MenuCallback m_longTouchTarget;
};

/// As large as its normal image, and scaled to its rectangle.
class YkMenuItemImage : public MenuItemSprite, public YkCanLongTouch {
public:
    static YkMenuItemImage* create(const std::string& normalImage, const std::string& selectedImage, const Rect& rect,
                                   Node* parent, MenuCallback callback = nullptr);
    static YkMenuItemImage* createWithSpriteFrameName(const std::string& normalFrame, const std::string& selectedFrame,
                                                      const Rect& rect, Node* parent, MenuCallback callback = nullptr);

    void initWithNormalImage(const std::string& normal, const std::string& selected, const std::string& disabled,
                             const Rect& rect, Node* parent, MenuCallback callback);
    void initWithSpriteFrameName(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 const Rect& rect, Node* parent, MenuCallback callback);
    /// The nodes, any of which may be null, are anchored at their centres.
    void initWithNormalSprite(Node* normal, Node* selected, Node* disabled, MenuCallback callback);
};

/// Steps through its images, starting with the first.
class YkMenuItemToggle : public MenuItemToggle {
public:
    static YkMenuItemToggle* create(const Rect& rect, Node* parent, MenuCallback callback,
                                    const std::vector<std::string>& images);
    static YkMenuItemToggle* createWithSpriteFrameName(const Rect& rect, Node* parent, MenuCallback callback,
                                                       const std::vector<std::string>& frames);
    using MenuItemToggle::MenuItemToggle;
};

/// Shows a second image over the normal one while checked. It flips before its callback runs.
class YkMenuItemCheck : public MenuItemSprite {
public:
    static constexpr int kCheckedImageTag = 3;

    static YkMenuItemCheck* create(const std::string& normalImage, const std::string& checkedImage, const Rect& rect,
                                   Node* parent, MenuCallback callback = nullptr);
    static YkMenuItemCheck* createWithSpriteFrameName(const std::string& normalFrame, const std::string& checkedFrame,
                                                      const Rect& rect, Node* parent, MenuCallback callback = nullptr);
    using MenuItemSprite::MenuItemSprite;

    void setChecked(bool checked);
    bool getChecked() const { return m_checked; }
    void setCheckedImage(Node* image);
    Node* getCheckedImage() const { return m_checkedImage; }

    void setNormalImage(Node* image) override;
    void setColor(const Color& color) override;
    void activate() override;

private:
    Ref<Node> m_checkedImage;
    bool m_checked = false;
};
