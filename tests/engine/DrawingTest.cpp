// What reaches the pixels, through the real renderer.

#include "SceneFixture.h"
#include "engine/backend/Screenshot.h"
#include "engine/backend/Window.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/AtlasLabel.h"
#include "engine/widgets/ParticleBurst.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/RenderTexture.h"
#include "engine/widgets/Scale9Sprite.h"
#include "engine/widgets/SpriteActions.h"
#include "support/Pictures.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

using namespace pictures;
using namespace std::string_view_literals;

namespace {

// Here y counts down from the top of the image, so red is its top left and white its bottom right.
std::uint32_t quarters(int x, int y) {
    if (y < 10) return x < 10 ? kRed : kGreen;
    return x < 10 ? kBlue : kWhite;
}

/// "whole" is the red quarter; "trimmed" is the green one in the top-right corner of a picture of 20 x 20.
void loadSheet() {
    write("sheet.png", 20, 20, quarters);
    // The frame "outside" reaches from x 15 to 15 + 9 = 24 in an image 20 wide, so it must be
    // refused without spoiling the other two.
    sandbox::writeDataFile("sheet.plist", R"(<plist><dict><key>image</key><string>sheet.png</string>
        <key>frames</key><dict>
        <key>whole</key><dict><key>width</key><real>10</real><key>height</key><real>10</real></dict>
        <key>trimmed</key><dict><key>x</key><real>10</real><key>width</key><real>10</real><key>height</key><real>10</real>
            <key>left</key><real>10</real><key>fullWidth</key><real>20</real><key>fullHeight</key><real>20</real></dict>
        <key>outside</key><dict><key>x</key><real>15</real><key>width</key><real>9</real><key>height</key><real>9</real></dict>
        </dict></dict></plist>)");
    ASSERT_TRUE(SpriteFrameCache::shared().addSheet("sheet.plist"));
}

class Drawing : public SceneFixture {
protected:
    static constexpr Size kWindow{100, 100};

    Drawing() { director.setWindowSize(kWindow); }

    // By default a node lands at 50, 50, so a picture of 20 x 20 covers 40 to 60 both ways.
    template <class T>
    T* place(T* node, Point position = kWindow.centre()) {
        node->setPosition(position);
        scene->addChild(node);
        return node;
    }

