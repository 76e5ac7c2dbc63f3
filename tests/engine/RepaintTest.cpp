// Drawing only what changed: where two frames differ, and that a frame drawn over the last one shows what a frame
// drawn whole would.

#include "engine/backend/Window.h"
#include "engine/render/FrameDamage.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace pictures;

namespace {

constexpr Size kFrame{200, 100};

Ref<Texture> solid(std::uint32_t color, int width = 8, int height = 8) {
    return makeRef<Texture>("", Size(width, height), [=] {
        Bitmap bitmap(width, height);
        std::ranges::fill(bitmap.pixels, color);
        return bitmap;
    });
}

/// 32 by 32, transparent but for pixels 20 to 27 across and 4 to 9 down, so that a quad showing its top-left 24 by 24
/// has a wide transparent margin and takes a little colour from beyond its right edge when scaled.
Ref<Texture> speckled() {
    return makeRef<Texture>("", Size(32, 32), [] {
        Bitmap bitmap(32, 32);
        for (int y = 4; y < 10; ++y)
            for (int x = 20; x < 28; ++x) bitmap.pixels[static_cast<std::size_t>(y * 32 + x)] = 0x80806020;
        return bitmap;
    });
}

/// Quads by name, each drawn where the step puts it. Boxes are y up, as in the scene.
struct Scene {
    Ref<Texture> ground = solid(kBlue);
    Ref<Texture> glass = solid(0x80400000); // half-transparent red, premultiplied
    Ref<Texture> gone = solid(0);           // transparent everywhere
    Ref<Texture> mark = solid(kWhite);
    Ref<Texture> specks = speckled();

    void quad(DrawList& list, const Ref<Texture>& texture, const Rect& box, Color tint = colors::kWhite,
              Blend blend = Blend::Normal) const {
        list.addQuad({}, box, texture, {0, 0, 8, 8}, tint, blend);
    }
    /// A square of glass turned by 45 degrees.
    void turned(DrawList& list, Point centre) const {
        constexpr float reach = 15;
        list.addQuad({Point{centre.x, centre.y + reach},
                      {centre.x + reach, centre.y},
                      {centre.x, centre.y - reach},
                      {centre.x - reach, centre.y}},
                     glass, {Point{0, 0}, {8, 0}, {8, 8}, {0, 8}}, colors::kWhite);
    }
    /// Twice its size, or mirrored across.
    void speck(DrawList& list, Point at, Blend blend = Blend::Normal, bool mirrored = false) const {
        list.addQuad({}, {at.x + (mirrored ? 48.0f : 0.0f), at.y, mirrored ? -48.0f : 48.0f, 48}, specks,
                     {0, 0, 24, 24}, colors::kWhite, blend);
    }
};

/// A point in the frame as damage counts, from the top-left corner.
bool covers(const std::vector<FrameDamage::Area>& areas, int x, int y) {
    return std::ranges::any_of(areas,
                               [&](const auto& a) { return x >= a.left && x < a.right && y >= a.top && y < a.bottom; });
}

/// The frame as a window that keeps its picture draws it over the last, checked against a window that draws it whole.
Bitmap drawnOverTheLast(Window& kept, Window& fresh, const DrawList& list, int turn) {
    Bitmap drawnOver = kept.capture(list);
    fresh.invalidate();
    EXPECT_TRUE(drawnOver.pixels == fresh.capture(list).pixels) << "turn " << turn;
    return drawnOver;
}

/// Each of `turns` frames that `step` makes, drawn over the last in a window at twice the density whose tiles fall on
/// whole pixels, checked against the frame drawn whole.
void drawnOverTheLastInEachTurn(const std::function<void(DrawList&, int)>& step, int turns) {
    const auto kept = Window::openOffscreen(kFrame, {400, 200});
    const auto fresh = Window::openOffscreen(kFrame, {400, 200});
    ASSERT_TRUE(kept && fresh);
    DrawList list;
    for (int turn = 0; turn < turns; ++turn) {
        step(list, turn);
        drawnOverTheLast(*kept, *fresh, list, turn);
        kept->show(list);
    }
}

} // namespace

