#pragma once
/// A strip of tabs of which exactly one is selected: a table with one object for each tab.

#include "yk/ui/YkTableView.h"

class YkTabView : public YkTableView {
public:
    /// Places the strip for `parent`, without adding it, and selects the first tab.
    bool init(const Rect& rect, Node* parent, DataArray tabs, int tabsPerCell = 1);
    using YkTableView::init;

    /// Changes the look without reporting it.
    void setSelectedIndex(int index);
    /// -1 without tabs.
    int getSelectedIndex() const;

protected:
    /// Builds a tab's look in the cell and returns the node that marks it as selected.
    virtual Node* initTab(TableViewCell* /*cell*/) { return nullptr; }
    /// The player has touched a tab.
    virtual void selectedIndexChanged(int /*index*/) {}

    void initCell(TableViewCell* cell, YkCellItems& items) override;
    void updateCellSelf(TableViewCell* cell, Object* tab) override;
    void touchChildCallback(Node* node, Object* tab) override;
};
