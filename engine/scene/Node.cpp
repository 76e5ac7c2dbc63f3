/*
 * Keeps the tree of nodes, their transforms and their life on the stage. A parent owns its
 * children by reference and keeps them sorted by z-order, while a child points back with a plain
 * pointer. News travels down the tree: `enterStage`, then `finishEntering`, and later
 * `leaveStage`, each guarding a handler that a subclass may extend. A node is known to the input
 * dispatcher only while it runs, so changes made off stage are stored and take effect in
 * `onEnter`.
 */
#include "engine/scene/Node.h"

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

int s_liveCount = 0;

float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

InputDispatcher& input() {
    return Director::shared().getInput();
}

} // namespace

Node* Node::create() {
    return makeTemporary<Node>();
}

int Node::liveCount() {
    return s_liveCount;
}

Node::Node() {
    ++s_liveCount;
}

Node::~Node() {
    // Somebody else may still hold a child, which must not be left pointing at a dead parent.
    for (Node* child : m_children) child->m_parent = nullptr;
    // The dispatcher holds plain pointers, so a node that dies while running has to take itself
    // off its lists.
    if (m_running) {
        input().removeTouchListener(this);
        input().removeKeyListener(this);
    }
    --s_liveCount;
}

// Geometry

void Node::setPosition(const Point& position) {
    m_position = position;
    // The matrix is rebuilt at the next reading, so several changes cost one rebuild. Every setter
    // of a value that the matrix depends on has to do this.
    m_transformStale = true;
}

void Node::setContentSize(const Size& size) {
    m_contentSize = size;
    m_transformStale = true;
}

void Node::setAnchorPoint(const Point& anchor) {
    m_anchor = anchor;
    m_transformStale = true;
}

void Node::setIgnoreAnchorForPosition(bool ignore) {
    m_ignoreAnchorForPosition = ignore;
    m_transformStale = true;
}

void Node::setScale(float x, float y) {
    m_scaleX = x;
    m_scaleY = y;
    m_transformStale = true;
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    m_transformStale = true;
}

void Node::setTurn(float degrees) {
    // Acts as a factor on the width: 60 degrees give half of it, and 180 give -1, a mirrored node.
    m_turnScale = std::cos(toRadians(degrees));
    m_transformStale = true;
}

