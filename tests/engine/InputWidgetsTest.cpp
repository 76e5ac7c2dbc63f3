/*
 * Drives menus, scroll views, tables and edit boxes with made-up touches, wheel turns, keys and
 * passing time, and checks where they end up. Input goes through the fixture's input object or the
 * shared TextInput, and run lets time pass for glides and bounces. Menu items and the edit box's
 * delegate calls append to notes, which taken() hands over for comparison. Scroll views and tables
 * are checked by their offsets and by the cells they hold.
 */
#include "SceneFixture.h"

#include "engine/widgets/EditBox.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Scale9Sprite.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/TextLabel.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Menus : public SceneFixture {
protected:
    MenuItem* button(const std::string& name, Point centre) {
        // The name is captured by value, because the callback outlives this call.
        MenuItem* item = MenuItem::create([this, name] { notes.push_back(name); });
        item->setContentSize({50, 50});
        item->setPosition(centre);
        return item;
    }
};

TEST_F(Menus, TheSelectionFollowsOneFingerAndOnlyItsEndActivates) {
    MenuItem* left = button("left", {100, 100});
    add<Menu>(std::vector{left, button("right", {200, 100})});
    input.touchBegan(0, {100, 100});
    EXPECT_TRUE(left->isSelected());
    // A second finger pressed and lifted on the same item while the first is down must activate
    // nothing.
    input.touchBegan(1, {100, 100});
    input.touchEnded(1, {100, 100});
    input.touchMoved(0, {200, 100});
    EXPECT_FALSE(left->isSelected());
    input.touchEnded(0, {200, 100});
    input.touchBegan(0, {100, 100});
    // A cancelled touch activates nothing either, so "right" stays the only note.
    input.touchCancelled(0);
    EXPECT_THAT(taken(), ElementsAre("right"));
}

TEST_F(Menus, HiddenAndDisabledItemsLetTheTouchThrough) {
    MenuItem* hidden = button("hidden", {100, 100});
    MenuItem* disabled = button("disabled", {100, 100});
    hidden->setVisible(false);
    disabled->setEnabled(false);
    // The four share one place. The tap passes the first two and stops at the third, so the fourth
    // stays silent.
    add<Menu>(std::vector{hidden, disabled, button("third", {100, 100}), button("fourth", {100, 100})});
    tap({100, 100});
    // With the scene hidden, the same tap must reach none of its items.
    scene->setVisible(false);
    tap({100, 100});
    EXPECT_THAT(taken(), ElementsAre("third"));
}

TEST_F(Menus, OneThatLeftTheStageUnderAFingerWorksWhenItIsBack) {
    auto* menu = add<Menu>(std::vector{button("click", {100, 100})});
    input.touchBegan(0, {100, 100});
    menu->removeFromParent();
    // The finger lifts while the menu is off the stage, which must neither click nor leave the
    // menu waiting for that finger. The one "click" comes from the later tap.
    input.touchEnded(0, {100, 100});
    scene->addChild(menu);
    tap({100, 100});
    EXPECT_THAT(taken(), ElementsAre("click"));
}

/// A view of 200 by 200 at the origin, onto 1000 by 1000.
class Scrolling : public SceneFixture, public ScrollViewDelegate {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        view = add<ScrollView>();
        view->setViewSize({200, 200});
        view->setContentSize({1000, 1000});
        // On each axis the offset runs from 200 - 1000 = -800 to 0, so this starts in the middle
        // with room both ways.
        view->setContentOffset({-400, -400});
        view->setDelegate(this);
    }
    void scrollViewDidScroll(ScrollView*) override {
        // Most tests leave onScroll empty, and calling an empty std::function throws.
        if (onScroll) onScroll();
    }
    // Runs a frame after each step, so the view sees a steady speed, and lifts the finger without
    // a pause. That is what sets off a glide.
    void flick(Point step, int frames) {
        Point finger{100, 100};
        input.touchBegan(0, finger);
        for (int i = 0; i < frames; ++i) {
            input.touchMoved(0, finger += step);
            run(kFrame);
        }
        input.touchEnded(0, finger);
    }

    ScrollView* view = nullptr;
    std::function<void()> onScroll;
};

