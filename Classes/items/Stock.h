#pragma once
/// What the inventory and the forge have in common: a grid of what the player holds, and a pane about one entry.

#include "items/TabbedPanel.h"
#include "shell/Panels.h"
#include "shell/ValdrunePopupLayer.h"

class AmountSprite;
class DescriptionBox;
class FramedIcon;

/// One place of the grid: a framed picture with the amount held.
class StockSlot final : public YkNode {
public:
    explicit StockSlot(bool abbreviates) : m_abbreviates(abbreviates) {}

    bool init() override;

    void show(const std::string& image, int amount, bool isDimmed = false);

private:
    bool m_abbreviates;
    FramedIcon* m_icon = nullptr;
    Node* m_mask = nullptr;
    AmountSprite* m_amount = nullptr;
};

/// An invisible button over the bounds, for a table to register.
MenuItem* touchTarget(Node* cell, const Rect& bounds);

/// Four slots to a row, tagged from `firstTag`.
template <class Row>
class StockTableView : public YkTableViewOf<Row> {
public:
    static constexpr int kColumns = 4;
    static constexpr ui::TableShape kShape{.rowsInView = 4.35f, .columns = kColumns};

protected:
    StockTableView(int firstTag, bool abbreviates) : m_firstTag(firstTag), m_abbreviates(abbreviates) {}

    virtual void fillSlot(StockSlot* slot, const Row* row) = 0;

private:
    void initCell(TableViewCell* cell, YkCellItems& items) final {
        for (int column = 0; column < kColumns; ++column) {
            const Rect bounds = ui::gridSlot(cell, column, kColumns, 0.95f);
            items.emplace_back(touchTarget(cell, bounds));
            ui::addPassive<StockSlot>(cell, bounds, m_abbreviates)->setTag(m_firstTag + column);
        }
    }
    void updateCellChild(TableViewCell* cell, Row* row, int column, const YkCellItems& /*items*/) final {
        auto* slot = static_cast<StockSlot*>(cell->getChildByTag(m_firstTag + column));
        slot->setVisible(row != nullptr);
        if (row) fillSlot(slot, row);
    }

    int m_firstTag;
    bool m_abbreviates;
};

/// The pane's picture, name, amount and description. A subclass adds its buttons below them.
class StockDetailLayer : public YkNode {
protected:
    struct Fonts {
        float name;
        float amount;
        float description;
    };

    /// The description reaches down to `bottom`.
    void addOverview(const Fonts& fonts, float bottom);
    void showOverview(const std::string& image, const std::string& name, int amount, const std::string& description);

private:
    FramedIcon* m_icon = nullptr;
    YkLabelTTF* m_name = nullptr;
    YkLabelTTF* m_amount = nullptr;
    DescriptionBox* m_description = nullptr;
};

/// From left to right: the place of the pane, the panel with the grid, and the tabs.
class StockPopupLayer : public ValdrunePopupLayer {
protected:
    StockPopupLayer();

    void addListPanel(const std::string& title);
    Rect getPaneBounds() const;
    Rect getGridBounds() const;
    const TabbedPanel& getPanel() const { return m_panel; }

private:
    TabbedPanel m_panel;
};
