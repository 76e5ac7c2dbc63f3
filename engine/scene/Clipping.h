#pragma once

#include "engine/scene/Node.h"

/// Whether the node cannot be seen at this world point because an ancestor, such as a scroll view, clips it there.
inline bool isClippedAt(const Node& node, const Point& location) {
    for (const Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (const auto clip = ancestor->getClipRect(); clip && !clip->contains(location)) return true;
    }
    return false;
}
