/*
 * Checks tables and tabs as a player uses them, with taps, drags and two fingers on a stage whose
 * clock is moved by hand. The fixture's show() builds a table of numbers, where a row's text
 * equals its index, and the table writes its callbacks to the notes shared with the fixture. A
 * test acts, then reads the visible texts, the arrows at the edges and the notes, which taken()
 * empties, so each check sees what happened since the one before. Scrolling and the closing of
 * gaps take time, so the stage has to be advanced before the rows are read.
 */
#include "PopupFixture.h"

#include "engine/core/Clock.h"
#include "yk/ui/YkLabelTTF.h"
#include "yk/ui/YkMenuItem.h"
#include "yk/ui/YkScale9Sprite.h"
#include "yk/ui/YkScrollBarSprite.h"
#include "yk/ui/YkTabView.h"
#include "yk/util/YkNumber.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<Ref<YkInteger>> numbers(int count) {
    std::vector<Ref<YkInteger>> list;
    for (int i = 0; i < count; ++i) list.push_back(makeRef<YkInteger>(i));
    return list;
}

/// Shows each number as a text; with several columns, on a button of its own.
class NumberTable final : public YkTableViewOf<YkInteger> {
public:
    // Keeps a reference to the fixture's list, which therefore has to outlive the table.
    explicit NumberTable(std::vector<std::string>& notes) : m_notes(notes) {}

    int fills = 0;

private:
    // Builds the children once for a cell, and the update methods fill them in later. Three
    // columns are a third wide each and centred at 1/6, 1/2 and 5/6; the factor 0.9 leaves a gap
    // between neighbours. The label's tag is its column, which is how it is found again. A single
    // column gets no button, so a touch belongs to the whole row.
    void initCell(TableViewCell* cell, YkCellItems& items) override {
        const float width = 1.0f / getColumn();
        for (int column = 0; column < getColumn(); ++column) {
            const Rect rect{width * (column + 0.5f), 0.5f, width * 0.9f, 0.9f};
            YkLabelTTF::create("", 0.3f, rect, cell)->setTag(column);
            if (getColumn() == 1) continue;
            items.emplace_back(YkMenuItemImage::create("slot.png", "", rect, cell, [this] { note("button"); }));
        }
    }
    // A row without columns is filled as column 0, so both ways of filling are counted in the same
    // place.
    void updateCellSelf(TableViewCell* cell, YkInteger* number) override { updateCellChild(cell, number, 0, {}); }
    void updateCellChild(TableViewCell* cell, YkInteger* number, int column, const YkCellItems&) override {
        // The number is null for a column past the end of the data, shown as "-". The cast relies
        // on the tags given in initCell().
        static_cast<YkLabelTTF*>(cell->getChildByTag(column))->setString(number ? textOf(number) : "-");
        ++fills;
    }
    void touchChildCallback(Node*, YkInteger* number) override { note("tap " + textOf(number)); }
    void doubleTouchChildCallback(YkInteger* number) override { note("double " + textOf(number)); }
    void pageUp() override { note("page up"); }
    void pageDown() override { note("page down"); }

    static std::string textOf(const YkInteger* number) { return std::to_string(number->getValue()); }
    void note(const std::string& text) { m_notes.push_back(text); }

    std::vector<std::string>& m_notes;
};

class Tabs final : public YkTabView {
public:
    std::vector<int> reported;

private:
    // Marks the selected tab, so finding the one "*" on the stage tells where the selection is.
    Node* initTab(TableViewCell* cell) override { return YkLabelTTF::create("*", 0.5f, {0.5f, 0.5f, 1, 1}, cell); }
    void selectedIndexChanged(int index) override { reported.push_back(index); }
};

/// The table spans x 200 to 800 and y 100 to 400, in three rows of 100 points.
class Table : public PopupFixture {
protected:
    Table() {
        for (const char* name : {"slot.png", "upper.png", "lower.png"}) pictures::load(name, 20, 20);
        pictures::load("thumb.png", 13, 191);
    }

    // The priority is set before init(), and the data come last, when size, order and borders are
    // known. The numbers are kept in the fixture so that a test can name a row by its object.
    void show(int count, int columns = 1, int maximumChecked = 1, FillOrder order = FillOrder::TopDown) {
        table = makeTemporary<NumberTable>(notes);
        table->setPriority(popup->getPriority());
        table->init({0.5f, 0.5f, 0.6f, 0.6f}, 3, popup, maximumChecked, columns, ScrollDirection::Vertical, order);
        table->createBorder("upper.png", "lower.png");
        popup->addChild(table);
        table->setDataArray(rows = numbers(count));
    }
    // Starts in the middle of the table; a positive distance moves the content up, towards later
    // rows. The pause gives the table time to settle.
    void pull(float dy) {
        stage.drag({500, 250}, {500, 250 + dy});
        stage.advance(200ms);
    }

