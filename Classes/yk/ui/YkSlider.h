/// A horizontal slider of two bars and a thumb. Listen to it with `addValueChangedCallback`.
#pragma once

#include "engine/widgets/Control.h"

#include <string>

class YkProgressTimerEx;
class YkSprite;

/// It starts with the range 0 to 1 and the value 0.
class YkSlider : public Control {
public:
    /// Always added to `parent`.
    static YkSlider* create(const std::string& backgroundImage, const std::string& progressImage,
                            const std::string& thumbImage, const Rect& rect, int touchPriority, Node* parent);

    /// Clamps to the range, not to the allowed range, and sends the event even when nothing has changed.
    void setValue(float value);
    float getValue() const { return m_value; }

    /// These also reset the allowed limit on their side, and push the other end of the range away if it is in the way.
    /// Neither moves the thumb or sends an event.
    void setMinimumValue(float minimum);
    void setMaximumValue(float maximum);
    float getMinimumValue() const { return m_minimum; }
    float getMaximumValue() const { return m_maximum; }

    /// The limits of what a finger can choose.
    void setMinimumAllowedValue(float minimum) { m_minimumAllowed = minimum; }
    void setMaximumAllowedValue(float maximum) { m_maximumAllowed = maximum; }
    float getMinimumAllowedValue() const { return m_minimumAllowed; }
    float getMaximumAllowedValue() const { return m_maximumAllowed; }

    void setEnabled(bool enabled) override;
    int getPriority() const { return getTouchPriority(); }
    void setPriority(int priority) { setTouchPriority(priority); }
    YkSprite* getThumb() const { return m_thumb; }

    bool claimsTouchAt(const Point& location) const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { setValue(valueAt(touch.location)); }
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& /*touch*/) override { setSelected(false); }

private:
    float valueAt(const Point& location) const;

    YkProgressTimerEx* m_progress = nullptr;
    YkSprite* m_thumb = nullptr;
    float m_value = 0;
    float m_minimum = 0;
    float m_maximum = 1;
    float m_minimumAllowed = 0;
    float m_maximumAllowed = 1;
};
