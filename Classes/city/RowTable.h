#pragma once

#include "shell/Panels.h"
#include "yk/ui/YkTableView.h"

/// A one-column table whose cells each hold a `View`: a widget that is constructed from the table's place on the
/// screen, to which its buttons keep their touches, and that has a `show(Row*)`.
template <class Row, class View>
class RowTable final : public YkTableViewOf<Row> {
public:
    /// Added to the host, which must stand where it will come to rest.
    static RowTable* create(ui::Host host, const Rect& bounds, const ui::TableShape& shape) {
        auto* table = ui::table<RowTable>(host, bounds, shape);
        table->m_region = table->getVisibleRegion();
        return table;
    }

private:
    static constexpr int kViewTag = 1;

    void initCell(TableViewCell* cell, YkCellItems& /*items*/) override {
        ui::add<View>({cell, this->getPriority()}, ui::kFull, m_region)->setTag(kViewTag);
    }
    void updateCellSelf(TableViewCell* cell, Row* row) override {
        static_cast<View*>(cell->getChildByTag(kViewTag))->show(row);
    }

    Rect m_region;
};
