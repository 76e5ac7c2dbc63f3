#pragma once

#include "shell/Ui.h"
#include "yk/ui/YkTableView.h"

#include <functional>
#include <string>

class FramedIcon;

/// A row of a list on parchment: a framed picture, a name on its plate, and under that a line of detail and buttons.
class CardRow : public YkNode {
public:
    bool init() override;

    /// "" is no picture.
    void setPicture(const std::string& image);
    void setPictureFrame(const std::string& frame);
    void setName(const std::string& text);
    void setDetail(const std::string& text);

    /// Where the detail stands, for a row that has a control there instead.
    Rect getDetailBounds() const;
    /// Places are counted from the right, and buttons that are never shown together may share one.
    ButtonLabelTTF* addButton(const char* key, int tag, std::function<void()> onTap, int place = 0);
    void showButton(int tag, bool isShown);
    /// A remark in the place of a button. It stays in the place that it is first given.
    void setNote(const std::string& text, int place = 0);

protected:
    FramedIcon* getPicture() const { return m_picture; }
    YkLabelTTF* getNameLabel() const { return m_name; }
    Rect getButtonBounds(int place) const;

private:
    float m_textLeft = 0;
    FramedIcon* m_picture = nullptr;
    YkLabelTTF* m_name = nullptr;
    YkLabelTTF* m_detail = nullptr;
    YkLabelTTF* m_note = nullptr;
};

/// A list with a card for each row.
template <class Row, class Card = CardRow>
class CardTableView : public YkTableViewOf<Row> {
protected:
    /// Adds a new card's controls, once.
    virtual void initCard(Card* /*card*/) {}
    virtual void fillCard(Card* card, Row* row) = 0;

    /// The card that fills a cell, made when it is first asked for. Its buttons take their taps before the row does.
    Card* cardOf(TableViewCell* cell) const {
        if (cell->getChildren().empty()) return ui::add<Card>({cell, this->getPriority() - 1}, ui::kFull);
        return static_cast<Card*>(cell->getChildren().front().get());
    }
    /// What the card shows just now.
    static Row* rowOf(const Node* card) { return static_cast<Row*>(card->getUserObject()); }

private:
    void initCell(TableViewCell* cell, YkCellItems& /*items*/) final { initCard(cardOf(cell)); }
    void updateCellSelf(TableViewCell* cell, Row* row) final {
        cardOf(cell)->setUserObject(row);
        fillCard(cardOf(cell), row);
    }
};

/// The same for a card that fills itself, in its `show(Row*)`.
template <class Row, class Card>
class RowTable : public CardTableView<Row, Card> {
    void fillCard(Card* card, Row* row) final { card->show(row); }
};
