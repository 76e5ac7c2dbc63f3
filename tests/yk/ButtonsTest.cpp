/*
 * Puts menus, buttons, tabs, sliders, scroll views and text fields on a popup and works them by
 * touch. Callbacks append a word to the fixture's notes, the stage supplies presses, moves and
 * lifts, and taken() hands over the notes gathered so far and empties them, so each check sees
 * only what happened since the last one. Buttons react through the menu that they are given to,
 * and the menu decides whether a touch was a click, a drag or a long press.
 */
#include "PopupFixture.h"

#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "yk/ui/YkEditBox.h"
#include "yk/ui/YkMenu.h"
#include "yk/ui/YkMenuItem.h"
#include "yk/ui/YkRadioGroup.h"
#include "yk/ui/YkScrollView.h"
#include "yk/ui/YkSlider.h"
#include "yk/ui/YkSprite.h"
#include "yk/util/Layout.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// On this stage of 1000 x 500 points the rectangle runs from (400, 200) to (600, 300), with
// kCentre in its middle.
constexpr Rect kMiddle{0.5f, 0.5f, 0.2f, 0.2f};
constexpr Point kCentre{500, 250};

// Loads pictures for the controls and offers short ways to make a noting button, put it in a menu
// and move a finger over it.
class Buttons : public PopupFixture {
protected:
    Buttons() {
        for (const char* name :
             {"up.png", "off.png", "on.png", "box.png", "tick.png", "tab.png", "tab_on.png", "bar.png"})
            pictures::load(name, 40, 20);
        // Differs in size and shape from up.png, so a button that kept its pictures' own sizes
        // would be noticed.
        pictures::load("down.png", 10, 10);
    }

    MenuCallback noting(const std::string& text) {
        // The text is copied because the callback runs after this call has returned.
        return [this, text] { notes.push_back(text); };
    }
    YkMenuItemImage* button(const Rect& rect = kMiddle) {
        return YkMenuItemImage::create("up.png", "down.png", rect, popup, noting("click"));
    }
    YkMenu* menuOf(const std::vector<MenuItem*>& items) {
        return Utils::createMenu(popup, popup->getPriority(), items);
    }
    void slide(const std::vector<Point>& path) {
        stage.press(kCentre);
        // Steps are distances from the centre, not from the previous step, so {0, 0} brings the
        // finger back to where it started. The path must not be empty, since the lift uses its
        // last step.
        for (Point step : path) stage.move(kCentre + step);
        stage.lift(kCentre + path.back());
    }
};

TEST_F(Buttons, APopupFullOfControlsAnswersToTheFinger) {
    auto* toggle = YkMenuItemToggle::create({0.1f, 0.8f, 0.1f, 0.1f}, popup, noting("toggle"), {"off.png", "on.png"});
    auto* check = YkMenuItemCheck::create("box.png", "tick.png", {0.3f, 0.8f, 0.1f, 0.1f}, popup, [&](MenuItem* item) {
        notes.push_back(static_cast<YkMenuItemCheck*>(item)->getChecked() ? "checked" : "unchecked");
    });
    // The buttons' callbacks refer to this local group, so it must outlive the taps.
    YkRadioGroup tabs;
    std::vector<MenuItem*> items{toggle, check};
    for (const float x : {0.6f, 0.8f}) {
        const Rect rect{x, 0.8f, 0.1f, 0.1f};
        items.push_back(YkMenuItemImage::create("tab.png", "", rect, popup, [&](Node* tab) { tabs.select(tab); }));
        // The button itself serves as the plain look. Selecting a tab therefore hides its button,
        // and the sprite takes its place.
        tabs.addItem({YkSprite::create("tab_on.png", rect, popup), items.back()});
    }
    tabs.select(items[2]);
    YkMenuItemImage* held = button();
    held->setLongTouchTarget(noting("long press"));
    items.push_back(held);
    menuOf(items)->setEnableLongTouch(true);
    auto* slider =
        YkSlider::create("bar.png", "bar.png", "down.png", {0.5f, 0.1f, 0.6f, 0.05f}, popup->getPriority(), popup);
    slider->setMaximumValue(100);
    slider->setMaximumAllowedValue(53);

    stage.tap("off.png");
    EXPECT_EQ(toggle->getSelectedIndex(), 1);
    stage.tap("on.png");
    EXPECT_EQ(toggle->getSelectedIndex(), 0);
    EXPECT_FALSE(stage.shows("tick.png"));
    stage.tap("box.png");
    EXPECT_TRUE(stage.shows("tick.png"));
    // The first tab is selected and its button hidden, so the only tab.png in view is the second
    // one. Tapping it brings the first button back.
    stage.tap("tab.png");
    EXPECT_TRUE(items[2]->isVisible() && !items[3]->isVisible());

    stage.press(kCentre);
    for (int i = 0; i < 25; ++i) {
        stage.advance(100ms);
        // The finger trembles by up to 2 points across and 1 up for 2.5 seconds, which must still
        // count as holding still.
        stage.move(kCentre + Point(i % 2 * 2, 1));
    }
    stage.lift(kCentre);
    // The slider spans x from 200 to 800, so the drag ends beyond it and the allowed maximum
    // decides the value.
    stage.drag(stage.at(0.2f, 0.1f), stage.at(0.9f, 0.1f));

    // The held button notes its long press and no click, although the finger was lifted on it.
    EXPECT_THAT(taken(), ElementsAre("toggle", "toggle", "checked", "long press"));
    EXPECT_EQ(slider->getValue(), 53);
}

