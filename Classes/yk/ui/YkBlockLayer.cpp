/*
 * Decides whether a touch stops at this layer or passes to what lies beneath, by testing it
 * against the touch nodes, each in its parent's space.
 */
#include "yk/ui/YkBlockLayer.h"

#include "yk/util/Utils.h"

YkBlockLayer* YkBlockLayer::create(bool showBackdrop) {
    auto* layer = makeTemporary<YkBlockLayer>();
    layer->setIsShowBg(showBackdrop);
    layer->initAsSubLayer();
    return layer;
}

bool YkBlockLayer::claimsTouchAt(const Point& location) const {
    return m_touchNodes.empty() ? !m_removeOnTouch : touchNodeAt(location) == nullptr;
}

bool YkBlockLayer::onTouchBegan(const Touch& touch) {
    if (claimsTouchAt(touch.location)) return true;
    onNodeTouch(touchNodeAt(touch.location));
    return false;
}

Node* YkBlockLayer::touchNodeAt(const Point& location) const {
    return Utils::findFirst(m_touchNodes, [&](const Node* node) {
        // A node that has been taken out of its parent lets nothing through.
        return node->getParent() && node->getBoundingBox().contains(node->getParent()->convertToNodeSpace(location));
    });
}
