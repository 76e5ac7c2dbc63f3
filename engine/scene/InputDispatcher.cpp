/*
 * Asks the touch listeners in order when a finger comes down, notes those that take it as its
 * holders, and sends the finger's later events to these alone. The lists hold plain pointers, so a
 * node must be removed from them before it dies. A handler may change the listeners, the holders
 * and the fingers, so the dispatches retain the nodes they call and look the finger up again
 * between calls.
 */
#include "engine/scene/InputDispatcher.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace {

bool contains(const std::vector<Node*>& nodes, const Node* node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

/// What a dispatch walks over, since any handler may add, remove or destroy listeners.
std::vector<Ref<Node>> retainedCopy(const std::vector<Node*>& nodes) {
    return {nodes.begin(), nodes.end()};
}

} // namespace

void InputDispatcher::touchBegan(int id, const Point& location) {
    if (!m_enabled) return;
    touchCancelled(id); // in case its end was lost
    const Touch touch{id, location, location, location};
    m_fingers.push_back({touch, {}});

    for (Node* node : retainedCopy(m_touchListeners)) {
        // The copy may still name a node that an earlier handler has removed; such a node is
        // passed over.
        if (!isListening(node) || !node->onTouchBegan(touch)) continue;
        // Looked up only now, as the handler may have changed `m_fingers` and moved its elements.
        // Null means that the touch was cancelled meanwhile, for instance by disabling the input.
        Finger* finger = findFinger(id);
        if (!finger) return;
        // A node that stopped listening in its own handler does not hold the finger, but it can
        // still swallow the touch.
        if (isListening(node)) finger->holders.push_back(node);
        if (node->swallowsTouches()) return;
    }
}

void InputDispatcher::touchMoved(int id, const Point& location) {
    Finger* finger = findFinger(id);
    if (!finger) return;
    finger->touch.previous = std::exchange(finger->touch.location, location);
    // A copy, because the finger may move in memory or vanish while the handlers run.
    const Touch touch = finger->touch;

    for (Node* node : retainedCopy(finger->holders)) {
        finger = findFinger(id);
        if (finger && contains(finger->holders, node)) node->onTouchMoved(touch);
    }
}

void InputDispatcher::touchEnded(int id, const Point& location) {
    Finger* finger = findFinger(id);
    if (!finger) return;
    finger->touch.previous = std::exchange(finger->touch.location, location);
    lift(id, &Node::onTouchEnded);
}

void InputDispatcher::touchCancelled(int id) {
    lift(id, &Node::onTouchCancelled);
}

void InputDispatcher::cancelAllTouches() {
    while (!m_fingers.empty()) touchCancelled(m_fingers.back().touch.id);
}

// Each holder is taken off the list before it is told, so it hears of the end once, even if its
// handler cancels the same touch again. The finger itself goes when no holder is left.
void InputDispatcher::lift(int id, void (Node::*handler)(const Touch&)) {
    for (Finger* finger = findFinger(id); finger && !finger->holders.empty(); finger = findFinger(id)) {
        const Ref<Node> node = finger->holders.front();
        const Touch touch = finger->touch;
        finger->holders.erase(finger->holders.begin());
        (*node.*handler)(touch);
    }
    std::erase_if(m_fingers, [id](const Finger& finger) { return finger.touch.id == id; });
}

// The ancestors are asked too, so that a button does not keep the wheel from the list it sits in.
void InputDispatcher::wheel(const Point& location, const Point& drag) {
    for (Node* receiver : retainedCopy(receiversAt(location))) {
        for (Node* node = receiver; node; node = node->getParent()) {
            // The first node to return true uses up the wheel. If a receiver and all its ancestors
            // decline, the next receiver is asked.
            if (node->onWheel(location, drag)) return;
        }
    }
}

void InputDispatcher::backKey() {
    // Only the listener added last is asked. The temporary reference keeps it alive until its
    // handler returns.
    if (m_enabled && !m_keyListeners.empty()) Ref<Node>(m_keyListeners.back())->onBackKey();
}

std::vector<Node*> InputDispatcher::receiversAt(const Point& location) const {
    std::vector<Node*> receivers;
    if (!m_enabled) return receivers;
    for (Node* node : m_touchListeners) {
        if (!node->claimsTouchAt(location)) continue;
        receivers.push_back(node);
        if (node->swallowsTouches()) break;
    }
    return receivers;
}

void InputDispatcher::setEnabled(bool enabled) {
    m_enabled = enabled;
    // The flag is already down, so a handler that hears of the cancelling cannot begin a new
    // touch.
    if (!enabled) cancelAllTouches();
}

void InputDispatcher::addTouchListener(Node* node) {
    // Taken out first, since its priority may have changed and the search below relies on a sorted
    // list. The node then goes before others of equal priority: a new 0 among -1, 0, 0 lands
    // second and is asked before the older zeros.
    std::erase(m_touchListeners, node);
    const auto isAskedEarlier = [node](const Node* other) {
        return other->getTouchPriority() < node->getTouchPriority();
    };
    m_touchListeners.insert(std::partition_point(m_touchListeners.begin(), m_touchListeners.end(), isAskedEarlier),
                            node);
}

void InputDispatcher::removeTouchListener(Node* node) {
    std::erase(m_touchListeners, node);
    // The node also loses the fingers it holds, without a call to `onTouchCancelled`.
    for (Finger& finger : m_fingers) std::erase(finger.holders, node);
}

void InputDispatcher::addKeyListener(Node* node) {
    m_keyListeners.push_back(node);
}

void InputDispatcher::removeKeyListener(Node* node) {
    std::erase(m_keyListeners, node);
}

InputDispatcher::Finger* InputDispatcher::findFinger(int id) {
    for (Finger& finger : m_fingers) {
        if (finger.touch.id == id) return &finger;
    }
    return nullptr;
}

bool InputDispatcher::isListening(const Node* node) const {
    return contains(m_touchListeners, node);
}
