#pragma once

#include "yk/ui/YkNode.h"
#include "yk/ui/YkTableView.h"

#include <functional>
#include <string>

class ButtonLabelTTF;
class FramedIcon;
class YkLabelTTF;

/// A row of a list on parchment: a framed picture, a name on its plate, and under that a line of detail and buttons.
class CardRow final : public YkNode {
public:
    bool init() override;

    /// "" is no picture.
    void setPicture(const std::string& image);
    void setName(const std::string& text);
    void setDetail(const std::string& text);

    /// Where the detail stands, for a row that has a control there instead.
    Rect getDetailBounds() const;
    /// Places are counted from the right, and buttons that are never shown together may share one.
    ButtonLabelTTF* addButton(const char* key, int tag, std::function<void()> onTap, int place = 0);
    void showButton(int tag, bool isShown);

private:
    Rect getButtonBounds(int place) const;

    float m_textLeft = 0;
    FramedIcon* m_picture = nullptr;
    YkLabelTTF* m_name = nullptr;
    YkLabelTTF* m_detail = nullptr;
};

/// The card that fills a cell, made when it is first asked for.
CardRow* cardIn(TableViewCell* cell, int touchPriority);

/// A list with a card for each row.
template <class Row>
class CardTableView : public YkTableViewOf<Row> {
protected:
    /// Adds a new card's controls, once.
    virtual void initCard(CardRow* /*card*/) {}
    virtual void fillCard(CardRow* card, Row* row) = 0;

    CardRow* cardOf(TableViewCell* cell) const { return cardIn(cell, this->getPriority() - 1); }
    /// What the card shows just now.
    static Row* rowOf(const CardRow* card) { return static_cast<Row*>(card->getUserObject()); }

private:
    void initCell(TableViewCell* cell, YkCellItems& /*items*/) final { initCard(cardOf(cell)); }
    void updateCellSelf(TableViewCell* cell, Row* row) final {
        cardOf(cell)->setUserObject(row);
        fillCard(cardOf(cell), row);
    }
};
