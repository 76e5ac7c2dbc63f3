/*
 * Follows a single finger over a set of items. A touch that begins on a usable item is claimed,
 * moves pass the selection to whatever item lies under the finger, and lifting activates the one
 * still selected. itemAt does the hit test for all of these, and selectItem is where the pressed
 * state changes hands. A cancelled or dropped touch clears the selection through stopTracking and
 * activates nothing.
 */
#include "engine/widgets/Menu.h"

#include "engine/scene/Clipping.h"

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    return makeTemporary<Menu>(items);
}

Menu::Menu(const std::vector<MenuItem*>& items, int touchPriority) {
    for (MenuItem* item : items) addChild(item);
    listenForTouches(touchPriority);
}

MenuItem* Menu::itemAt(const Point& location) const {
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(location)) return item;
    }
    return nullptr;
}

void Menu::setOpacity(std::uint8_t opacity) {
    Layer::setOpacity(opacity);
    for (Node* child : getChildren()) child->setOpacity(opacity);
}

void Menu::setColor(const Color& color) {
    Layer::setColor(color);
    for (Node* child : getChildren()) child->setColor(color);
}

void Menu::onTouchesDropped() {
    stopTracking();
}

bool Menu::claimsTouchAt(const Point& location) const {
    // While one finger is being followed, the menu refuses any other.
    return !m_tracking && m_enabled && isVisibleInTree() && itemAt(location) && !isClippedAt(*this, location);
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (!claimsTouchAt(touch.location)) return false;
    m_tracking = true;
    selectItem(itemAt(touch.location));
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    selectItem(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& /*touch*/) {
    // Read before stopTracking clears the selection. The reference keeps the item alive even if
    // its callback removes it, and the menu is already idle when that callback runs.
    const Ref<MenuItem> item = getSelectedItem();
    stopTracking();
    if (item) item->activate();
}

void Menu::onTouchCancelled(const Touch& /*touch*/) {
    stopTracking();
}

MenuItem* Menu::getSelectedItem() const {
    return m_selectedItem && m_selectedItem->getParent() == this ? m_selectedItem.get() : nullptr;
}

void Menu::selectItem(MenuItem* item) {
    if (m_selectedItem == item) return;
    if (m_selectedItem) m_selectedItem->setSelected(false);
    m_selectedItem = item;
    if (item) item->setSelected(true);
}

void Menu::stopTracking() {
    selectItem(nullptr);
    m_tracking = false;
}
