#pragma once
/// What a function of `Screens.h` returns until its screen exists. This file goes with its last use.

#include "shell/Screens.h"

/// Turns into a popup that can be closed, a scene that leads back to the city, or an empty panel.
struct NotYetBuilt {
    operator ValdrunePopupLayer*() const;
    operator ValdruneMainLayer*() const;
    operator YkNode*() const;
    operator OrderListPanel*() const;
    operator ChatStrip*() const;
    operator YkTableView*() const;

    Rect bounds;
    Node* parent = nullptr;
};

inline NotYetBuilt notYetBuilt(const Rect& bounds = {}, Node* parent = nullptr) {
    return {bounds, parent};
}