TEST_F(Buttons, BothImagesFillTheRectangleWhateverTheirSize) {
    YkMenuItemImage* item = button();
    menuOf({item});
    stage.press(kCentre);
    EXPECT_TRUE(stage.shows("down.png") && !stage.shows("up.png"));
    EXPECT_EQ(item->getNormalImage()->getWorldBoundingBox(), Rect(400, 200, 200, 100));
    EXPECT_EQ(item->getSelectedImage()->getWorldBoundingBox(), Rect(400, 200, 200, 100));
}

TEST_F(Buttons, TenPointsOfMovementCancelAPressForGood) {
    const YkMenu* menu = menuOf({button()});
    // Movement counts in whole points on each axis: 5.9 and 4.9 make 5 + 4 = 9 and still click,
    // while 6 and 4 below make 10 and do not.
    slide({{5.9f, 4.9f}});
    EXPECT_THAT(taken(), ElementsAre("click"));
    EXPECT_FALSE(menu->getIsTouchMoved());
    slide({{6, 4}});
    // Coming back to the start does not revive the press.
    slide({{30, 0}, {0, 0}});
    EXPECT_THAT(taken(), IsEmpty());
    EXPECT_TRUE(menu->getIsTouchMoved());
}

TEST_F(Buttons, HoldingCancelsAnyClickExceptInAMenuWithARegion) {
    YkMenu* menu = menuOf({button()});
    menu->setEnableLongTouch(true);
    stage.longPress("up.png");
    // The button has no target for a long press, so holding it does nothing at all.
    EXPECT_THAT(taken(), IsEmpty());

    // The region starts at x = 450 and cuts off the button's left part, so the tap at 420 hits the
    // button but is not taken.
    menu->setVisibleRegion({450, 0, 550, 500});
    stage.tapAt({420, 250});
    EXPECT_THAT(taken(), IsEmpty());
    stage.longPress("up.png");
    EXPECT_THAT(taken(), ElementsAre("click"));
}

TEST_F(Buttons, AMenuTakesTheCommonSoundWhenItIsMade) {
    menuOf({button({0.2f, 0.5f, 0.2f, 0.2f})});
    YkMenu::s_commonClickSoundFileName = "click.mp3";
    YkMenu* later = menuOf({button()});
    // Cleared before the taps, which shows that the later menu kept the name it was made with; it
    // also keeps this static value from reaching other tests.
    YkMenu::s_commonClickSoundFileName.clear();
    stage.tapAt({200, 250});
    stage.tapAt(kCentre);
    later->setTouchSoundFileName("");
    stage.tapAt(kCentre);
    EXPECT_EQ(taken().size(), 3u);
    // Three clicks make one sound: the first menu was made before the name was set, and the last
    // tap comes after the later menu's own name was emptied.
    EXPECT_THAT(stage.playedSounds(), ElementsAre("click.mp3"));
}

