#pragma once
/// A group of buttons that follows one finger at a time and activates the item it is lifted from.

#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItem.h"

#include <vector>

/// Its children are its items. It starts at its parent's origin, so their positions are the parent's coordinates.
class Menu : public Layer {
public:
    static constexpr int kDefaultPriority = -128;

    static Menu* create(const std::vector<MenuItem*>& items = {});
    explicit Menu(const std::vector<MenuItem*>& items = {}, int touchPriority = kDefaultPriority);

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    /// The first visible, enabled item under a world point.
    MenuItem* itemAt(const Point& location) const;

    void setOpacity(std::uint8_t opacity) override;
    void setColor(const Color& color) override;

    bool claimsTouchAt(const Point& location) const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onTouchesDropped() override;

protected:
    bool isTracking() const { return m_tracking; }
    /// The item under the finger; none once it has been taken out of the menu.
    MenuItem* getSelectedItem() const;
    /// Unselects the present item and selects this one, which may be none.
    void selectItem(MenuItem* item);

private:
    void stopTracking();

    Ref<MenuItem> m_selectedItem;
    bool m_enabled = true;
    bool m_tracking = false;
};