    // Takes a new screenshot for each call. Here y counts up from the bottom of the window, unlike
    // in the painters, where it counts down.
    static std::uint32_t shownAt(int x, int y) { return pixel(takeScreenshot(), x, y); }
};

TEST_F(Drawing, ASpriteIsUprightFlipsMirrorsAndOutlivesItsFile) {
    Sprite* sprite = place(Sprite::createWithTexture(load("quarters.png", 20, 20, quarters)));
    // The sprite keeps its own hold on the texture, so it must still draw after the cache has let
    // go.
    TextureCache::shared().remove("quarters.png");
    EXPECT_EQ(shownAt(45, 55), kRed);
    EXPECT_EQ(shownAt(55, 45), kWhite);
    EXPECT_EQ(shownAt(39, 55), kBlack);

    sprite->setFlipY(true);
    EXPECT_EQ(shownAt(45, 55), kBlue);
    // A negative width mirrors the picture. Together with the flip, the point that showed red at
    // first now shows the opposite quarter, white.
    sprite->setContentSize({-20, 20});
    EXPECT_EQ(shownAt(45, 55), kWhite);
    sprite->setColor(colors::kYellow);
    sprite->setOpacity(128);
    // White tinted yellow at opacity 128 over black gives 0x80 in red and green, and nothing in
    // blue.
    EXPECT_EQ(shownAt(45, 55), 0xFF808000);
}

TEST_F(Drawing, ATranslucentImageBlendsWithWhatIsUnderIt) {
    // The bytes contain zeros, so the literal needs its sv suffix; as a plain C string it would
    // end at the first of them.
    sandbox::writeDataFile(
        "half-red.png",
        "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1F\x15\xC4\x89\0\0\0\rIDAT"
        "\x78\x9C\x63\xF8\xCF\xC0\xD0\0\0\x04\x81\x01\x80\x2C\x55\xCE\xB0\0\0\0\0IEND\xAE\x42\x60\x82"sv);
    place(ColorLayer::create({0, 0, 255}), {});
    place(Sprite::create("half-red.png"))->setScale(20);
    // The red adds 128, or 0x80, and leaves 255 - 128 = 127, or 0x7F, of the blue below.
    EXPECT_EQ(shownAt(50, 50), 0xFF80007F);
}

TEST_F(Drawing, SheetFramesKeepTheirUntrimmedPlaceAndAnimate) {
    loadSheet();
    const SpriteFrameCache& frames = SpriteFrameCache::shared();
    EXPECT_FALSE(frames.find("outside"));
    EXPECT_TRUE(sandbox::logged("sheet.plist: frame outside"));

    Sprite* sprite = place(Sprite::createWithSpriteFrameName("whole"));
    sprite->runAction(
        act::sequence({act::animate({frames.find("whole"), frames.find("trimmed")}, 1), act::flipX(true)}));
    // The running animation holds its frames itself, so it must go on although the cache no longer
    // finds them.
    SpriteFrameCache::shared().removeSheet("sheet.plist");
    EXPECT_FALSE(frames.find("whole"));
    // Each frame shows for 1 s: at 0.9 s it is still the first, and at 1.1 s the second.
    director.runFrame(0.9f);
    EXPECT_EQ(sprite->getImageName(), "whole");
    director.runFrame(0.2f);
    // The trimmed frame keeps its full size of 20 x 20, so its green part stays in the top right
    // corner and the rest is empty instead of the part being centred.
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
    EXPECT_EQ(shownAt(55, 55), kGreen);
    EXPECT_EQ(shownAt(45, 55), kBlack);
    // At 2.1 s the animation is over and flipX has run, which moves the green to the left within
    // the full size, not just within the trimmed part.
    director.runFrame(1);
    EXPECT_EQ(shownAt(45, 55), kGreen);
}

TEST_F(Drawing, ClipsNestByIntersectionAlsoInAWindowWithBars) {
    Node* outer = place(Node::create(), {});
    outer->setClipRect(Rect{10, 20, 40, 40});
    ColorLayer* inner = ColorLayer::create(colors::kRed);
    inner->setClipRect(Rect{30, 0, 70, 50});
    outer->addChild(inner);

    // The 100 x 100 points fit into 300 x 200 pixels at a scale of 2, which leaves bars at the
    // sides. The capture holds the 200 x 200 pixels between them.
    const auto window = Window::openOffscreen(kWindow, {300, 200});
    ASSERT_TRUE(window);
    ASSERT_EQ(window->getPixelsPerPoint(), 2);
    DrawList list;
    list.reset(kWindow, 2);
    director.draw(list);
    // The clips share x 30 to 50 and y 20 to 50 in points. Doubled, that is x 60 to 100 and y 40
    // to 100 from the bottom, which is 100 to 160 from the top.
    const auto inside = [](int x, int y) { return x >= 60 && x < 100 && y >= 100 && y < 160 ? kRed : kBlack; };
    EXPECT_TRUE(window->capture(list).pixels == paint(200, 200, inside).pixels);

    EXPECT_TRUE(window->show(list));
    EXPECT_FALSE(window->show(list)) << "an equal frame is not drawn again";
    // One more rectangle makes the list differ from the frame shown last, so it has to be drawn.
    list.addRect({}, {0, 0, 1, 1}, colors::kWhite);
    EXPECT_TRUE(window->show(list));
}

TEST_F(Drawing, NineSliceCornersKeepTheirSizeUntilTheyDoNotFit) {
    // The red mark of 6 x 8 lies inside the top left corner piece, so its size shows whether that
    // corner was stretched.
    write("panel.png", 30, 30, [](int x, int y) { return x < 6 && y < 8 ? kRed : kWhite; });
    Scale9Sprite* panel = place(Scale9Sprite::create("panel.png", {10, 10, 10, 10}));
    panel->setPreferredSize({80, 60});
    // The panel of 80 x 60 around the centre covers x 10 to 90 and y 20 to 80, and the mark in its
    // corner is still 6 x 8.
    const auto stretched = [](int x, int y) {
        if (x < 10 || x >= 90 || y < 20 || y >= 80) return kBlack;
        return x < 16 && y < 28 ? kRed : kWhite;
    };
    EXPECT_TRUE(takeScreenshot().pixels == paint(100, 100, stretched).pixels);

    // Two corners of 10 do not fit into a width of 10, so each shrinks to 5. The panel covers x 45
    // to 55, and the mark shrinks from 6 to 3 pixels, 45 to 48.
    panel->setPreferredSize({10, 60});
    EXPECT_EQ(shownAt(44, 78), kBlack);
    EXPECT_EQ(shownAt(47, 78), kRed);
    EXPECT_EQ(shownAt(48, 78), kWhite);
    EXPECT_EQ(shownAt(55, 78), kBlack);
}

TEST_F(Drawing, APortraitShowsOnlyInsideItsMaskAlsoAfterAReload) {
    // A painter, not a finished bitmap, so that the texture can make its pixels again after a
    // reload.
    const auto leftHalf = [] { return paint(20, 20, [](int x, int) { return x < 10 ? kWhite : 0; }); };
    Sprite* mask = Sprite::createWithTexture(makeRef<Texture>("mask", Size{20, 20}, leftHalf));
    Sprite* face = Sprite::createWithTexture(load("face.png", 20, 20, quarters));
    mask->setBlend(Blend::Replace);
    face->setBlend(Blend::InsideMask);
    for (Sprite* sprite : {mask, face}) sprite->setPosition({10, 10});
    place(ColorLayer::create(colors::kYellow), {});
    // The order matters: the mask replaces what the target holds, and the face is then kept only
    // where the mask is opaque.
    place(RenderTexture::create({20, 20}))->render({mask, face});
    director.runFrame(0);

    // Each round ends with a reload, so the second and third draw from renewed textures, the third
    // also at double density.
    for (const int density : {1, 1, 2}) {
        const Bitmap shot = takeScreenshot(static_cast<float>(density));
        EXPECT_EQ(pixel(shot, 45 * density, 55 * density), kRed);
        EXPECT_EQ(pixel(shot, 45 * density, 45 * density), kBlue);
        // The right half of the face is masked away, so the yellow layer behind shows through and
        // not black.
        EXPECT_EQ(pixel(shot, 55 * density, 55 * density), 0xFFFFFF00);
        TextureCache::shared().reloadAll();
    }
}

TEST_F(Drawing, AProgressTimerFillsClockwiseOrAsABar) {
    ProgressTimer* timer = place(makeTemporary<ProgressTimer>());
    timer->setSprite(Sprite::createWithTexture(load("quarters.png", 20, 20, quarters)));
    const auto quartersShown = [] {
        // One point in each quarter, clockwise from the top, at about 60, 155, 240 and 335
        // degrees. 30 percent is 108 degrees and passes the first only; 75 percent is 270 degrees
        // and passes three.
        return std::array{shownAt(56, 53), shownAt(53, 43), shownAt(43, 46), shownAt(47, 56)};
    };
    timer->setPercentage(30);
    EXPECT_EQ(quartersShown(), (std::array{kGreen, kBlack, kBlack, kBlack}));
    timer->setPercentage(75);
    EXPECT_EQ(quartersShown(), (std::array{kGreen, kWhite, kBlue, kBlack}));
    // More than 100 percent counts as full and does not start a second turn.
    timer->setPercentage(120);
    EXPECT_EQ(quartersShown(), (std::array{kGreen, kWhite, kBlue, kRed}));

    timer->setType(ProgressType::Bar);
    // Only the width follows the percentage, and the midpoint at x 0 makes the bar grow from the
    // left edge, so half of it shows the two left quarters.
    timer->setBarChangeRate({1, 0});
    timer->setMidpoint({0, 0.5f});
    timer->setPercentage(50);
    EXPECT_EQ(quartersShown(), (std::array{kBlack, kBlack, kBlue, kRed}));
}

TEST_F(Drawing, AnAtlasLabelLeavesAGapForAByteThatItsImageLacks) {
    write("glyphs.png", 20, 20, quarters);
    AtlasLabel* label = place(makeTemporary<AtlasLabel>(CharMap{"glyphs.png", 10, 10, '0'}));
    // The literal is split because "\xFF1" would be read as one escape. The image holds the four
    // glyphs '0' to '3', so '4' and the byte 0xFF have none and each leaves a gap as wide as a
    // glyph.
    label->setString("24\xFF"
                     "1");
    EXPECT_EQ(label->getContentSize(), Size(40, 10));
    EXPECT_EQ((std::array{shownAt(35, 50), shownAt(45, 50), shownAt(55, 50), shownAt(65, 50)}),
              (std::array{kBlue, kBlack, kBlack, kGreen}));
}

TEST_F(Drawing, AParticleBurstFliesAndRemovesItself) {
    write("dot.png", 4, 4);
    sandbox::writeDataFile("burst.plist", R"(<plist><dict><key>image</key><string>dot.png</string>
        <key>count</key><integer>3</integer><key>life</key><real>1</real><key>angle</key><real>90</real>
        <key>speed</key><real>20</real><key>startColor</key><string>00FF00FF</string>
        <key>endColor</key><string>00FF00FF</string></dict></plist>)");
    place(ParticleBurst::create("burst.plist"))->setScale(2);
    director.runFrame(0.5f);
    // In 0.5 s at speed 20 the particles rise 10 points, which the node's scale of 2 makes 20:
    // from 50 to 70.
    EXPECT_EQ(shownAt(50, 70), kGreen);
    // At 1.1 s the life of 1 s is over, and the burst must have left the scene by itself.
    director.runFrame(0.6f);
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(Drawing, DamagedFilesAreNamedInTheLogAndShowNothing) {
    const auto header = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
    // Strings with their lengths, as some of these contents include zero bytes. In "hollow" the
    // count is too large for an integer and the image key has no value.
    const std::pair<std::string, std::string> files[] = {
        {"empty", ""},
        {"foreign", "<html>not found</html>"},
        {"stump", std::string(header) + std::string("\0\0\0\x10\0\0\0\x10"sv)},
        {"huge", std::string(header) + "\x7F\xFF\xFF\xFF\x7F\xFF\xFF\xFF"},
        {"cut", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist><dict><key>\xF0"},
        {"hollow", "<plist><dict><key>count</key><real>1e30</real><key>image</key></dict></plist>"},
    };
    for (const auto& [name, bytes] : files) sandbox::writeDataFile(name, bytes);
    const std::function<void(const std::string&)> uses[] = {
        [&](const std::string& name) { place(Sprite::create(name)); },
        [&](const std::string& name) { place(Scale9Sprite::create(name)); },
        [&](const std::string& name) { place(ParticleBurst::create(name)); },
        [&](const std::string& name) { EXPECT_FALSE(SpriteFrameCache::shared().addSheet(name)); },
    };
    // "absent" is not among the files written above, so it stands for a missing file. Every name
    // goes through every use, also where the format is the wrong one for it.
    for (const char* name : {"absent", "empty", "foreign", "stump", "huge", "cut", "hollow"}) {
        for (const auto& use : uses) {
            sandbox::clearLog();
            // With the log cleared and the name dropped from the cache, the line looked for below
            // has to come from this use and not from an earlier one.
            TextureCache::shared().remove(name);
            use(name);
            director.runFrame(0.1f);
            EXPECT_EQ(shownAt(50, 50), kBlack) << name;
            EXPECT_TRUE(sandbox::logged(name)) << name << ", use " << &use - uses;
        }
    }
}

TEST_F(Drawing, PixelsAreMadeOnceAndOnlyWhenTheyComeIntoSight) {
    int paintings = 0;
    const auto painter = [&] { return ++paintings, paint(4, 4, {}); };
    // At x -50 a picture 4 wide lies wholly outside the window, so drawing the scene must not call
    // the painter yet.
    Sprite* sprite = place(Sprite::createWithTexture(makeRef<Texture>("", Size{4, 4}, painter)), {-50, 50});
    takeScreenshot();
    EXPECT_EQ(paintings, 0);
    sprite->setPosition({50, 50});
    takeScreenshot();
    // The second screenshot in sight must reuse the pixels made for the first, which keeps the
    // count at 1.
    takeScreenshot();
    EXPECT_EQ(paintings, 1);
}

} // namespace