TEST_F(Scrolling, ADragStartsAtTenPointsKeepsToItsDirectionAndGlidesOnlyIfStillMoving) {
    view->setDirection(ScrollDirection::Vertical);
    input.touchBegan(0, {100, 100});
    input.touchMoved(0, {100, 109});
    EXPECT_EQ(view->getContentOffset(), Point(-400, -400));
    // Once past the threshold the whole 30 points from the start count, giving -400 + 30 = -370,
    // while the 50 across are dropped. The half second of rest before lifting means no glide
    // follows.
    input.touchMoved(0, {150, 130});
    run(0.5f);
    input.touchEnded(0, {150, 130});
    run(1);
    EXPECT_EQ(view->getContentOffset(), Point(-400, -370));

    // The drag alone covers 6 * 10 = 60 points and reaches -310, so getting past -200 takes a
    // glide.
    flick({0, 10}, 6);
    run(3);
    EXPECT_GT(view->getContentOffset().y, -200);
    flick({0, 20}, 6);
    run(3);
    EXPECT_EQ(view->getContentOffset(), Point(-400, 0)) << "it has bounced back from beyond the end";
    // A view at rest must leave nothing scheduled.
    EXPECT_TRUE(director.getScheduler().isIdle());
}

TEST_F(Scrolling, ADragBeyondTheEndMeetsResistanceAndComesBackTheSameWay) {
    view->setContentOffset({-400, -50});
    input.touchBegan(0, {100, 100});
    // The finger travels 1900 points, yet the view may go only 60 to 80 points past its end, 0.3
    // to 0.4 of its height of 200.
    for (float y = 150; y <= 2000; y += 50) input.touchMoved(0, {100, y});
    EXPECT_GT(view->getContentOffset().y, 0.3f * view->getViewSize().height);
    EXPECT_LT(view->getContentOffset().y, 0.4f * view->getViewSize().height);

    // Back where it began, the finger must find the old offset again, so resistance may not add up
    // from move to move.
    input.touchMoved(0, {100, 100});
    EXPECT_NEAR(view->getContentOffset().y, -50, 1);
}

TEST_F(Scrolling, TheDelegateMayShiftTheOffsetUnderADragOrAGlide) {
    view->setBounceable(false);
    int shifts = 0;
    onScroll = [&] {
        // The early return also ends a call that the shift itself sets off, since the new offset
        // lies below -300.
        if (view->getContentOffset().x < -300) return;
        ++shifts;
        view->setContentOffset(view->getContentOffset() - Point(200, 0));
    };
    flick({30, 0}, 5);
    // The drag goes -370, -340, -310, then -280, which is shifted to -480, and the last step gives
    // -450. The drag must carry on from the shifted offset.
    EXPECT_EQ(view->getContentOffset().x, -450);
    run(3);
    // One shift came from the drag, so at least two more must come during the glide.
    EXPECT_GE(shifts, 3);

    view->setContentOffset({-5000, 5000});
    EXPECT_EQ(view->getContentOffset(), Point(-800, 0));
}

TEST_F(Scrolling, TheWheelStopsAtTheEndsPassesButtonsInsideAndNotLayersAbove) {
    MenuItem* button = MenuItem::create(nullptr);
    button->setContentSize({2000, 2000});
    view->getContainer()->addChild(Menu::create({button}));
    // The button covers the view but must not keep the wheel from it; the offset stops at 0
    // instead of 4600.
    input.wheel({100, 100}, {0, 5000});
    EXPECT_EQ(view->getContentOffset(), Point(-400, 0));

    // This layer listens ahead of the view, so the next turn must not move the offset to -50.
    add<Layer>()->listenForTouches(-1000);
    input.wheel({100, 100}, {0, -50});
    EXPECT_EQ(view->getContentOffset(), Point(-400, 0));
}

/// Rows of 40 points in a view of 100.
struct Rows final : TableView {
    Rows() { setViewSize({100, 100}); }

    int getCellCount() const override { return count; }
    Size getCellSize() const override { return {100, 40}; }
    TableViewCell* cellAtIndex(int) override {
        // A used cell is taken first, so cellsMade counts only those that had to be made.
        if (TableViewCell* cell = dequeueCell()) return cell;
        ++cellsMade;
        return makeTemporary<TableViewCell>();
    }
    std::vector<int> indices() const {
        std::vector<int> result;
        for (const TableViewCell* cell : getUsedCells()) result.push_back(cell->getIndex());
        return result;
    }

    int count = 10'000;
    int cellsMade = 0;
};

using Tables = SceneFixture;

