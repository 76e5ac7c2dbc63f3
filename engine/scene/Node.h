#pragma once
/// An element of the scene tree: a place, children, a life cycle, and the actions, timers and touches that act on it.

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Touch.h"

#include <cstdint>
#include <optional>
#include <vector>

class Action;
class DrawList;

/// Points are pixels, y points up and rotation is clockwise, in degrees.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Node* create();
    /// How many nodes exist; tests find leaks with it.
    static int liveCount();

    Node();
    ~Node() override;

    /// A hook for subclasses that build their content after construction. It resets nothing.
    virtual bool init() { return true; }

    // Geometry

    virtual void setPosition(const Point& position);
    virtual Point getPosition() const { return m_position; }
    void setPositionX(float x) { setPosition({x, getPosition().y}); }
    void setPositionY(float y) { setPosition({getPosition().x, y}); }
    float getPositionX() const { return getPosition().x; }
    float getPositionY() const { return getPosition().y; }

    virtual void setContentSize(const Size& size);
    virtual Size getContentSize() const { return m_contentSize; }

    /// The point, in fractions of the content size, that the node is placed by and scales and turns about.
    void setAnchorPoint(const Point& anchor);
    /// When set, the position names the lower-left corner, and the anchor is only the centre of scaling and rotation.
    void setIgnoreAnchorForPosition(bool ignore);

    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    void setRotation(float degrees);
    float getRotation() const { return m_rotation; }
    /// Turns the node about its vertical axis, like a card: its width shrinks by the cosine.
    void setTurn(float degrees);

    /// The box around the node in its parent's space, scale and rotation included.
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;
    const Transform& getTransformToParent() const;
    Transform getTransformToWorld() const;
    Point convertToWorldSpace(const Point& local) const;
    Point convertToNodeSpace(const Point& world) const;

    // Appearance

    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    /// Whether the node and all its ancestors are visible.
    bool isVisibleInTree() const;

    /// Neither opacity nor colour passes to the children, unless a subclass hands it on.
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    virtual std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setColor(const Color& color) { m_color = color; }
    virtual Color getColor() const { return m_color; }
    /// The colour with the opacity as its alpha: what the node draws with.
    Color getTint() const { return {m_color.r, m_color.g, m_color.b, m_opacity}; }

    /// Limits the drawing of the node and its children to a rectangle in world space.
    void setClipRect(const std::optional<Rect>& rect) { m_clipRect = rect; }
    virtual std::optional<Rect> getClipRect() const { return m_clipRect; }

    /// Draws the node and its subtree: children of negative z, the node itself, then the other children.
    void visit(DrawList& list, const Transform& parentToWorld);
    /// Adds the node's own picture, without its children. It must not change the tree.
    virtual void draw(DrawList& /*list*/, const Transform& /*toWorld*/) {}

    // Tree

    /// The child keeps its own z-order and tag unless they are given.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    /// A removed node lives to the end of the frame. Cleaning up stops the actions and timers of its subtree.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    Node* getParent() const { return m_parent; }
    Node* getChildByTag(int tag) const;
    /// Ordered by z, then by arrival. Use forEachChild or anyChild when the loop may change the tree.
    const std::vector<Ref<Node>>& getChildren() const { return m_children; }

    /// Asks each child until one answers true. Children added or removed meanwhile are skipped.
    template <class Predicate>
    bool anyChild(Predicate&& predicate) {
        const std::vector<Ref<Node>> children = m_children;
        for (Node* child : children) {
            if (child->m_parent == this && predicate(child)) return true;
        }
        return false;
    }
    template <class Function>
    void forEachChild(Function&& function) {
        anyChild([&](Node* child) {
            function(child);
            return false;
        });
    }

    void setZOrder(int zOrder);
    int getZOrder() const { return m_zOrder; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setUserObject(Object* object) { m_userObject = object; }
    Object* getUserObject() const { return m_userObject; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    // Life cycle. An override calls the base, which does the work and passes the event to the children.

    virtual void onEnter();
    /// Follows onEnter once: when the scene's fade has ended, or at once for a node added later.
    virtual void onEnterFinished();
    virtual void onExit();
    /// Whether the node is on stage.
    bool isRunning() const { return m_running; }
    /// Stops the actions and timers of the whole subtree.
    void cleanup();

    // Actions and timers. They belong to the node, die with it, and advance only while it is on stage.

    Action* runAction(Action* action);
    void stopAction(Action* action) { m_agenda.stopAction(action); }
    void stopAllActions() { m_agenda.stopAllActions(); }
    int getActionCount() const { return m_agenda.getActionCount(); }

    /// Calls a member function, `void tick()` or `void tick(float elapsed)`, every interval (0: every frame).
    /// Scheduling it again only changes the interval.
    void schedule(TimerMethod method, float interval = 0) { m_agenda.schedule(method, interval, true); }
    void scheduleOnce(TimerMethod method, float delay = 0) { m_agenda.schedule(method, delay, false); }
    void unschedule(TimerMethod method) { m_agenda.unschedule(method); }
    void unscheduleAll() { m_agenda.unscheduleAll(); }
    bool isScheduled(TimerMethod method) const { return m_agenda.isScheduled(method); }

    /// Holds the node's own actions and timers, not its children's, until resume. Entering the stage does not lift it.
    void pause() { m_agenda.setPaused(true); }
    void resume() { m_agenda.setPaused(false); }
    bool isPaused() const { return m_agenda.isPaused(); }

    // Input. A node listens only while it is on stage, and registers anew each time it enters.

    /// The smaller priority is asked first and, among equals, the last to register. Calling again registers again.
    void listenForTouches(int priority, TouchMode mode = TouchMode::Swallow);
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }
    bool swallowsTouches() const { return m_touchMode == TouchMode::Swallow; }

    /// Whether a touch beginning at this world point would be claimed. It changes nothing; the default takes all.
    virtual bool claimsTouchAt(const Point& /*location*/) const { return true; }
    /// True claims the touch: the node then gets its moves and its end or cancellation.
    virtual bool onTouchBegan(const Touch& touch) { return claimsTouchAt(touch.location); }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
    /// The node has stopped listening, or left the stage: no end will come for the touches it holds.
    virtual void onTouchesDropped() {}
    /// The wheel, as a drag by so many points. True when the node has used it.
    virtual bool onWheel(const Point& /*location*/, const Point& /*drag*/) { return false; }

    /// Of the nodes on stage that have enabled it, the last to do so gets the back key.
    void setBackKeyEnabled(bool enabled);
    virtual void onBackKey() {}

private:
    friend class Director;

    void enterStage();
    void finishEntering();
    void leaveStage();
    void insertChild(Node* child);
    void eraseChild(Node* child);
    void updateTouchRegistration();
    void dropTouches();

    // What every frame's traversal reads comes first.
    bool m_visible = true;
    mutable bool m_transformStale = true;
    int m_zOrder = 0;
    mutable Transform m_transform;
    std::vector<Ref<Node>> m_children;
    std::optional<Rect> m_clipRect;
    Color m_color;
    std::uint8_t m_opacity = 255;

    Point m_position;
    Size m_contentSize;
    Point m_anchor;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    float m_turnScale = 1;
    bool m_ignoreAnchorForPosition = false;

    bool m_running = false;
    bool m_enterFinished = false;
    bool m_leaving = false;
    bool m_touchEnabled = false;
    bool m_backKeyEnabled = false;
    TouchMode m_touchMode = TouchMode::Swallow;
    int m_touchPriority = 0;

    int m_tag = kNoTag;
    Node* m_parent = nullptr;
    Ref<Object> m_userObject;
    void* m_userData = nullptr;
    Agenda m_agenda{*this};
};
