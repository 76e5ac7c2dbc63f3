// The widgets made from the frames of a sprite sheet, and the layout helpers that count in screen fractions.

#include "PopupFixture.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Actions.h"
#include "engine/widgets/Sprite.h"
#include "support/Sandbox.h"
#include "yk/ui/YkBlockLayer.h"
#include "yk/ui/YkEditBox.h"
#include "yk/ui/YkIconText.h"
#include "yk/ui/YkLabelAtlas.h"
#include "yk/ui/YkMenu.h"
#include "yk/ui/YkMenuItem.h"
#include "yk/ui/YkProgressTimer.h"
#include "yk/ui/YkProgressTimerEx.h"
#include "yk/ui/YkScale9Sprite.h"
#include "yk/util/Layout.h"

namespace {

// Centre and size as fractions of the parent: in a popup of 1000 by 500 this is 200 by 100 points
// around (500, 250), so its corner is at 500 - 100 = 400 and 250 - 50 = 200.
constexpr Rect kMiddle{0.5f, 0.5f, 0.2f, 0.2f};

/// "coin" is 10 by 10; "wide" is 20 by 10 trimmed out of 40 by 10.
class Frames : public PopupFixture {
protected:
    // The base class has opened the popup by the time this runs. "wide" covers x 10 to 30 of the
    // picture. With 10 points trimmed on its left and a full width of 40, another 40 - 10 - 20 =
    // 10 are trimmed on its right.
    Frames() {
        pictures::write("frames.png", 40, 10);
        sandbox::writeDataFile("frames.plist", R"(<plist><dict><key>image</key><string>frames.png</string>
            <key>frames</key><dict>
            <key>coin</key><dict><key>width</key><real>10</real><key>height</key><real>10</real></dict>
            <key>wide</key><dict><key>x</key><real>10</real><key>width</key><real>20</real><key>height</key><real>10</real>
                <key>left</key><real>10</real><key>fullWidth</key><real>40</real><key>fullHeight</key><real>10</real></dict>
            </dict></dict></plist>)");
        // EXPECT and not ASSERT, because a fatal check returns from its function, which GoogleTest
        // does not allow in a constructor. After a failure here the test body still runs.
        EXPECT_TRUE(SpriteFrameCache::shared().addSheet("frames.plist"));
    }

