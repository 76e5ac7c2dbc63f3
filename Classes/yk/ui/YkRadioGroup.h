/// Switches a set of tabs or options between their selected and their normal look.
#pragma once

#include "engine/scene/Node.h"

#include <vector>

class YkRadioGroupItem {
public:
    /// `normal` may be null.
    YkRadioGroupItem(Node* selected, Node* normal) : m_selected(selected), m_normal(normal) {}

    /// Shows the selected look when `node` is either of the item's nodes, else the normal look.
    void select(const Node* node) const;
    void hideAll() const { show(false, false); }

private:
    void show(bool selected, bool normal) const;

    Ref<Node> m_selected;
    Ref<Node> m_normal;
};

/// A plain value, held by its screen: `m_tabs.addItem({selectedNode, normalNode})`.
class YkRadioGroup {
public:
    void addItem(YkRadioGroupItem item) { m_items.push_back(std::move(item)); }
    /// The item that owns `node` shows its selected look, every other its normal look.
    void select(const Node* node) const;
    void hideAll() const;

private:
    std::vector<YkRadioGroupItem> m_items;
};