    NumberTable* table = nullptr;
    std::vector<Ref<YkInteger>> rows;
};

TEST_F(Table, APlayerPicksATabPagesThroughAGridAndDoubleTapsAnItem) {
    auto* tabs = makeTemporary<Tabs>();
    tabs->setPriority(popup->getPriority());
    const auto tabObjects = numbers(3);
    tabs->init({0.5f, 0.95f, 0.6f, 0.1f}, popup, {tabObjects.begin(), tabObjects.end()});
    popup->addChild(tabs);
    show(30, 3);
    table->createScrollBar("thumb.png", 0.02f);
    const auto thumb = [&] { return stage.find<YkScrollBarSprite>()->getThumb()->getWorldBoundingBox(); };

    // Three tabs share x 200 to 800, so the third is centred at 700. This tap is reported;
    // setSelectedIndex() below changes the index without a report, and 3, one past the end, is
    // ignored.
    stage.tapAt({700, 475});
    EXPECT_THAT(tabs->reported, ElementsAre(2));
    ASSERT_EQ(stage.findAll("*").size(), 1u);
    EXPECT_EQ(stage.locate("*"), Point(700, 475));
    tabs->setSelectedIndex(1);
    tabs->setSelectedIndex(3);
    EXPECT_EQ(tabs->getSelectedIndex(), 1);
    EXPECT_THAT(tabs->reported, ElementsAre(2));

    EXPECT_TRUE(stage.shows("lower.png") && !stage.shows("upper.png"));
    // The thumb stays 7.5 points inside the table at both ends: 400 - 7.5 here and 100 + 7.5 at
    // the bottom.
    EXPECT_NEAR(thumb().top(), 392.5f, 0.01);
    pull(200);
    EXPECT_TRUE(stage.shows("lower.png") && stage.shows("upper.png"));
    EXPECT_THAT(taken(), IsEmpty());
    // Thirty numbers in three columns are 10 rows, or 1000 points, of which 300 show, so 700 can
    // be scrolled. 200 + 560 = 760 goes 60 past the end and asks for a page. The pull back by 760
    // from 700 goes 60 past the top.
    pull(560);
    EXPECT_THAT(taken(), ElementsAre("page down"));
    EXPECT_TRUE(!stage.shows("lower.png") && stage.shows("upper.png"));
    EXPECT_NEAR(thumb().y, 107.5f, 0.01);

    stage.tap("28");
    stage.tap("28");
    // On the second tap the double tap is noted before the button's own callback, an order the
    // next test relies on.
    EXPECT_THAT(taken(), ElementsAre("button", "tap 28", "double 28", "button", "tap 28"));
    pull(-760);
    EXPECT_THAT(taken(), ElementsAre("page up"));
}

TEST_F(Table, ADoubleTapNeedsTheSameButtonWithin300Milliseconds) {
    show(6, 3);
    // Moves the clock by exactly the given pause and returns the first note, which is "double" if
    // the tap counted as one and "button" if not.
    const auto tapAfter = [&](std::chrono::milliseconds pause, const char* text) {
        advanceVirtualClock(pause);
        stage.press(stage.locate(text));
        stage.lift(stage.locate(text));
        return taken().front();
    };
    EXPECT_EQ(tapAfter(0ms, "4"), "button");
    EXPECT_EQ(tapAfter(301ms, "4"), "button");
    table->reloadData();
    // The tap before was too late to be a double but counts as the first of a new pair. 300
    // milliseconds are still in time, even though the cells were reloaded in between.
    EXPECT_EQ(tapAfter(300ms, "4"), "double 4");
    EXPECT_EQ(tapAfter(0ms, "5"), "button");
}

TEST_F(Table, ColumnsPastTheDataAreEmptyAndTheCheckedLimitHolds) {
    show(7, 3, 2);
    EXPECT_THAT(stage.texts(), ElementsAre("0", "1", "2", "3", "4", "5", "6", "-", "-"));
    // An empty column has a button but no data, so tapping it leaves no note at all. With 0 and 5
    // checked the limit of 2 is reached and 6 is refused without a note; 0 can still be tapped and
    // stays checked.
    stage.tap(Target("-").nth(0));
    for (const char* text : {"0", "5", "6", "0"}) stage.tap(text);
    EXPECT_THAT(taken(), ElementsAre("button", "tap 0", "button", "tap 5", "button", "tap 0"));
    EXPECT_THAT(table->getCheckedRows(), ElementsAre(rows[0], rows[5]));
}