TEST(FrameDamage, CoversWhatMovedCameWentOrChangedPlacesAndNothingElse) {
    const Scene scene;
    // A still quad far from the change, to be left alone, and two overlapping quads that may swap.
    const auto base = [&](DrawList& list) {
        list.reset(kFrame);
        scene.quad(list, scene.ground, {0, 0, 200, 100});
        scene.quad(list, scene.mark, {170, 70, 20, 20});
    };
    struct Case {
        const char* name;
        std::function<void(DrawList&)> before, after;
        Point changed; ///< top-left y down
    };
    const auto glassAt = [&](Rect box, Color tint = colors::kWhite) {
        return [&, box, tint](DrawList& l) {
            base(l);
            scene.quad(l, scene.glass, box, tint);
        };
    };
    const Rect here{10, 10, 20, 20};
    const std::vector<Case> cases{
        {"moved", glassAt(here), glassAt({40, 10, 20, 20}), {15, 85}},
        {"added under the others, which move up in the list",
         glassAt({100, 10, 20, 20}),
         [&](DrawList& l) {
             l.reset(kFrame);
             scene.quad(l, scene.ground, {0, 0, 200, 100});
             scene.quad(l, scene.mark, here, {255, 255, 255, 128});
             scene.quad(l, scene.mark, {170, 70, 20, 20});
             scene.quad(l, scene.glass, {100, 10, 20, 20});
         },
         {15, 85}},
        {"removed", glassAt(here), base, {15, 85}},
        {"tinted", glassAt(here), glassAt(here, colors::kRed), {15, 85}},
        {"swapped",
         [&](DrawList& l) {
             glassAt(here)(l);
             scene.quad(l, scene.mark, {20, 20, 20, 20});
         },
         [&](DrawList& l) {
             base(l);
             scene.quad(l, scene.mark, {20, 20, 20, 20});
             scene.quad(l, scene.glass, here);
         },
         {25, 75}},
    };
    FrameDamage damage;
    DrawList before;
    DrawList after;
    for (const Case& c : cases) {
        c.before(before);
        c.after(after);
        const auto& areas = damage.find(before, after);
        EXPECT_FALSE(damage.isWhole()) << c.name;
        EXPECT_TRUE(covers(areas, static_cast<int>(c.changed.x), static_cast<int>(c.changed.y))) << c.name;
        EXPECT_FALSE(covers(areas, 180, 20)) << c.name << ": the still quad";
        EXPECT_FALSE(covers(areas, 150, 80)) << c.name << ": the bare ground";
        EXPECT_TRUE(damage.find(after, after).empty()) << c.name;
    }

    // A frame of another size, or one that changed nearly everywhere, is drawn whole.
    before.reset(kFrame);
    after.reset({100, 100});
    EXPECT_EQ(damage.find(before, after), std::vector{FrameDamage::whole({100, 100})});
    base(before);
    after.reset(kFrame);
    scene.quad(after, scene.mark, {0, 0, 200, 100});
    scene.quad(after, scene.mark, {170, 70, 20, 20});
    EXPECT_EQ(damage.find(before, after), std::vector{FrameDamage::whole(kFrame)});
    EXPECT_TRUE(damage.isWhole());
}

