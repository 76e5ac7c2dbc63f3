#include "yk/ui/YkRadioGroup.h"

void YkRadioGroupItem::select(const Node* node) const {
    const bool chosen = node && (node == m_selected || node == m_normal);
    show(chosen, !chosen);
}

void YkRadioGroupItem::show(bool selected, bool normal) const {
    if (m_selected) m_selected->setVisible(selected);
    if (m_normal) m_normal->setVisible(normal);
}

void YkRadioGroup::select(const Node* node) const {
    for (const YkRadioGroupItem& item : m_items) item.select(node);
}

void YkRadioGroup::hideAll() const {
    for (const YkRadioGroupItem& item : m_items) item.hideAll();
}
