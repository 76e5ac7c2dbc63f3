#pragma once
/// A window onto a larger node, the container, which the player drags.

#include "engine/scene/Layer.h"

#include <vector>

class ScrollView;

enum class ScrollDirection { Horizontal = 0, Vertical = 1, Both = 2 };

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    /// Follows every change of the offset at once. It may set the offset; a drag or glide goes on from there.
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
};

/// Placed by its lower-left corner. Its bounding box is the view, to which it clips; its content size is the
/// container's. The limits of scrolling and overshooting follow the container's size by themselves.
class ScrollView : public Layer {
public:
    ScrollView();

    void setViewSize(const Size& size) { Layer::setContentSize(size); }
    Size getViewSize() const { return Layer::getContentSize(); }
    void setContentSize(const Size& size) override { m_container->setContentSize(size); }
    Size getContentSize() const override { return m_container->getContentSize(); }

    /// The container becomes a direct child, anchored at (0, 0); its position is the offset. Null keeps the old one.
    virtual void setContainer(Node* container);
    Node* getContainer() const { return m_container; }

    void setDirection(ScrollDirection direction) { m_direction = direction; }
    ScrollDirection getDirection() const { return m_direction; }
    /// Without bounce every offset is kept within the limits.
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }

    void setContentOffset(const Point& offset, bool animated = false);
    Point getContentOffset() const { return m_container->getPosition(); }
    /// The nearest offset from view − content to 0. Content smaller than the view rests at the top left.
    Point clampOffset(const Point& offset) const;
    /// Shows the top of the content, centred across the view.
    void scrollToTop();
    /// Ends a glide or an animated move where it is.
    void stopScrolling();

    /// Whether a finger is down and has moved far enough to scroll.
    bool isDragging() const { return m_dragging; }

    std::optional<Rect> getClipRect() const override { return getWorldBoundingBox(); }
    bool claimsTouchAt(const Point& location) const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onTouchesDropped() override;
    bool onWheel(const Point& location, const Point& drag) override;

protected:
    /// The offset has been set. The base tells the delegate.
    virtual void onScrolled();
    int getTouchCount() const { return static_cast<int>(m_touchIds.size()); }

private:
    struct Animation {
        Point from;
        Point to;
        float elapsed = 0;
    };

    Point alongAxes(const Point& vector) const;
    Point overshootAt(const Point& offset) const;
    void moveContainer(const Point& offset);
    void release(const Touch& touch);
    void bounceBack();

    void measureVelocity(float dt);
    void glide(float dt);
    void animate(float dt);

    Ref<Node> m_container;
    ScrollViewDelegate* m_delegate = nullptr;
    ScrollDirection m_direction = ScrollDirection::Both;
    bool m_bounceable = true;

    std::vector<int> m_touchIds; ///< The first one drags.
    bool m_dragging = false;
    Point m_draggedThisFrame;
    Point m_velocity; ///< In points a second.
    Animation m_animation;
};
