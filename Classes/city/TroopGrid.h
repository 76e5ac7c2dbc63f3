#pragma once
/// The grids of troop pictures in the barrack, the defence centre and the hospital.

#include "shell/Panels.h"

class FramedIcon;
class Troop;

/// A troop's picture with one or two counts at its foot.
class TroopSlot final : public YkNode {
public:
    bool init() override;

    /// How many the player holds, or a dark mask while the troop is locked.
    void showStock(const Troop& troop);
    /// How many are wounded and, above that, how many of them are chosen.
    void showWounded(const Troop& troop, int wounded, int chosen);

private:
    void show(const Troop& troop, const char* mask, const std::string& lower, const std::string& upper);

    FramedIcon* m_icon = nullptr;
    YkSprite* m_mask = nullptr;
    YkLabelTTF* m_lower = nullptr;
    YkLabelTTF* m_upper = nullptr;
};

/// Four slots to a row. A slot without a row is hidden.
template <class Row>
class TroopGrid : public YkTableViewOf<Row> {
public:
    static constexpr int kColumns = 4;

protected:
    virtual void fillSlot(TroopSlot* slot, Row* row) = 0;

private:
    static constexpr int kFirstSlotTag = 4301000;

    void initCell(TableViewCell* cell, YkCellItems& items) final {
        for (int column = 0; column < kColumns; ++column) {
            const Rect bounds = ui::gridSlot(cell, column, kColumns, 0.95f);
            ui::addPassive<TroopSlot>(cell, bounds)->setTag(kFirstSlotTag + column);
            items.emplace_back(YkMenuItemImage::create("bg_empty.png", "bg_empty.png", bounds, cell));
        }
    }
    void updateCellChild(TableViewCell* cell, Row* row, int column, const YkCellItems& /*items*/) final {
        auto* slot = static_cast<TroopSlot*>(cell->getChildByTag(kFirstSlotTag + column));
        slot->setVisible(row);
        if (row) fillSlot(slot, row);
    }
};

/// What can be trained or built, with the amounts held. A tap leads to the training popup, or asks about the academy.
class TrainableTableView : public TroopGrid<Troop> {
protected:
    /// `popup` is the ancestor that steps aside for the training, and answers the question of that tag.
    TrainableTableView(YkPopupLayer* popup, int lockedTag) : m_popup(popup), m_lockedTag(lockedTag) {}

    /// Lists the traps, or everything else.
    void listTroops(bool traps);
    /// Whether an unlocked troop may be trained now. If not, the player has been told why.
    virtual bool requireTrainable(const Troop& /*troop*/) { return true; }

private:
    void fillSlot(TroopSlot* slot, Troop* troop) final { slot->showStock(*troop); }
    void touchChildCallback(Node* node, Troop* troop) final;

    YkPopupLayer* m_popup;
    int m_lockedTag;
};

class BarrackTroopTableView final : public TrainableTableView {
public:
    static constexpr int kTagLocked = 4300101;

    static BarrackTroopTableView* create(ui::Host host, const Rect& bounds, YkPopupLayer* barrack);
    explicit BarrackTroopTableView(YkPopupLayer* barrack) : TrainableTableView(barrack, kTagLocked) {}

private:
    bool requireTrainable(const Troop& troop) override;
};

class DefenceCenterTrapTableView final : public TrainableTableView {
public:
    static constexpr int kTagLocked = 4400101;

    static DefenceCenterTrapTableView* create(YkPopupLayer* centre, const Rect& bounds);
    explicit DefenceCenterTrapTableView(YkPopupLayer* centre) : TrainableTableView(centre, kTagLocked) {}
};
