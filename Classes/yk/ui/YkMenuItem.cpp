#include "yk/ui/YkMenuItem.h"

#include "yk/ui/YkSprite.h"
#include "yk/util/Layout.h"

namespace {

constexpr Rect kWholeItem{0.5f, 0.5f, 1, 1};

/// Where an item's pictures come from: image files, or the frames of sprite sheets.
struct Pictures {
    void (*setContentSize)(const std::string& name, Node* node);
    YkSprite* (*createSprite)(const std::string& name, const Rect& rect, Node* parent, bool add);

    /// Gives the item the picture's size and then scales it to its rectangle.
    void fit(Node* item, const std::string& name, const Rect& rect, Node* parent) const {
        if (!name.empty()) setContentSize(name, item);
        Utils::setBounds(rect, item, parent);
    }
    Node* covering(Node* item, const std::string& name) const {
        return name.empty() ? nullptr : createSprite(name, kWholeItem, item, false);
    }
};

constexpr Pictures kFiles{Utils::setContentSizeByImageName, YkSprite::create};
constexpr Pictures kFrames{Utils::setContentSizeBySpriteFrameName, YkSprite::createWithSpriteFrameName};

void initImageItem(YkMenuItemImage* item, const Pictures& pictures, const std::string& normal,
                   const std::string& selected, const std::string& disabled, const Rect& rect, Node* parent,
                   MenuCallback callback) {
    pictures.fit(item, normal, rect, parent);
    item->initWithNormalSprite(pictures.covering(item, normal), pictures.covering(item, selected),
                               pictures.covering(item, disabled), std::move(callback));
}

YkMenuItemToggle* createToggle(const Pictures& pictures, const Rect& rect, Node* parent, MenuCallback callback,
                               const std::vector<std::string>& names) {
    auto* toggle = makeTemporary<YkMenuItemToggle>(std::move(callback));
    pictures.fit(toggle, names.empty() ? "" : names.front(), rect, parent);
    for (const std::string& name : names) {
        auto* item = makeTemporary<YkMenuItemImage>();
        initImageItem(item, pictures, name, "", "", kWholeItem, toggle, nullptr);
        toggle->addSubItem(item);
    }
    return toggle;
}

YkMenuItemCheck* createCheck(const Pictures& pictures, const std::string& normal, const std::string& checked,
                             const Rect& rect, Node* parent, MenuCallback callback) {
    auto* item = makeTemporary<YkMenuItemCheck>(std::move(callback));
    pictures.fit(item, normal, rect, parent);
    item->setNormalImage(pictures.covering(item, normal));
    item->setCheckedImage(pictures.covering(item, checked));
    return item;
}

} // namespace

YkMenuItemImage* YkMenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                         const Rect& rect, Node* parent, MenuCallback callback) {
    auto* item = makeTemporary<YkMenuItemImage>();
    item->initWithNormalImage(normalImage, selectedImage, "", rect, parent, std::move(callback));
    return item;
}

YkMenuItemImage* YkMenuItemImage::createWithSpriteFrameName(const std::string& normalFrame,
                                                            const std::string& selectedFrame, const Rect& rect,
                                                            Node* parent, MenuCallback callback) {
    auto* item = makeTemporary<YkMenuItemImage>();
    item->initWithSpriteFrameName(normalFrame, selectedFrame, "", rect, parent, std::move(callback));
    return item;
}

void YkMenuItemImage::initWithNormalImage(const std::string& normal, const std::string& selected,
                                          const std::string& disabled, const Rect& rect, Node* parent,
                                          MenuCallback callback) {
    initImageItem(this, kFiles, normal, selected, disabled, rect, parent, std::move(callback));
}

void YkMenuItemImage::initWithSpriteFrameName(const std::string& normal, const std::string& selected,
                                              const std::string& disabled, const Rect& rect, Node* parent,
                                              MenuCallback callback) {
    initImageItem(this, kFrames, normal, selected, disabled, rect, parent, std::move(callback));
}

void YkMenuItemImage::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    setCallback(std::move(callback));
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    for (Node* image : {normal, selected, disabled}) {
        if (image) image->setAnchorPoint({0.5f, 0.5f});
    }
}

YkMenuItemToggle* YkMenuItemToggle::create(const Rect& rect, Node* parent, MenuCallback callback,
                                           const std::vector<std::string>& images) {
    return createToggle(kFiles, rect, parent, std::move(callback), images);
}

YkMenuItemToggle* YkMenuItemToggle::createWithSpriteFrameName(const Rect& rect, Node* parent, MenuCallback callback,
                                                              const std::vector<std::string>& frames) {
    return createToggle(kFrames, rect, parent, std::move(callback), frames);
}

YkMenuItemCheck* YkMenuItemCheck::create(const std::string& normalImage, const std::string& checkedImage,
                                         const Rect& rect, Node* parent, MenuCallback callback) {
    return createCheck(kFiles, normalImage, checkedImage, rect, parent, std::move(callback));
}

YkMenuItemCheck* YkMenuItemCheck::createWithSpriteFrameName(const std::string& normalFrame,
                                                            const std::string& checkedFrame, const Rect& rect,
                                                            Node* parent, MenuCallback callback) {
    return createCheck(kFrames, normalFrame, checkedFrame, rect, parent, std::move(callback));
}

void YkMenuItemCheck::setChecked(bool checked) {
    m_checked = checked;
    if (m_checkedImage) m_checkedImage->setVisible(checked);
}

void YkMenuItemCheck::setCheckedImage(Node* image) {
    if (m_checkedImage == image) return;
    if (image) addChild(image, 0, kCheckedImageTag);
    removeChild(std::exchange(m_checkedImage, image));
    setChecked(m_checked);
}

void YkMenuItemCheck::setNormalImage(Node* image) {
    MenuItemSprite::setNormalImage(image);
    if (image) image->setAnchorPoint({0.5f, 0.5f});
}

void YkMenuItemCheck::setColor(const Color& color) {
    MenuItemSprite::setColor(color);
    if (m_checkedImage) m_checkedImage->setColor(color);
}

void YkMenuItemCheck::activate() {
    if (isEnabled()) setChecked(!m_checked);
    MenuItemSprite::activate();
}