    // The cast is unchecked, so the node passed in must really be a Sprite.
    static std::string imageOf(Node* node) { return static_cast<Sprite*>(node)->getImageName(); }
    /// The node's box in the popup's points.
    static Rect boxOf(const Node* node) { return node->getBoundingBox(); }
};

TEST_F(Frames, EachWidgetShowsItsFrameInItsRectangle) {
    constexpr Rect middle{400, 200, 200, 100}; // in the popup of 1000 by 500

    auto* button = YkMenuItemImage::createWithSpriteFrameName("wide", "coin", kMiddle, popup);
    EXPECT_EQ(imageOf(button->getNormalImage()), "wide");
    EXPECT_EQ(imageOf(button->getSelectedImage()), "coin");
    EXPECT_EQ(boxOf(button), middle);

    // The states follow the order of the list: the toggle starts on "coin", and one activate()
    // moves it on to "wide".
    auto* toggle = YkMenuItemToggle::createWithSpriteFrameName(kMiddle, popup, {}, {"coin", "wide"});
    EXPECT_EQ(imageOf(static_cast<MenuItemSprite*>(toggle->getSelectedItem())->getNormalImage()), "coin");
    toggle->activate();
    EXPECT_EQ(imageOf(static_cast<MenuItemSprite*>(toggle->getSelectedItem())->getNormalImage()), "wide");

    auto* check = YkMenuItemCheck::createWithSpriteFrameName("wide", "coin", kMiddle, popup);
    EXPECT_EQ(imageOf(check->getCheckedImage()), "coin");
    // The colour is set on the item but read back from its checked image, so a tint that stopped
    // at the item itself would fail here.
    check->setColor(Color{200, 10, 10});
    EXPECT_EQ(check->getCheckedImage()->getColor(), (Color{200, 10, 10}));

    auto* bar = YkScale9Sprite::createWithSpriteFrameName("wide", kMiddle, {2, 2, 2, 2}, popup);
    EXPECT_EQ(bar->getImageName(), "wide");
    EXPECT_EQ(boxOf(bar), middle);

    auto* timer = YkProgressTimer::createWithSpriteFrameName("coin", kMiddle, popup, ProgressType::Bar, {1, 0}, {0, 0});
    timer->setPercentage(40);
    EXPECT_EQ(timer->getPercentage(), 40);
    EXPECT_EQ(timer->getSprite()->getImageName(), "coin");

    auto* growing = YkProgressTimerEx::createWithFrameName("wide", kMiddle, popup);
    growing->setPercentage(25);
    EXPECT_EQ(growing->getPercentage(), 25);
    // A failed engine assertion is logged and the code runs on, so a widget could hit one and
    // still pass the checks above. This catches it for the whole group.
    EXPECT_FALSE(sandbox::logged("Assert failed"));
}

TEST_F(Frames, AnIconTextFromAFrameTakesATextOrANumber) {
    // The type of the second argument picks the overload. Here 1500 is kept as a number, and
    // getLabelNum() returns it in full however the text abbreviates it; the "12" further down is
    // shown as it stands.
    auto* gold = YkIconText::createWithSpriteFrameName("coin", 1500, kMiddle, popup, YkNumberToStringMode::Abbreviated);
    EXPECT_EQ(gold->getSprite()->getImageName(), "coin");
    EXPECT_EQ(gold->getLabelNum(), 1500);

    auto* named = YkIconText::createWithSpriteFrameName("wide", "12", kMiddle, popup);
    EXPECT_EQ(named->getSprite()->getImageName(), "wide");
    EXPECT_EQ(named->getLabelAtlas()->getString(), "12");
    named->setLabelText("345");
    EXPECT_EQ(named->getLabelAtlas()->getString(), "345");

    // create() takes an image by its own name and not a frame of the sheet, so the picture has to
    // be loaded first.
    pictures::load("gem.png", 10, 10);
    auto* gems = YkIconText::create("gem.png", "7", kMiddle, popup);
    EXPECT_EQ(gems->getSprite()->getImageName(), "gem.png");
    EXPECT_EQ(gems->getLabelAtlas()->getString(), "7");
}

TEST_F(Frames, AFadeReachesEveryVisibleDescendantAndNothingHidden) {
    auto* item = YkMenuItemImage::createWithSpriteFrameName("wide", "coin", kMiddle, popup);
    YkMenu* menu = Utils::createMenu(popup, popup->getPriority(), {item});
    auto* timer = YkProgressTimer::createWithSpriteFrameName("coin", kMiddle, popup, ProgressType::Bar, {1, 0}, {0, 0});
    auto* hidden = YkScale9Sprite::createWithSpriteFrameName("wide", kMiddle, {2, 2, 2, 2}, popup);
    // This has to come before the fade, which goes by what is visible at the moment setOpacity()
    // is called. The node then keeps its full 255.
    hidden->setVisible(false);

    popup->setOpacity(100);
    // The casts give the braced list a single element type, without which the loop would not
    // compile. The nodes lie at different depths: the menu is in the popup, the image is inside an
    // item of that menu.
    for (const Node* node : {static_cast<Node*>(menu), item->getNormalImage(), static_cast<Node*>(timer)})
        EXPECT_EQ(node->getOpacity(), 100);
    EXPECT_EQ(timer->getSprite()->getOpacity(), 100);
    EXPECT_EQ(hidden->getOpacity(), 255);
}

TEST(Layout, FractionsOfTheScreenAndOfFramesRoundTrip) {
    Stage stage({1000, 500});
    // Horizontal values count against the width of 1000 and vertical ones against the height of
    // 500, which is why 250 is 0.25 across but 0.5 upwards.
    EXPECT_EQ(Utils::getScreenX(0.25f), 250);
    EXPECT_EQ(Utils::getRelativeX(250), 0.25f);
    EXPECT_EQ(Utils::getRelativeY(250), 0.5f);
    EXPECT_EQ(Utils::getScreenPoint(0.1f, 0.5f), Point(100, 250));
    EXPECT_EQ(Utils::size2ScreenRect({0.5f, 0.5f}), Size(500, 250));
    // A font size is a fraction of the parent's height: 50 / 500 = 0.1.
    EXPECT_FLOAT_EQ(Utils::getFontSize(50, stage.layer()), 0.1f);

    pictures::write("frames.png", 40, 10);
    sandbox::writeDataFile("frames.plist", R"(<plist><dict><key>image</key><string>frames.png</string>
        <key>frames</key><dict><key>wide</key><dict><key>x</key><real>10</real><key>width</key><real>20</real>
        <key>height</key><real>10</real><key>fullWidth</key><real>40</real><key>fullHeight</key><real>10</real></dict>
        </dict></dict></plist>)");
    // Fatal, since the measurements below mean nothing without the frame. They also tell the two
    // sizes of "wide" apart: with the trimmed 20 by 10, a width of 200 points would give a height
    // of 100 and so 0.2.
    ASSERT_TRUE(SpriteFrameCache::shared().addSheet("frames.plist"));
    // The untrimmed 40 by 10: a fifth of the width is 200 points, so 50 points high.
    EXPECT_FLOAT_EQ(Utils::getRatioFrameHeight("wide", 0.2f, stage.layer()), 0.1f);
    Node* node = Node::create();
    Utils::setContentSizeBySpriteFrameName("wide", node);
    EXPECT_EQ(node->getContentSize(), Size(40, 10));
}

TEST(Layout, TreesAreSearchedAndScaledThroughTheirMenus) {
    Stage stage({1000, 500});
    Node* root = Node::create();
    Node* first = Node::create();
    Node* deep = Node::create();
    Node* second = Node::create();
    root->addChild(first, 0, 1);
    first->addChild(deep, 0, 7);
    root->addChild(second, 0, 7);
    // Tag 7 is given twice. The search goes depth first, so it finds the node below the first
    // child before it reaches the second child; going level by level would return the second
    // child.
    EXPECT_EQ(Utils::getNodeByTag(root, 7), deep);
    EXPECT_EQ(Utils::getNodeByTag(root, 8), nullptr);

    MenuItem* item = MenuItem::create({});
    YkMenu* menu = Utils::createMenu(root, 0, {item});
    // Direct children are scaled, but a menu is passed through: it stays at 1 and its items are
    // scaled instead. The deep node stays at 1 as well, because it already follows its parent;
    // scaling both would make it 2 * 2 = 4 times as wide.
    Utils::scaleAllChildren(root, 2, 3);
    EXPECT_EQ(first->getScaleX(), 2);
    EXPECT_EQ(first->getScaleY(), 3);
    EXPECT_EQ(deep->getScaleX(), 1);
    EXPECT_EQ(menu->getScaleX(), 1);
    EXPECT_EQ(item->getScaleY(), 3);
}

TEST(Layout, AFiniteActionBlocksTouchesUntilItEnds) {
    Stage stage({1000, 500});
    Node* node = Node::create();
    stage.layer()->addChild(node);
    // The block has to be in place as soon as this returns, before a frame has run. The move takes
    // 1 second, so the 1100 milliseconds below leave 100 for the end of the action to lift the
    // block again.
    Utils::runFiniteActionWithBlocking(node, act::moveTo(1, {100, 0}), stage.layer());
    EXPECT_NE(stage.layer()->getBlockingLayer(), nullptr);
    stage.advance(std::chrono::milliseconds(1100));
    EXPECT_EQ(node->getPosition(), Point(100, 0));
    EXPECT_EQ(stage.layer()->getBlockingLayer(), nullptr);

    // Without a layer there is nothing to block, and the action still has to run to its end.
    Utils::runFiniteActionWithBlocking(node, act::moveTo(1, {0, 0}), nullptr);
    stage.advance(std::chrono::milliseconds(1100));
    EXPECT_EQ(node->getPosition(), Point(0, 0));
}

} // namespace
