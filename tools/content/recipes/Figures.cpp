/// Shapes for icons and effects, drawn in a square of 100 units.

#include "tools/content/recipes/Recipes.h"

#include <cmath>
#include <numbers>

namespace content {
namespace {

using namespace palette;

constexpr Vec kMiddle{50, 50};

/// The point at `turns` of a full circle, clockwise from the top.
Vec around(Vec centre, double radius, double turns) {
    // The canvas's y grows downwards, hence the minus before the cosine: 0 turns is straight up
    // and 0.25 is to the right.
    const double angle = 2 * std::numbers::pi * turns;
    return centre + Vec{std::sin(angle), -std::cos(angle)} * radius;
}

/// Points that go round at the given radii in turn, `count` times.
std::vector<Vec> rosette(Vec centre, int count, const std::vector<double>& radii, double offset = 0) {
    std::vector<Vec> points;
    // Every radius gets its own point: a count of 5 with two radii gives 10 points, 36 degrees
    // apart. A count below 1 is taken as 1.
    const size_t total = size_t(std::max(count, 1)) * radii.size();
    for (size_t i = 0; i < total; ++i) {
        points.push_back(around(centre, radii[i % radii.size()], (double(i) + offset) / double(total)));
    }
    return points;
}

// Sets the units as well as the path, and both stay in force for the caller's fill or stroke. With
// "stretch" the axes scale apart: a box of 200 by 50 gives factors of 2 and 0.5.
void tracePath(Canvas& canvas, Box box, Arguments& arguments) {
    if (arguments.flag("stretch")) {
        canvas.scale(box.width / 100, box.height / 100);
    } else {
        useFigureUnits(canvas, box);
    }
    if (!canvas.path(arguments.text())) arguments.complain("the path cannot be read");
}

// Unnamed arguments are taken in turn, so the colour has to be read before tracePath takes the
// path's text.
void shape(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba colour = arguments.colour();
    tracePath(canvas, box, arguments);
    canvas.emboss(colour, arguments.number("edge", 2));
}

void flat(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba colour = arguments.colour();
    tracePath(canvas, box, arguments);
    // Without "to" both ends have the same colour. The gradient spans the path's bounds and not
    // the box.
    canvas.fill(Paint::vertical(canvas.pathBounds(), {colour, arguments.colour("to", colour)}));
}

void line(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba colour = arguments.colour();
    const double width = arguments.number();
    tracePath(canvas, box, arguments);
    // The wider, darker stroke goes first and shows on both sides of the second: width 6 with edge
    // 2 gives 10 under 6.
    if (const double edge = arguments.number("edge", 0); edge > 0) canvas.stroke(colour.darker(0.8), width + 2 * edge);
    canvas.stroke(colour, width);
}

/// Each point has a lit and a shaded half.
void star(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba colour = arguments.colour();
    useFigureUnits(canvas, box);
    const auto points = rosette(kMiddle, int(arguments.number("points", 5)), {47, arguments.number("inner", 23)});
    // The fill comes after the stroke and hides its inner half, which is why the edge is doubled.
    canvas.polygon(points).stroke(colour.darker(0.8), 2 * arguments.number("edge", 2.5)).fill(colour.lighter(0.25));
    // Even points are tips and odd ones notches, so i + 1 stays in range and each triangle covers
    // the clockwise half of a tip.
    for (size_t i = 0; i < points.size(); i += 2)
        canvas.polygon({kMiddle, points[i], points[i + 1]}).fill(colour.darker(0.14));
}

void cog(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba colour = arguments.colour();
    useFigureUnits(canvas, box);
    // Four points make a tooth and its gap: two at 46, then two at 34. The offset of half a step
    // puts the first pair on either side of the top, so a tooth stands upright there.
    canvas.polygon(rosette(kMiddle, 8, {46, 46, 34, 34}, -0.5)).emboss(colour, 2.2);
    canvas.circle(kMiddle, 14).fill(colour.darker(0.75)).stroke(colour.lighter(0.4), 2.5);
}

void gem(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba colour = arguments.colour();
    // Fewer than three sides would enclose no area.
    const int sides = std::max(3, int(arguments.number("sides", 6)));
    useFigureUnits(canvas, box);
    // Both rings have the same count and offset, so corner i of one lies straight outside corner i
    // of the other and the facets pair up.
    const auto outer = rosette(kMiddle, sides, {46}), inner = rosette(kMiddle, sides, {25});
    canvas.polygon(outer).stroke(colour.darker(0.8), 5).fill(colour);
    for (size_t i = 0; i < outer.size(); ++i) {
        const size_t next = (i + 1) % outer.size();
        const Vec facing = (outer[i] + outer[next]) * 0.5 - kMiddle;
        // Light comes from above and a little from the left. With six sides the facet right of the
        // top gets about 0.27, the one left of it 0.55, and their opposites the same values below
        // zero, which darken.
        const double light = -(facing.x * 0.6 + facing.y) / 85;
        canvas.polygon({outer[i], outer[next], inner[next], inner[i]});
        canvas.fill(light > 0 ? colour.lighter(light) : colour.darker(-light)).stroke(kWhite.faded(0.25), 0.8);
    }
    canvas.polygon(inner).fill(Paint::linear({30, 28}, {66, 72}, {colour.lighter(0.6), colour}));
    canvas.polygon(rosette({36, 31}, 4, {13, 2.5})).fill(kWhite);
}

void drawSoftDot(Canvas& canvas, Vec at, double radius, Rgba colour) {
    // The rim fades to nothing, so overlapping dots merge without visible edges.
    canvas.circle(at, radius).fill(Paint::radial(at, 0, radius, {colour, colour.faded(0.8), colour.faded(0)}));
}

/// Twinkles that fly outwards as `spread` grows from 0 to 1.
void sparks(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba colour = arguments.colour();
    const double spread = arguments.number("spread", 1), radius = arguments.number("radius", 5);
    const int count = int(arguments.number("count", 12));
    // The rolls do not depend on `spread`, so frames with the same seed and count show the same
    // sparks further out.
    Dice dice(arguments.number("seed", 1));
    useFigureUnits(canvas, box);
    for (int i = 0; i < count; ++i) {
        const double distance = spread * dice.roll(18, 44);
        // Each spark keeps to its own slice of the circle: of 12, spark 3 flies between 0.25 and
        // 0.33 turns.
        const Vec at = around(kMiddle, distance, (i + dice.roll()) / count);
        const double r = radius * dice.roll(0.5, 1);
        drawSoftDot(canvas, at, r, colour.faded(0.55));
        canvas.polygon(rosette(at, 4, {r * 1.2, r * 0.28})).fill(colour.lighter(0.65));
    }
}

/// Billows that drift apart as `spread` grows from 0 to 1.
void smoke(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba colour = arguments.colour();
    const double spread = arguments.number("spread", 0.6);
    Dice dice(arguments.number("seed", 1));
    useFigureUnits(canvas, box);
    for (int i = 0; i < 18; ++i) {
        const double distance = spread * dice.roll(8, 29);
        // Steps of 0.382 turns, about 137.5 degrees, keep the billows from lining up in spokes.
        // The last term slowly turns the whole cloud.
        const Vec at = around(kMiddle, distance, i * 0.382 + spread * 0.05);
        const double r = dice.roll(11, 16) + 4 * spread;
        // The dark dot lies lower right and goes first, so it shows as shade beneath the lighter
        // one.
        drawSoftDot(canvas, at + Vec{1, 2}, r, colour.darker(0.3));
        drawSoftDot(canvas, at - Vec{1, 1}, r * 0.85, colour);
    }
}

/// Blobs that rise, shrink and cool. They are where they began when `phase` has grown by 1, so the animation loops.
void flames(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba colour = arguments.colour();
    const double phase = arguments.number("phase", 0), width = arguments.number("width", 20);
    useFigureUnits(canvas, box);
    for (const auto& [scale, c] : {std::pair{1.0, colour}, {0.7, colour.mix(kLamp, 0.6)}, {0.4, kLamp.lighter(0.6)}}) {
        // Starting the same dice again for each layer gives blob i the same sideways roll, so the
        // narrower, paler layers stay inside the wide one.
        Dice dice(7);
        for (int i = 0; i < 44; ++i) {
            // Blob 11 has age 0.25 at phase 0, 0.75 at phase 0.5 and 0.25 again at phase 1.
            const double age = std::fmod(i / 44.0 + phase, 1.0);
            const double x = 50 + dice.roll(-width, width) * scale * (1 - age * 0.7) + 3 * std::sin(age * 7 + i);
            // In the widest layer a blob swells from 7.6 to 17.3 by age 0.1, then shrinks towards
            // 2.
            const double radius = (17 * (1 - age) + 2) * scale * std::fmin(1.0, 0.4 + age * 6);
            drawSoftDot(canvas, {x, 82 - age * 74 * scale}, radius, c.faded(0.85));
        }
    }
}

} // namespace

RecipeBook figureRecipes() {
    return {{"shape", shape}, {"flat", flat},     {"line", line},   {"star", star},    {"cog", cog},
            {"gem", gem},     {"sparks", sparks}, {"smoke", smoke}, {"flames", flames}};
}

} // namespace content
