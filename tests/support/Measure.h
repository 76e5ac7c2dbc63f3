/// What a screen's layout check reads off the nodes that a player sees: places and sizes in fractions of another
/// node, as the screens are laid out, and a label's font and colour.
#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

class TextLabel;

namespace measure {

/// The node's bounds in fractions of the reference's, as the screens give them: its centre and its size, y up.
Rect within(const Node* node, const Node* reference);
/// How far the node's left edge lies from the reference's left edge, in fractions of the reference's width.
float fromLeft(const Node* node, const Node* reference);
/// How far its right edge lies from the reference's right edge.
float fromRight(const Node* node, const Node* reference);
/// The label's font, in fractions of the reference's height, as a screen asks for it.
float font(const TextLabel* label, const Node* reference);

/// The nearest ancestor of the node, itself included, that is of that class; null if there is none.
template <class T>
T* enclosing(const Node* node) {
    for (Node* at = const_cast<Node*>(node); at; at = at->getParent())
        if (auto* found = dynamic_cast<T*>(at)) return found;
    return nullptr;
}

/// One rule of a screen's layout: the rule in words, what the screen shows, and the number that the rule gives.
struct Rule {
    std::string says;
    float measured;
    float expected;
};

/// Fails each rule whose measure is off by more than what drawing in whole points can leave.
void expect(const std::vector<Rule>& rules);

} // namespace measure