TEST_F(Tables, OnlyTheCellsInViewExistAndAreUsedAgain) {
    Rows* table = add<Rows>();
    table->reloadData();
    EXPECT_THAT(table->indices(), ElementsAre(0, 1, 2));
    // The top row fills 60 to 100, as y runs up.
    EXPECT_EQ(table->getCellAt({50, 99})->getWorldBoundingBox().y, 60);

    // 100 turns of 27 make 2700 points, so the view shows 2700 to 2800: row 67 from its middle,
    // then 68 and 69.
    for (int i = 0; i < 100; ++i) input.wheel({50, 50}, {0, 27});
    EXPECT_THAT(table->indices(), ElementsAre(67, 68, 69));
    // Between rest positions four rows can show at once, as at 27 points, where rows 0 to 3 do.
    // More than four cells would mean they were not reused.
    EXPECT_EQ(table->cellsMade, 4);

    TableViewCell* cell = table->getCell(68);
    // The scheduled call serves only as a mark that would be lost if the cell left the stage
    // during the update.
    cell->schedule(&Node::stopAllActions, 10);
    table->updateCellAtIndex(68);
    EXPECT_EQ(table->getCell(68), cell);
    EXPECT_TRUE(cell->isScheduled(&Node::stopAllActions)) << "it has not left the stage";
}

TEST_F(Tables, AReloadKeepsTheRowsInViewAsFarAsItCan) {
    Rows* table = add<Rows>();
    const auto reloadWith = [table](int count) {
        table->count = count;
        table->reloadData();
        return table->indices();
    };
    EXPECT_THAT(reloadWith(0), IsEmpty());
    EXPECT_THAT(reloadWith(20), ElementsAre(0, 1, 2));
    input.wheel({50, 50}, {0, 5000});
    // At the end of 20 rows the view shows 700 to 800 from the top, and growing to 40 keeps that
    // place. With 10 rows only 400 points remain, so it moves back to 300 to 400, rows 7 to 9.
    EXPECT_THAT(reloadWith(40), ElementsAre(17, 18, 19));
    EXPECT_THAT(reloadWith(10), ElementsAre(7, 8, 9));
    EXPECT_THAT(reloadWith(1), ElementsAre(0));
    EXPECT_EQ(table->getCell(0)->getWorldBoundingBox().y, 60) << "short content rests at the top";
}

class Editing : public SceneFixture, public EditBoxDelegate {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        box = add<EditBox>(Size(200, 40), makeTemporary<Scale9Sprite>());
        box->setPosition({100, 100});
        box->setDelegate(this);
    }
    void editBoxEditingDidBegin(EditBox*) override { notes.push_back("began"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { notes.push_back(text); }
    void editBoxEditingDidEnd(EditBox*) override { notes.push_back("ended"); }
    void editBoxReturn(EditBox*) override { notes.push_back("return"); }

    // Depends on the order of the box's children, and the cast is unchecked, so it must follow a
    // change in how EditBox builds itself.
    TextLabel* label() const { return static_cast<TextLabel*>(box->getChildren()[1]->getChildren()[0].get()); }

    EditBox* box = nullptr;
    TextInput& keyboard = TextInput::shared();
};

TEST_F(Editing, WorksInCharactersAndShowsACompositionWithoutTakingIt) {
    box->setText("a城");
    box->setMaxLength(4);
    tap({100, 100});
    keyboard.press(TextInput::Key::Left);
    keyboard.compose("wang");
    // A composition shows at the caret, even past the limit of 4, but is not reported as a change.
    EXPECT_EQ(label()->getString(), "awang城");
    // The newline and the stray byte are dropped, and 家 no longer fits: "a王国城" already has 4
    // characters. Backspace then takes 国 before the caret and Delete takes 城 after it.
    keyboard.insert("王\n\xE5国家");
    keyboard.press(TextInput::Key::Backspace);
    keyboard.press(TextInput::Key::Delete);
    keyboard.submit();
    EXPECT_THAT(taken(), ElementsAre("began", "a王国城", "a王城", "a王", "ended", "return"));
}

TEST_F(Editing, ModesFilterAndAPasswordIsMasked) {
    box->setInputMode(InputMode::Numeric);
    box->setPassword(true);
    box->beginEditing();
    keyboard.insert("1a-2");
    // The mask is for show only; the text itself keeps the digits.
    EXPECT_EQ(box->getText(), "12");
    EXPECT_EQ(label()->getString(), "••");
}

TEST_F(Editing, EndsWithATouchElsewhereTheBackKeyOrLeavingTheStage) {
    const std::function<void()> ways[] = {[&] {
                                              // Outside the box, which is 200 by 40 at (100, 100).
                                              tap({500, 500});
                                          },
                                          [&] { input.backKey(); }, [&] { box->removeFromParent(); }};
    for (const auto& way : ways) {
        tap({100, 100});
        // A second tap on the box must neither end the editing nor begin it again.
        tap({100, 100});
        way();
        EXPECT_THAT(taken(), ElementsAre("began", "ended"));
        EXPECT_FALSE(keyboard.isOpen());
    }
}

} // namespace