const Transform& Node::getTransformToParent() const {
    if (!m_transformStale) return m_transform;

    const float cosine = m_rotation == 0 ? 1 : std::cos(toRadians(m_rotation));
    const float sine = m_rotation == 0 ? 0 : std::sin(toRadians(m_rotation));
    const float scaleX = m_scaleX * m_turnScale;
    m_transform = {cosine * scaleX, -sine * scaleX, sine * m_scaleY, cosine * m_scaleY, 0, 0};

    const Point anchor{m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
    // The translation is still zero here, so this tells where scaling and rotation take the
    // anchor, and the shift brings it back. For a size of 100 by 50, anchor 0.5, scale 2 and
    // position (300, 200), the anchor (50, 25) goes to (100, 50), so the translation is (200,
    // 150). If the anchor is ignored for the position, it is (250, 175).
    const Point shift = (m_ignoreAnchorForPosition ? anchor : Point{}) - m_transform.apply(anchor);
    m_transform.tx = m_position.x + shift.x;
    m_transform.ty = m_position.y + shift.y;
    m_transformStale = false;
    return m_transform;
}

Transform Node::getTransformToWorld() const {
    // Only the step to the parent is cached; the way to the world is worked out through all
    // ancestors at each call.
    return m_parent ? getTransformToParent().then(m_parent->getTransformToWorld()) : getTransformToParent();
}

Rect Node::getBoundingBox() const {
    return getTransformToParent().apply(Rect({}, m_contentSize));
}

Rect Node::getWorldBoundingBox() const {
    return getTransformToWorld().apply(Rect({}, m_contentSize));
}

Point Node::convertToWorldSpace(const Point& local) const {
    return getTransformToWorld().apply(local);
}

Point Node::convertToNodeSpace(const Point& world) const {
    return getTransformToWorld().inverse().apply(world);
}

// Appearance

bool Node::isVisibleInTree() const {
    return m_visible && (!m_parent || m_parent->isVisibleInTree());
}

void Node::visit(DrawList& list, const Transform& parentToWorld) {
    if (!m_visible) return;
    const Transform toWorld = getTransformToParent().then(parentToWorld);
    const std::optional<Rect> clip = getClipRect();
    // Pushed before anything is drawn, so it bounds the node's own picture as well as its
    // children.
    if (clip) list.pushClip(*clip);

    auto child = m_children.begin();
    // Relies on the sorted list: children below zero are drawn behind the node, the others in
    // front of it.
    for (; child != m_children.end() && (*child)->m_zOrder < 0; ++child) (*child)->visit(list, toWorld);
    draw(list, toWorld);
    for (; child != m_children.end(); ++child) (*child)->visit(list, toWorld);

    if (clip) list.popClip();
}

// Tree

void Node::addChild(Node* child) {
    if (verify(child != nullptr, "the child is null")) addChild(child, child->m_zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder) {
    // A null child is let through here, so that the full overload reports it.
    addChild(child, zOrder, child ? child->m_tag : kNoTag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!verify(child != nullptr, "the child is null")) return;
    if (!verify(child->m_parent == nullptr && child != this, "the child already has a parent")) return;
    child->m_zOrder = zOrder;
    child->m_tag = tag;
    child->m_parent = this;
    insertChild(child);
    if (m_running) child->enterStage();
    // Read only after the child has entered, as its handler may have changed this node. If this
    // node has not finished entering, the child gets the news later, together with it.
    if (m_enterFinished) child->finishEntering();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    // Erasing the child may drop the last reference while one of its own handlers is still
    // running.
    child->keepForFrame();
    // The parent is still set at this point, so `onExit` can reach it.
    child->leaveStage();
    if (cleanup) child->cleanup();
    if (child->m_parent != this) return; // its own onExit has taken it out
    child->m_parent = nullptr;
    eraseChild(child);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    forEachChild([&](Node* child) { removeChild(child, cleanup); });
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    // Direct children only; among equal tags the lowest in drawing order is found.
    for (Node* child : m_children) {
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

void Node::setZOrder(int zOrder) {
    // An unchanged order returns early, so the node keeps its place among its equals.
    if (zOrder == m_zOrder) return;
    m_zOrder = zOrder;
    if (!m_parent) return;
    // The parent's reference may be the only one, and `eraseChild` gives it up before the node is
    // inserted again.
    const Ref<Node> keepAlive = this;
    m_parent->eraseChild(this);
    m_parent->insertChild(this);
}

void Node::insertChild(Node* child) {
    const auto isBelow = [](int zOrder, const Ref<Node>& other) { return zOrder < other->m_zOrder; };
    // Behind all children of the same order, so among equals the one added last is drawn on top.
    m_children.emplace(std::upper_bound(m_children.begin(), m_children.end(), child->m_zOrder, isBelow), child);
}

void Node::eraseChild(Node* child) {
    // The child must be in the list: erasing at the end position is undefined.
    m_children.erase(std::find(m_children.begin(), m_children.end(), child));
}

// Life cycle. Each handler may change the tree, so every step checks that its news is still true.

void Node::enterStage() {
    if (!m_running) onEnter();
}

void Node::finishEntering() {
    if (m_running && !m_enterFinished) onEnterFinished();
}

void Node::leaveStage() {
    // `m_running` falls only in `Node::onExit`. If a subclass removes the node before calling
    // that, `m_leaving` keeps the handler from being entered a second time.
    if (!m_running || m_leaving) return;
    m_leaving = true;
    onExit();
    m_leaving = false;
}

void Node::onEnter() {
    // Set before the rest, so a child added by a handler enters at once through `addChild`;
    // `enterStage` passes over a child that already runs.
    m_running = true;
    if (m_touchEnabled) input().addTouchListener(this);
    if (m_backKeyEnabled) input().addKeyListener(this);
    m_agenda.updateMembership();
    forEachChild([this](Node* child) {
        // An earlier child may have taken this node off the stage, and then the others must not
        // enter.
        if (m_running) child->enterStage();
    });
}

void Node::onEnterFinished() {
    // Stays false if a subclass has left the stage before calling this.
    m_enterFinished = m_running;
    forEachChild([](Node* child) { child->finishEntering(); });
}

void Node::onExit() {
    m_running = false;
    m_enterFinished = false;
    if (m_touchEnabled) dropTouches();
    if (m_backKeyEnabled) input().removeKeyListener(this);
    m_agenda.updateMembership();
    forEachChild([](Node* child) { child->leaveStage(); });
}

void Node::cleanup() {
    // Works on the whole subtree, whether or not it is on stage.
    stopAllActions();
    unscheduleAll();
    forEachChild([](Node* child) { child->cleanup(); });
}

Action* Node::runAction(Action* action) {
    if (verify(action != nullptr, "the action is null")) m_agenda.runAction(action);
    return action;
}

// Input

void Node::listenForTouches(int priority, TouchMode mode) {
    m_touchPriority = priority;
    m_touchMode = mode;
    m_touchEnabled = true;
    // Comes last, because the dispatcher reads the priority to find the node's place.
    updateTouchRegistration();
}

void Node::setTouchEnabled(bool enabled) {
    if (enabled == m_touchEnabled) return;
    m_touchEnabled = enabled;
    updateTouchRegistration();
}

void Node::setTouchPriority(int priority) {
    m_touchPriority = priority;
    // Registering again sorts the node anew. Even an unchanged priority moves it ahead of its
    // equals.
    updateTouchRegistration();
}

void Node::updateTouchRegistration() {
    // Off stage only the fields change; `onEnter` registers the node from them.
    if (!m_running) return;
    if (m_touchEnabled) {
        input().addTouchListener(this);
    } else {
        dropTouches();
    }
}

void Node::dropTouches() {
    input().removeTouchListener(this);
    // The dispatcher has dropped the node's fingers without telling it, so this call is its only
    // notice.
    onTouchesDropped();
}

void Node::setBackKeyEnabled(bool enabled) {
    m_backKeyEnabled = enabled;
    // Removed in any case, so enabling twice does not list the node twice. It also moves to the
    // end of the list, where `backKey` looks.
    input().removeKeyListener(this);
    if (enabled && m_running) input().addKeyListener(this);
}
