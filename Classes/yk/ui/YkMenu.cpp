#include "yk/ui/YkMenu.h"

#include "engine/core/Log.h"
#include "yk/Yk.h"
#include "yk/ui/YkMenuItem.h"

namespace {

constexpr float kLongTouchTickSeconds = 0.1f;
constexpr int kLongTouchTicks = 10;

} // namespace

YkMenu* YkMenu::createWithArray(int touchPriority, const std::vector<MenuItem*>& items) {
    return makeTemporary<YkMenu>(touchPriority, items);
}

void YkMenu::setEnableLongTouch(bool enabled) {
    m_longTouchEnabled = enabled;
    if (enabled) {
        schedule(&YkMenu::longTouch, kLongTouchTickSeconds);
    } else {
        unschedule(&YkMenu::longTouch);
    }
}

bool YkMenu::claimsTouchAt(const Point& location) const {
    return (m_visibleRegion.isEmpty() || m_visibleRegion.contains(location)) && Menu::claimsTouchAt(location);
}

bool YkMenu::onTouchBegan(const Touch& touch) {
    if (isTracking()) return false;
    m_touchMoved = false;
    m_pressCancelled = false;
    if (!Menu::onTouchBegan(touch)) return false;
    m_longTouchCountdown = m_longTouchEnabled && m_visibleRegion.isEmpty() ? kLongTouchTicks : kIdle;
    return true;
}

void YkMenu::onTouchMoved(const Touch& touch) {
    if (touch.hasLeftStart()) {
        m_touchMoved = true;
        cancelPress();
    }
    if (!m_pressCancelled) Menu::onTouchMoved(touch);
}

void YkMenu::onTouchEnded(const Touch& touch) {
    verify(isTracking(), "the menu is not tracking a touch");
    m_longTouchCountdown = kIdle;
    if (getSelectedItem() && !m_touchSoundFileName.empty()) Yk::sharedYk()->playSound(m_touchSoundFileName, false);
    Menu::onTouchEnded(touch);
}

void YkMenu::onTouchCancelled(const Touch& touch) {
    Menu::onTouchCancelled(touch);
    m_longTouchCountdown = kIdle;
}

void YkMenu::longTouch() {
    if (m_longTouchCountdown > 0) --m_longTouchCountdown;
    const Ref<MenuItem> item = getSelectedItem();
    if (!item || m_longTouchCountdown != 0) return;

    logLine("long touch");
    cancelPress();
    if (const auto* pressable = dynamic_cast<YkCanLongTouch*>(item.get())) pressable->getLongTouchTarget()(item);
}

void YkMenu::cancelPress() {
    selectItem(nullptr);
    m_pressCancelled = true;
    m_longTouchCountdown = kIdle;
}
