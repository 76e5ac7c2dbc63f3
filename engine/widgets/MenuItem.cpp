/*
 * Holds the state of a button and turns its activation into a callback. The sprite kind runs
 * showImageForState after a change of image, selection or enabling, so at most one of its images
 * is visible. The toggle kind passes state and colour on to its sub-items and shows the one at
 * m_index. The overridden setters call the base class first, because it keeps the flags that the
 * rest is worked out from.
 */
#include "engine/widgets/MenuItem.h"

#include "engine/core/Log.h"

MenuItem* MenuItem::create(MenuCallback callback) {
    return makeTemporary<MenuItem>(std::move(callback));
}

MenuItem::MenuItem(MenuCallback callback) : m_callback(std::move(callback)) {
    setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::activate() {
    if (m_enabled) m_callback(this);
}

bool MenuItem::containsWorldPoint(const Point& point) const {
    const Rect box = getWorldBoundingBox();
    return !box.isEmpty() && box.contains(point);
}

void MenuItem::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    for (Node* child : getChildren()) child->setOpacity(opacity);
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(m_normalImage, image);
    if (image) setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelected(bool selected) {
    MenuItem::setSelected(selected);
    showImageForState();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showImageForState();
}

void MenuItemSprite::setColor(const Color& color) {
    MenuItem::setColor(color);
    for (Node* image : {m_normalImage, m_selectedImage, m_disabledImage}) {
        if (image) image->setColor(color);
    }
}

void MenuItemSprite::replaceImage(Ref<Node>& slot, Node* image) {
    if (slot == image) return;
    // The old image has to leave while the slot still refers to it.
    removeChild(slot);
    slot = image;
    if (image) {
        image->setAnchorPoint({0, 0});
        addChild(image);
    }
    showImageForState();
}

void MenuItemSprite::showImageForState() {
    // Disabled outranks selected: an item that is both shows its disabled image, or the normal one
    // if it has none, but not the selected one.
    Node* special = !isEnabled() ? m_disabledImage.get() : isSelected() ? m_selectedImage.get() : nullptr;
    const Node* shown = special ? special : m_normalImage.get();
    for (Node* image : {m_normalImage, m_selectedImage, m_disabledImage}) {
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    m_subItems.emplace_back(item);
    item->setVisible(false);
    addChild(item);
    if (m_subItems.size() > 1) return;
    // The size comes first because setSelectedIndex centres the item in it. Later items stay
    // hidden and are centred when they are chosen.
    setContentSize(item->getContentSize());
    setSelectedIndex(0);
}

void MenuItemToggle::setSelectedIndex(int index) {
    if (!verify(index >= 0 && index < std::ssize(m_subItems), "the toggle has no such item")) return;
    // Hidden before m_index changes, since getSelectedItem goes by the index.
    getSelectedItem()->setVisible(false);
    m_index = index;
    getSelectedItem()->setVisible(true);
    getSelectedItem()->setPosition(getContentSize().centre());
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return m_subItems.empty() ? nullptr : m_subItems[m_index].get();
}

void MenuItemToggle::activate() {
    // With three items, index 2 goes to (2 + 1) % 3 = 0. The step comes before the callback, which
    // can therefore read the new index.
    if (isEnabled() && !m_subItems.empty()) setSelectedIndex((m_index + 1) % static_cast<int>(m_subItems.size()));
    MenuItem::activate();
}

void MenuItemToggle::setSelected(bool selected) {
    MenuItem::setSelected(selected);
    for (MenuItem* item : m_subItems) item->setSelected(selected);
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (MenuItem* item : m_subItems) item->setEnabled(enabled);
}

void MenuItemToggle::setColor(const Color& color) {
    MenuItem::setColor(color);
    for (MenuItem* item : m_subItems) item->setColor(color);
}