/// Each step drawn over the last picture is the picture of that step drawn whole, to the pixel, also at twice the
/// density with bars, and with quads that blend, add, clip, hide all under them, show nothing or show a little of a
/// transparent image, also mirrored, or are turned.
TEST(Repaint, AFrameDrawnOverTheLastIsTheFrameDrawnWhole) {
    const Scene scene;
    const auto step = [&](DrawList& list, int turn) {
        list.reset(kFrame, 2);
        scene.quad(list, scene.ground, {0, 0, 200, 100});
        scene.quad(list, scene.glass, {10.5f + 7 * turn, 10, 30, 30});
        list.pushClip({50, 0, 60, 60});
        scene.quad(list, scene.mark, {40 + 3.25f * turn, 20, 30, 30}, {255, 255, 255, 100}, Blend::Additive);
        list.popClip();
        if (turn / 2 == 1) scene.quad(list, scene.glass, {120, 50, 40, 40});
        scene.quad(list, scene.gone, {0, 0, 200, 100});
        // An opaque card over part of the frame in some turns, moving elsewhere in the others.
        scene.quad(list, scene.mark, turn < 3 ? Rect{100, 0, 100, 100} : Rect{150, 60, 10, 10}, colors::kGreen);
        scene.quad(list, scene.glass, {20 + 5.0f * turn, 60, 12, 12});
        scene.speck(list, {60 + 2.5f * turn, 40});
        scene.speck(list, {130 - 3.75f * turn, 5}, Blend::Additive, true);
        scene.turned(list, {150 - 4.5f * turn, 30.5f + turn});
    };
    const auto kept = Window::openOffscreen(kFrame, {500, 200});
    const auto fresh = Window::openOffscreen(kFrame, {500, 200});
    ASSERT_TRUE(kept && fresh);
    DrawList list;
    for (int turn = 0; turn < 6; ++turn) {
        step(list, turn);
        ASSERT_EQ(drawnOverTheLast(*kept, *fresh, list, turn).width, 400);
        EXPECT_TRUE(kept->show(list)) << "a captured frame is not on the screen yet";
        EXPECT_FALSE(kept->show(list)) << "an equal frame is not drawn again";
    }
}

/// Layers that stand still under something that moves are kept from frame to frame, in a window whose tiles fall on
/// whole pixels, and a frame drawn over them is still the frame drawn whole: when they are kept, when one of them
/// changes, and where no quad hides all of what lies under them.
TEST(Repaint, LayersKeptUnderWhatMovesShowWhatAFrameDrawnWholeWould) {
    const Scene scene;
    const auto step = [&](DrawList& list, int turn) {
        list.reset(kFrame, 2);
        scene.quad(list, scene.ground, {0, 0, 120, 100}); // the right of the frame is on black
        scene.quad(list, scene.glass, {20, 20, 60, 40}, turn == 4 ? colors::kGreen : colors::kWhite);
        if (turn < 6) scene.quad(list, scene.glass, {130, 30, 50, 50});
        scene.speck(list, {30, 30});
        scene.speck(list, {140, 20}, Blend::Additive);
        // What moves: a little every frame, on top, over both stacks.
        scene.quad(list, scene.mark, {40 + 0.5f * static_cast<float>(turn % 3), 35, 12, 12}, {255, 255, 255, 100});
        scene.turned(list, {155, 50.5f + 0.25f * static_cast<float>(turn % 2)});
        scene.quad(list, scene.glass, {10, 70, 20, 20}); // above the still, never moving
    };
    drawnOverTheLastInEachTurn(step, 9);
}

/// Beside each other, a change low in one stack and one high in the other, with a band that moves across both: the
/// layers kept on each side end at its own lowest change, and the band is drawn in pieces over both, as a whole frame
/// would be.
TEST(Repaint, NeighbouringChangesKeepTheLayersUnderEachOfThem) {
    const Scene scene;
    const auto step = [&](DrawList& list, int turn) {
        const float shift = static_cast<float>(turn % 3);
        list.reset(kFrame, 2);
        scene.quad(list, scene.ground, {0, 0, 200, 100});
        scene.quad(list, scene.glass, {30 + shift, 20, 20, 20}); // low on the left, under its glass
        scene.quad(list, scene.glass, {16, 16, 48, 48});
        scene.quad(list, scene.glass, {64, 16, 48, 48});
        scene.speck(list, {64, 16});
        scene.quad(list, scene.mark, {90, 30 + shift, 10, 10}, {255, 255, 255, 100});   // high on the right
        scene.quad(list, scene.mark, {20 + 2 * shift, 44, 80, 6}, {255, 255, 255, 60}); // across both, on top
    };
    drawnOverTheLastInEachTurn(step, 9);
}