TEST_F(Table, ATappedRowBecomesTheOneChoiceEvenIfRefreshedUnderTheFinger) {
    show(5);
    // Shared by all tables, so it is cleared again below for the tests that follow.
    YkTableView::s_commonClickSoundFileName = "click.mp3";
    stage.tap("0");
    stage.press({500, 150});
    // The same rows are set while the finger is down on row 2, and the press has to survive that.
    // The fills are reset afterwards, so the 3 counted are the visible rows refreshed by the
    // choice moving from 0 to 2.
    table->setDataArray(rows);
    table->fills = 0;
    stage.lift({500, 150});
    YkTableView::s_commonClickSoundFileName.clear();

    EXPECT_THAT(taken(), ElementsAre("tap 0", "tap 2"));
    EXPECT_THAT(table->getCheckedRows(), ElementsAre(rows[2]));
    EXPECT_EQ(table->fills, 3);
    EXPECT_THAT(stage.playedSounds(), ElementsAre("click.mp3", "click.mp3"));
}

TEST_F(Table, HidingItOrASecondFingerCancelsAPressAndTheNextTapWorks) {
    show(9);
    stage.press({500, 150});
    table->setVisible(false);
    // Hiding the table has cancelled the press, so this lift is no tap. Setting data while hidden
    // must not bring the arrows back.
    stage.lift({500, 150});
    table->setDataArray(rows);
    EXPECT_FALSE(stage.shows("lower.png"));
    table->setVisible(true);

    stage.press({500, 150});
    // The second finger cancels the first one's press, and neither lift counts. The tap after that
    // must work, so no finger may be remembered as still down.
    stage.press({500, 250}, 1);
    stage.lift({500, 250}, 1);
    stage.lift({500, 150});
    stage.tap("1");
    EXPECT_THAT(taken(), ElementsAre("tap 1"));
}

TEST_F(Table, RowsAreRefreshedOnceMoreAfterScrollingStops) {
    show(9);
    stage.advance(2s);
    pull(50);
    EXPECT_TRUE(table->isScrolling());
    table->fills = 0;
    stage.advance(2s);
    EXPECT_FALSE(table->isScrolling());
    // After a pull of 50 the view of 300 points is not in line with the rows of 100 and touches
    // four of them; each is filled once.
    EXPECT_EQ(table->fills, 4);
}

TEST_F(Table, RemovingAndInsertingLeaveTheOtherRowsWhereTheyAre) {
    show(6);
    table->removeCellByData(rows[5]);
    EXPECT_EQ(table->getRows(), rows) << "a row out of view is left alone";
    table->removeCellByData(rows[1]);
    EXPECT_THAT(stage.texts(), ElementsAre("0", "2", "3"));

    // insertCellAtIndex() is given just an index, so the data have to hold the row again before it
    // is called.
    table->setDataArray(rows, false);
    table->insertCellAtIndex(1);
    EXPECT_THAT(stage.texts(), ElementsAre("0", "1", "2"));

    pull(300);
    // The table is at its end, showing 3 to 5. With the last row gone the others move to fill the
    // space, and 2 comes into view.
    table->removeCellAtIndex(5);
    stage.advance(200ms);
    EXPECT_THAT(stage.texts(), ElementsAre("2", "3", "4"));
    for (int last = 4; last >= 0; --last) {
        table->removeCellAtIndex(last);
        stage.advance(200ms);
    }
    EXPECT_THAT(stage.texts(), IsEmpty());
    EXPECT_FALSE(stage.shows("upper.png") || stage.shows("lower.png"));
}

TEST_F(Table, FilledFromTheBottomItStartsThereAndCentresARowOnRequest) {
    show(9, 1, 1, FillOrder::BottomUp);
    // Texts are listed from top to bottom, so row 0 is at the lower edge.
    EXPECT_THAT(stage.texts(), ElementsAre("2", "1", "0"));
    table->ensureVisible(rows[5]);
    EXPECT_THAT(stage.texts(), ElementsAre("6", "5", "4"));
    // The last row cannot be centred, as nothing lies beyond it; it ends up at the upper edge.
    // Once it is removed, the view has to fall back to 7, 6 and 5 and leave no gap.
    table->ensureVisible(rows[8]);
    table->removeCellByData(rows[8]);
    stage.advance(200ms);
    EXPECT_THAT(stage.texts(), ElementsAre("7", "6", "5"));
}

} // namespace
