#include "yk/ui/YkSlider.h"

#include "engine/scene/Clipping.h"
#include "yk/ui/YkProgressTimerEx.h"
#include "yk/ui/YkSprite.h"
#include "yk/util/Layout.h"

#include <algorithm>

namespace {

constexpr Rect kWhole{0.5f, 0.5f, 1, 1};
constexpr float kThumbHeight = 1.5f;
constexpr std::uint8_t kDisabledOpacity = 128;

} // namespace

YkSlider* YkSlider::create(const std::string& backgroundImage, const std::string& progressImage,
                           const std::string& thumbImage, const Rect& rect, int touchPriority, Node* parent) {
    auto* slider = makeTemporary<YkSlider>();
    Utils::setFrame(rect, slider, parent);
    slider->listenForTouches(touchPriority);
    parent->addChild(slider);

    YkProgressTimerEx::create(backgroundImage, kWhole, slider)->setPercentage(100);
    slider->m_progress = YkProgressTimerEx::create(progressImage, kWhole, slider);
    const float thumbWidth = Utils::getRatioWidth(thumbImage, kThumbHeight, slider);
    slider->m_thumb = YkSprite::create(thumbImage, {0, 0.5f, thumbWidth, kThumbHeight}, slider);
    slider->setValue(0);
    return slider;
}

void YkSlider::setValue(float value) {
    m_value = value > m_minimum ? std::min(value, m_maximum) : m_minimum;
    const float ratio = m_maximum > m_minimum ? (m_value - m_minimum) / (m_maximum - m_minimum) : 0;
    m_thumb->setPositionX(ratio * getContentSize().width);
    m_progress->setPercentage(ratio * 100);
    sendValueChanged();
}

void YkSlider::setMinimumValue(float minimum) {
    m_minimum = m_minimumAllowed = minimum;
    if (minimum >= m_maximum) m_maximum = minimum + 1;
}

void YkSlider::setMaximumValue(float maximum) {
    m_maximum = m_maximumAllowed = maximum;
    if (maximum <= m_minimum) m_minimum = maximum - 1;
}

void YkSlider::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    m_thumb->setOpacity(enabled ? 255 : kDisabledOpacity);
}

bool YkSlider::claimsTouchAt(const Point& location) const {
    const Size size = getContentSize();
    const float thumbWidth = m_thumb->getBoundingBox().width;
    const Rect reach{-thumbWidth / 2, 0, size.width + thumbWidth, size.height};
    return isEnabled() && isVisibleInTree() && reach.contains(convertToNodeSpace(location))
           && !isClippedAt(*this, location);
}

bool YkSlider::onTouchBegan(const Touch& touch) {
    if (!claimsTouchAt(touch.location)) return false;
    setSelected(true);
    setValue(valueAt(touch.location));
    return true;
}

void YkSlider::onTouchEnded(const Touch& /*touch*/) {
    // The stored value, not one read back from the thumb, where 53 could come out as 52.999996.
    if (isSelected()) setValue(m_value);
    m_thumb->setColor(colors::kWhite);
    setSelected(false);
}

float YkSlider::valueAt(const Point& location) const {
    const float ratio = std::clamp(convertToNodeSpace(location).x / getContentSize().width, 0.0f, 1.0f);
    return std::max(std::min(std::lerp(m_minimum, m_maximum, ratio), m_maximumAllowed), m_minimumAllowed);
}