/// A sheet of twelve frames, each transparent but for a speck in a place of its own, shown by twelve quads of which one
/// steps aside in each turn: each frame is narrowed to its own speck, however many frames of the sheet a picture shows.
TEST(Repaint, EachFrameOfASheetCountsWhereItsOwnPixelsShow) {
    const Scene scene;
    const auto sheet = [] {
        return makeRef<Texture>("", Size(192, 64), [] {
            Bitmap bitmap(192, 64);
            for (int frame = 0; frame < 12; ++frame) {
                const int left = frame % 6 * 32 + frame % 4 * 8;
                const int top = frame / 6 * 32 + frame / 4 * 8;
                for (int y = top; y < top + 8; ++y)
                    for (int x = left; x < left + 8; ++x)
                        bitmap.pixels[static_cast<std::size_t>(y * 192 + x)] = 0xffffffff;
            }
            return bitmap;
        });
    };
    // Where the quad of `frame` stands, in points from the frame's top-left corner.
    const auto left = [](int frame, int turn) { return 4 + 15 * frame + (frame == turn ? -6 : 0); };
    const auto top = [](int frame) { return 58 - 40 * (frame % 2); };
    const auto step = [&](DrawList& list, Texture* sheet, int turn) {
        list.reset(kFrame, 2);
        scene.quad(list, scene.ground, {0, 0, 200, 100});
        for (int frame = 0; frame < 12; ++frame) {
            list.addQuad({}, {static_cast<float>(left(frame, turn)), static_cast<float>(100 - 32 - top(frame)), 32, 32},
                         sheet, {static_cast<float>(frame % 6 * 32), static_cast<float>(frame / 6 * 32), 32, 32},
                         colors::kWhite);
        }
    };
    // Each window with a sheet of its own, so that neither makes the other's copy of it afresh.
    const auto kept = Window::openOffscreen(kFrame, {400, 200});
    const auto fresh = Window::openOffscreen(kFrame, {400, 200});
    ASSERT_TRUE(kept && fresh);
    const Ref<Texture> keptSheet = sheet();
    const Ref<Texture> freshSheet = sheet();
    DrawList keptList;
    DrawList freshList;
    for (int turn = 0; turn <= 12; ++turn) {
        step(keptList, keptSheet, turn);
        step(freshList, freshSheet, turn);
        const Bitmap drawnOver = kept->capture(keptList);
        fresh->invalidate();
        EXPECT_TRUE(drawnOver.pixels == fresh->capture(freshList).pixels) << "turn " << turn;
        for (int frame = 0; frame < 12; ++frame) {
            const int x = left(frame, turn) + frame % 4 * 8 + 4;
            const int y = top(frame) + frame / 4 * 8 + 4;
            EXPECT_EQ(drawnOver.at(2 * x, 2 * y), 0xffffffff) << "the speck of frame " << frame << " in turn " << turn;
        }
    }
}

/// The transparent part of an image that moves is no damage, once the window knows the image's pixels.
TEST(FrameDamage, LeavesOutWhereAMovingImageIsTransparent) {
    const Scene scene;
    const auto at = [&](DrawList& list, float x) {
        list.reset(kFrame);
        scene.quad(list, scene.ground, {0, 0, 200, 100});
        scene.speck(list, {x, 20}); // shows at 60 to 68 across and 40 to 52 down, from x = 20
    };
    const auto window = Window::openOffscreen(kFrame, {200, 100});
    ASSERT_TRUE(window);
    DrawList before;
    DrawList after;
    at(before, 20);
    at(after, 30);
    window->capture(before);
    FrameDamage damage;
    const auto& areas = damage.find(before, after);
    EXPECT_TRUE(covers(areas, 62, 45));
    EXPECT_TRUE(covers(areas, 76, 50));
    EXPECT_FALSE(covers(areas, 35, 45)) << "left of the speck, in its quad";
    EXPECT_FALSE(covers(areas, 70, 77)) << "below the speck, in its quad";
}
