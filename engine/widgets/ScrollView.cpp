/*
 * Moves a container behind a fixed view by drag, wheel, glide or animation. A drag follows the
 * first finger while measureVelocity samples its speed each frame; when the last finger lifts,
 * release starts a glide or sends overshot content back with bounceBack. Every move goes through
 * moveContainer, which applies the limits of a view that does not bounce and tells the delegate.
 * The delegate may stop or redirect the scrolling from that call, so code that runs after a move
 * checks what is still scheduled.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/scene/Action.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kAnimationSeconds = 0.15f;
constexpr float kVelocityMemorySeconds = 0.05f;
constexpr float kFriction = 3;           // a glide slows by the factor e in 1 / kFriction seconds
constexpr float kOvershootFriction = 30; // the same beyond the content's end
constexpr float kRestingSpeed = 40;      // points a second
constexpr float kMaxOvershoot = 0.2f;    // of the view, for a glide
constexpr float kMaxStretch = 0.4f;      // of the view, for a drag

/// How far content follows a pull beyond its end: ever less, like a rubber band, and never as far as the limit.
float stretchOf(float pull, float limit) {
    // With a limit of 100, a pull of 100 stretches by 50 and a pull of 300 by 75.
    return limit > 0 ? pull * limit / (limit + std::abs(pull)) : 0;
}

/// The inverse.
float pullOf(float stretch, float limit) {
    // The lower bound of 1 keeps the division valid when the stretch has reached the limit.
    return stretch * limit / std::max(limit - std::abs(stretch), 1.0f);
}

} // namespace

ScrollView::ScrollView() : m_container(makeRef<Node>()) {
    addChild(m_container);
    listenForTouches(0, TouchMode::Share);
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == m_container) return;
    stopScrolling();
    removeChild(m_container);
    m_container = container;
    // These two make the container's position that of its lower left corner, which is what offsets
    // are measured by.
    container->setIgnoreAnchorForPosition(false);
    container->setAnchorPoint({0, 0});
    addChild(container);
}

void ScrollView::setContentOffset(const Point& offset, bool animated) {
    unschedule(&ScrollView::animate);
    if (!animated) return moveContainer(offset);
    // An animation and a glide would both move the container in the same frame, so the one ends
    // the other.
    unschedule(&ScrollView::glide);
    m_animation = {getContentOffset(), offset};
    schedule(&ScrollView::animate);
}

Point ScrollView::clampOffset(const Point& offset) const {
    const float lowestX = getViewSize().width - getContentSize().width * m_container->getScaleX();
    const float lowestY = getViewSize().height - getContentSize().height * m_container->getScaleY();
    // A view of 300 over content of 1000 allows offsets from -700 to 0. For content of 200 the
    // lowest is +100, above the highest, and the order of min and max decides: x ends at 0,
    // against the left edge, and y at 100, against the top.
    return {std::min(std::max(offset.x, lowestX), 0.0f), std::max(std::min(offset.y, 0.0f), lowestY)};
}

void ScrollView::scrollToTop() {
    const Size view = getViewSize();
    const Size content = getContentSize();
    stopScrolling();
    setContentOffset({(view.width - content.width) / 2, view.height - content.height});
}

void ScrollView::stopScrolling() {
    unschedule(&ScrollView::glide);
    unschedule(&ScrollView::animate);
    m_velocity = {};
}

bool ScrollView::claimsTouchAt(const Point& location) const {
    return isVisibleInTree() && getWorldBoundingBox().contains(location);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!claimsTouchAt(touch.location)) return false;
    m_touchIds.push_back(touch.id);
    // Only the first finger stops the motion and starts the measuring; later ones are just
    // remembered.
    if (getTouchCount() == 1) {
        stopScrolling();
        m_draggedThisFrame = {};
        schedule(&ScrollView::measureVelocity);
    }
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    // The finger that came first drags. When it lifts, the next in the list takes over.
    if (m_touchIds.empty() || touch.id != m_touchIds.front()) return;
    if (!m_dragging && !touch.hasLeftStart()) return;
    // The first move that counts as a drag covers the whole way from the start of the touch, so
    // the content catches up with the finger. Later moves cover only their own step.
    const Point from = std::exchange(m_dragging, true) ? touch.previous : touch.start;
    const Point delta = alongAxes(convertToNodeSpace(touch.location) - convertToNodeSpace(from));
    m_draggedThisFrame += delta;

    const Point limit = Point{getViewSize().width, getViewSize().height} * kMaxStretch;
    const Point stretch = overshootAt(getContentOffset());
    // The stretch on screen is turned back into the pull behind it before the new step is added,
    // as steps add up in pulls only. With a limit of 120, a stretch of 60 is a pull of 120; 120
    // more makes 240, which shows as 80.
    const Point target =
        getContentOffset() - stretch + Point{pullOf(stretch.x, limit.x), pullOf(stretch.y, limit.y)} + delta;
    const Point pull = overshootAt(target);
    setContentOffset(target - pull + Point{stretchOf(pull.x, limit.x), stretchOf(pull.y, limit.y)});
}

void ScrollView::onTouchEnded(const Touch& touch) {
    release(touch);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    // Without a velocity, release cannot start a glide; it can only bring overshot content back.
    m_velocity = {};
    release(touch);
}

void ScrollView::onTouchesDropped() {
    m_touchIds.clear();
    m_dragging = false;
    unschedule(&ScrollView::measureVelocity);
}

bool ScrollView::onWheel(const Point& location, const Point& drag) {
    if (!claimsTouchAt(location)) return false;
    // Most mice have one wheel, so it also drives a view that only scrolls sideways.
    const bool turnSideways = m_direction == ScrollDirection::Horizontal && drag.x == 0;
    const Point target = getContentOffset() + alongAxes(turnSideways ? Point{-drag.y, 0} : drag);
    stopScrolling();
    // The wheel stops dead at the content's end, with no stretch, since no finger lifts afterwards
    // to start the return.
    setContentOffset(target - overshootAt(target));
    return true;
}

void ScrollView::onScrolled() {
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

Point ScrollView::alongAxes(const Point& vector) const {
    return {m_direction == ScrollDirection::Vertical ? 0 : vector.x,
            m_direction == ScrollDirection::Horizontal ? 0 : vector.y};
}

Point ScrollView::overshootAt(const Point& offset) const {
    return alongAxes(offset - clampOffset(offset));
}

void ScrollView::moveContainer(const Point& offset) {
    m_container->setPosition(m_bounceable ? offset : clampOffset(offset));
    onScrolled();
}

void ScrollView::release(const Touch& touch) {
    // Ignores a finger that was not being followed, and waits for the last one to lift.
    if (std::erase(m_touchIds, touch.id) == 0 || !m_touchIds.empty()) return;
    unschedule(&ScrollView::measureVelocity);
    m_dragging = false;
    if (isScheduled(&ScrollView::animate)) return; // a handler of this very touch has sent the view somewhere
    if (m_velocity.length() > kRestingSpeed && overshootAt(getContentOffset()) == Point{}) {
        schedule(&ScrollView::glide);
    } else {
        bounceBack();
    }
}

void ScrollView::bounceBack() {
    stopScrolling();
    const Point offset = getContentOffset();
    if (overshootAt(offset) == Point{}) return;
    const Point rest = clampOffset(offset);
    // Only the scrolling axes return to their limits; on the other axis the offset stays as it is.
    setContentOffset(alongAxes(rest) + (offset - alongAxes(offset)), true);
}

// Measured by the frame rather than by the move, so that a finger that comes to rest before it lifts starts no glide.
void ScrollView::measureVelocity(float dt) {
    if (dt <= 0) return;
    const Point latest = std::exchange(m_draggedThisFrame, {}) / dt;
    // A running average in which a frame of 1/60 second counts for a third, and one of 0.05
    // seconds or more replaces the old value. Frames without movement count as zero, so a resting
    // finger soon loses its speed.
    m_velocity += (latest - m_velocity) * std::min(dt / kVelocityMemorySeconds, 1.0f);
}

void ScrollView::glide(float dt) {
    const float friction = overshootAt(getContentOffset()) == Point{} ? kFriction : kOvershootFriction;
    const float remaining = std::exp(-friction * dt);
    // This is the exact distance covered under steady friction, so a glide goes equally far at any
    // frame rate. From 300 points a second down to the resting speed of 40 it covers (300 - 40) /
    // 3, about 87 points.
    const Point target = getContentOffset() + m_velocity * ((1 - remaining) / friction);
    m_velocity = m_velocity * remaining;

    const Point overshoot = overshootAt(target);
    const Size view = getViewSize();
    const Point allowed{std::clamp(overshoot.x, -view.width * kMaxOvershoot, view.width * kMaxOvershoot),
                        std::clamp(overshoot.y, -view.height * kMaxOvershoot, view.height * kMaxOvershoot)};
    moveContainer(target - overshoot + allowed);

    // Hitting the cap on overshoot ends the glide at once, however fast it still is.
    const bool isSpent = m_velocity.length() < kRestingSpeed || (m_bounceable && allowed != overshoot);
    // The delegate may have stopped the glide during the move above, and then its choice of
    // position stands.
    if (isSpent && isScheduled(&ScrollView::glide)) bounceBack();
}

void ScrollView::animate(float dt) {
    m_animation.elapsed += dt;
    // The last step goes through setContentOffset, which unschedules this method and lands exactly
    // on the target.
    if (hasReached(m_animation.elapsed, kAnimationSeconds)) return setContentOffset(m_animation.to);
    moveContainer(m_animation.from + (m_animation.to - m_animation.from) * (m_animation.elapsed / kAnimationSeconds));
}
