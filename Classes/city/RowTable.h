#pragma once

#include "shell/Ui.h"
#include "yk/ui/YkTableView.h"

/// A one-column table whose cells each hold a `View`: a widget with a `show(Row*)`.
template <class Row, class View>
class RowTable final : public YkTableViewOf<Row> {
private:
    static constexpr int kViewTag = 1;

    void initCell(TableViewCell* cell, YkCellItems& /*items*/) override {
        ui::add<View>({cell, this->getPriority()}, ui::kFull)->setTag(kViewTag);
    }
    void updateCellSelf(TableViewCell* cell, Row* row) override {
        static_cast<View*>(cell->getChildByTag(kViewTag))->show(row);
    }
};
