#pragma once
/// The menu of every button in the game: it clicks audibly, tells a tap from a drag, and can report long presses.

#include "engine/widgets/Menu.h"

#include <string>
#include <vector>

/// A press that the finger has dragged away from, or that has become a long press, stays cancelled until it lifts.
class YkMenu : public Menu {
public:
    /// The touch sound of every menu made from now on; empty is silence.
    static inline std::string s_commonClickSoundFileName;

    static YkMenu* createWithArray(int touchPriority, const std::vector<MenuItem*>& items);
    template <class... Items>
    static YkMenu* createWithItems(int touchPriority, Items*... items) {
        return createWithArray(touchPriority, {items...});
    }
    YkMenu(int touchPriority, const std::vector<MenuItem*>& items) : Menu(items, touchPriority) {}

    /// While on, holding any item for a second cancels its click and calls its long-touch callback, if it has one.
    void setEnableLongTouch(bool enabled);
    bool getEnableLongTouch() const { return m_longTouchEnabled; }

    /// Empty is silence.
    void setTouchSoundFileName(const std::string& fileName) { m_touchSoundFileName = fileName; }
    const std::string& getTouchSoundFileName() const { return m_touchSoundFileName; }

    /// Ignores touches outside a rectangle in world space, unless it is empty. Such a menu never long-presses.
    void setVisibleRegion(const Rect& region) { m_visibleRegion = region; }
    /// Whether the present or last touch has moved ten points or more.
    bool getIsTouchMoved() const { return m_touchMoved; }

    bool claimsTouchAt(const Point& location) const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    static constexpr int kIdle = -1;

    void longTouch();
    void cancelPress();

    std::string m_touchSoundFileName = s_commonClickSoundFileName;
    Rect m_visibleRegion;
    bool m_longTouchEnabled = false;
    int m_longTouchCountdown = kIdle;
    bool m_touchMoved = true;
    bool m_pressCancelled = false;
};
