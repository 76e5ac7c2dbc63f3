#pragma once
/// Hands touches, the wheel and the back key to the nodes that listen for them.

#include "engine/core/Object.h"
#include "engine/scene/Touch.h"

#include <vector>

class Node;

/// The host feeds it events in world coordinates. It knows priorities only, neither visibility nor z-order.
class InputDispatcher {
public:
    void touchBegan(int id, const Point& location);
    void touchMoved(int id, const Point& location);
    void touchEnded(int id, const Point& location);
    void touchCancelled(int id);
    void cancelAllTouches();
    /// Offers a drag by so many points to whoever would get a touch there, and to their ancestors.
    void wheel(const Point& location, const Point& drag);
    void backKey();

    /// Who would claim a touch at this point, in the order of asking, up to the first that swallows it.
    std::vector<Node*> receiversAt(const Point& location) const;

    /// While disabled, events are dropped. Disabling cancels the touches under way.
    void setEnabled(bool enabled);

private:
    friend class Node;

    struct Finger {
        Touch touch;
        std::vector<Node*> holders;
    };

    void addTouchListener(Node* node);
    void removeTouchListener(Node* node);
    void addKeyListener(Node* node);
    void removeKeyListener(Node* node);

    Finger* findFinger(int id);
    bool isListening(const Node* node) const;
    void lift(int id, void (Node::*handler)(const Touch&));

    std::vector<Node*> m_touchListeners; ///< In the order of asking.
    std::vector<Node*> m_keyListeners;
    std::vector<Finger> m_fingers;
    bool m_enabled = true;
};