TEST_F(Buttons, InAScrollViewATapClicksAndADragScrolls) {
    // Runs once for each way of building the view; without the flag, it has to be added to the
    // popup by hand.
    for (const bool builtOnStage : {true, false}) {
        Node* content = Node::create();
        content->setContentSize({1000, 1000});
        MenuItem* item = YkMenuItemImage::create("up.png", "", {0.5f, 0.5f, 1, 1}, content, noting("click"));
        Utils::createMenu(content, popup->getPriority(), {item});
        auto* view = YkScrollView::create({0.5f, 0.5f, 1, 0.5f}, popup->getPriority(), popup, content, builtOnStage);
        if (!builtOnStage) popup->addChild(view);
        // Half of the 500 points around the centre at 250 gives a height of 250 starting at 125.
        EXPECT_EQ(view->getVisibleRegion(), Rect(0, 125, 1000, 250));

        // Six points stay below the limit for a drag, so this is a tap and gives the one click
        // expected below; the slide by 50 scrolls instead.
        slide({{0, 6}});
        EXPECT_FALSE(view->getIsTouchMoved());
        slide({{0, -50}});
        EXPECT_TRUE(view->getIsTouchMoved());
        EXPECT_EQ(view->getContentOffset().y, -50);
        EXPECT_THAT(taken(), ElementsAre("click"));
        // The next pass would otherwise find the old view and its button under the same touches.
        view->removeFromParent();
    }
}

// Puts a field with several lines in the middle of the popup and keeps the shared keyboard at hand
// to see whether it is open or to type directly.
class MultiLineInput : public PopupFixture {
protected:
    MultiLineInput() {
        pictures::load("field.png", 30, 30);
        input = YkEditBoxMultiLine::create(kMiddle, 0.4f, popup->getPriority(), popup, "field.png", {10, 10, 10, 10});
    }

    YkEditBoxMultiLine* input = nullptr;
    TextInput& keyboard = TextInput::shared();
};

TEST_F(MultiLineInput, TakesTypingUpToItsMaximumAndShowsItFromTheFirstLine) {
    std::string text;
    // Thirty times four makes 120 characters, more than the field accepts.
    for (int i = 0; i < 30; ++i) text += "王国城堡";
    input->setMaxLength(90);
    stage.tapAt(kCentre);
    stage.type(text);

    EXPECT_EQ(Utils::textlen(input->getString()), 90);
    EXPECT_FALSE(stage.shows("field.png"));
    const Node* label = stage.find<YkScrollView>()->getContainer();
    // The text is taller than the field's 100 points, so it can be scrolled; its top meets the
    // field's upper edge at 300, which puts the first line in view.
    EXPECT_GT(label->getContentSize().height, 120);
    EXPECT_FLOAT_EQ(label->getWorldBoundingBox().top(), 300);

    // A drag over the field scrolls the text by the same 20 points and must not open the keyboard
    // as a tap would.
    stage.drag(kCentre, kCentre + Point(0, 20));
    EXPECT_FALSE(keyboard.isOpen());
    EXPECT_FLOAT_EQ(label->getWorldBoundingBox().top(), 320);

    input->setString(text);
    EXPECT_EQ(input->getString(), text) << "only typing is limited";
}

TEST_F(MultiLineInput, KeepsWhatIsTypedThroughASecondTapAndHandsItToAButton) {
    // The text is read when the button is tapped, so what was typed must have reached the field by
    // then.
    MenuItem* send = MenuItem::create([&] { notes.push_back(input->getString()); });
    Utils::setFrame({0.9f, 0.1f, 0.1f, 0.1f}, send, popup);
    Utils::createMenu(popup, popup->getPriority(), {send});
    input->setString("Hail");
    stage.tapAt(kCentre);
    keyboard.insert(", friend");
    // Still inside the field, whose lower edge is at 200; this second tap must not throw away what
    // the open keyboard holds.
    stage.tapAt({500, 210});
    stage.tap(send);
    EXPECT_THAT(taken(), ElementsAre("Hail, friend"));
}

} // namespace
