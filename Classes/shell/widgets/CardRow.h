#pragma once

#include "shell/Rows.h"
#include "yk/ui/YkTableView.h"

#include <functional>
#include <string>
#include <type_traits>

class FramedIcon;

/// Where the rows of one list put their parts, in fractions of the row. A list whose screen gives them keeps its own
/// table beside the screen, and one whose screen does not takes `kCardRow`; a table outlives its list, and so is a
/// constant.
struct CardLayout {
    /// The paper behind the row, and its height.
    ui::Skin paper;
    float paperHeight;
    /// The picture's left edge, from the row's left edge, and its height; it stands halfway up.
    float pictureLeft;
    float pictureHeight;
    /// The name's plate, "bg_text_1.png", right of the picture, and the name's font.
    float plateY;
    float plateHeight;
    float nameFont;
    /// What sets the name off from its plate.
    ui::Edge nameEdge = ui::Edge::Shadow;
    /// The line of detail under the plate.
    float detailY;
    float detailFont;
    Color detailColor;
    /// The buttons, "bg_button_7.png": the first one's right edge from the row's right edge, their height and where.
    float buttonRight;
    float buttonY;
    float buttonHeight;
    /// Between the picture and the texts, and between buttons.
    float gap;
    /// A row about a player (`PersonCard`): the hero's face in the picture's place, the level's badge at the start of
    /// the plate, and the nickname's font.
    float faceHeight = 0.8f;
    float badgeHeight = 0.36f;
    float nicknameFont = 0.2f;
};

/// The rows of a list whose screen gives no proportions of its own.
inline constexpr CardLayout kCardRow{
    .paper = rows::kPaper,
    .paperHeight = 0.98f,
    .pictureLeft = 0.03f,
    .pictureHeight = 0.855f,
    .plateY = 0.72f,
    .plateHeight = 0.3f,
    .nameFont = 0.21f,
    .detailY = 0.32f,
    .detailFont = 0.2f,
    .detailColor = ui::kMoss,
    .buttonRight = 0.03f,
    .buttonY = 0.32f,
    .buttonHeight = 0.42f,
    .gap = 0.015f,
};

/// A row of a list on parchment: a framed picture, a name on its plate, and under that a line of detail and buttons.
class CardRow : public YkNode {
public:
    explicit CardRow(const CardLayout& layout) : m_layout(layout) {}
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
    const CardLayout& getLayout() const { return m_layout; }
    FramedIcon* getPicture() const { return m_picture; }
    YkLabelTTF* getNameLabel() const { return m_name; }
    Rect getButtonBounds(int place) const;

private:
    const CardLayout& m_layout;
    float m_textLeft = 0;
    FramedIcon* m_picture = nullptr;
    YkLabelTTF* m_name = nullptr;
    YkLabelTTF* m_detail = nullptr;
    YkLabelTTF* m_note = nullptr;
};

/// A list with a card for each row. A card that is made from a `CardLayout` is given the list's.
template <class Row, class Card = CardRow>
class CardTableView : public YkTableViewOf<Row> {
    static constexpr bool kIsCardRow = std::is_constructible_v<Card, const CardLayout&>;

public:
    CardTableView() requires(!kIsCardRow) = default;
    explicit CardTableView(const CardLayout& layout) requires kIsCardRow : m_layout(&layout) {}

protected:
    /// Adds a new card's controls, once.
    virtual void initCard(Card* /*card*/) {}
    virtual void fillCard(Card* card, Row* row) = 0;

    /// The card that fills a cell, made when it is first asked for. Its buttons take their taps before the row does.
    Card* cardOf(TableViewCell* cell) const {
        if (cell->getChildren().empty()) {
            if constexpr (kIsCardRow)
                return ui::add<Card>({cell, this->getPriority() - 1}, ui::kFull, *m_layout);
            else
                return ui::add<Card>({cell, this->getPriority() - 1}, ui::kFull);
        }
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

    const CardLayout* m_layout = nullptr;
};

/// The same for a card that fills itself, in its `show(Row*)`.
template <class Row, class Card>
class RowTable : public CardTableView<Row, Card> {
public:
    using CardTableView<Row, Card>::CardTableView;

private:
    void fillCard(Card* card, Row* row) final { card->show(row); }
};
