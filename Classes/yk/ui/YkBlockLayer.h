#pragma once

#include "yk/ui/YkPopupLayer.h"

/// Swallows the touches on everything beneath it, except on the nodes that it is told to let through.
class YkBlockLayer : public YkPopupLayer {
public:
    /// Already shown.
    static YkBlockLayer* create(bool showBackdrop);

    void addTouchNode(Node* node) { m_touchNodes.emplace_back(node); }
    void clearTouchNode() { m_touchNodes.clear(); }
    /// While there are no touch nodes, every touch passes and is reported to `onNodeTouch`.
    void setRemoveOnTouch(bool removeOnTouch) { m_removeOnTouch = removeOnTouch; }
    bool getRemoveOnTouch() const { return m_removeOnTouch; }

    bool claimsTouchAt(const Point& location) const override;
    bool onTouchBegan(const Touch& touch) override;

protected:
    /// A touch is passing through, on that touch node if there are any.
    virtual void onNodeTouch(Node* /*node*/) {}

private:
    Node* touchNodeAt(const Point& location) const;

    bool m_removeOnTouch = false;
    std::vector<Ref<Node>> m_touchNodes;
};
