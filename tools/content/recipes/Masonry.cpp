/// The pieces that buildings are made of. A manifest lists them from the back to the front. The sun is on the left.

#include "tools/content/recipes/Isometric.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {
namespace {

using namespace palette;

// Draws blocks, towers, flags and fences as flat shapes that look solid, by painting far parts
// first and near parts over them. The recipes at the end read their arguments, switch to figure
// units and call the helpers in a fixed order, from the shadow up to the roof or flag. Square
// pieces start as a Solid on the ground plan and go through project, while round ones are built
// straight from screen ellipses. The steps share the Canvas, whose path, clip and transform carry
// over between calls, so clips and local transforms sit inside a Scope.
constexpr double kPi = std::numbers::pi;
constexpr double kLine = 0.45;
// How much darker the right side of a block is than the left, since the light comes from the left.
// Walls, openings and hip roofs share it so that they match.
constexpr double kShade = 0.32;

/// A box on the ground plan, from height `z` up to `top`.
struct Solid {
    Box plan;
    double z;
    double top;

    // The four corners are named by where they appear on the screen: the smallest x and y is at
    // the back, the largest at the front.
    Vec back() const { return {plan.x, plan.y}; }
    Vec left() const { return {plan.x, plan.bottom()}; }
    Vec front() const { return {plan.right(), plan.bottom()}; }
    Vec right() const { return {plan.right(), plan.y}; }
};

// The path set here serves both the fill and the stroke. The gradient follows the bounds of the
// projected shape, so each face runs from slightly lighter at its top to slightly darker at its
// foot.
void drawFace(Canvas& canvas, const std::vector<Vec>& corners, Rgba colour) {
    canvas.polygon(corners);
    canvas.fill(Paint::vertical(canvas.pathBounds(), {colour.lighter(0.08), colour.darker(0.08)}));
    canvas.stroke(colour.darker(0.6), kLine);
}

// Paints just the left wall, the right wall and the top, the three faces turned to the viewer. The
// top gets the lightest tone.
void drawSolid(Canvas& canvas, const Solid& s, Rgba colour) {
    const auto side = [&](Vec a, Vec b, Rgba c) {
        drawFace(canvas, {project(a, s.z), project(b, s.z), project(b, s.top), project(a, s.top)}, c);
    };
    side(s.left(), s.front(), colour);
    side(s.front(), s.right(), colour.darker(kShade));
    drawFace(canvas,
             {project(s.back(), s.top), project(s.right(), s.top), project(s.front(), s.top), project(s.left(), s.top)},
             colour.lighter(0.25));
}

/// An opening with a round head, in a space whose y runs downwards; `foot` is the middle of its sill.
Canvas& arch(Canvas& canvas, Vec foot, double width, double height) {
    // The sill runs from right to left, so the path stands at the left foot when the arc begins.
    // cairo_arc joins that point to its own start, which makes the left side, and closing the path
    // makes the right one. With width 2 and height 3.6 the arc is centred 2.6 above the sill with
    // radius 1. The height must be at least half the width.
    canvas.line({foot + Vec{width / 2, 0}, foot - Vec{width / 2, 0}});
    cairo_arc(canvas.cairo(), foot.x, foot.y - height + width / 2, width / 2, kPi, 0);
    cairo_close_path(canvas.cairo());
    return canvas;
}

void drawCourses(Canvas& canvas, Box wall, Rgba colour) {
    // The seed comes from the size of the wall, so walls of equal size get the same pattern of
    // stones on every run.
    Dice dice(wall.width + wall.height);
    int row = 0;
    for (double y = wall.y; y < wall.bottom(); y += 2.4, ++row) {
        // Odd rows start 2 units further left, half a stone, to break the joints. Stones overrun
        // the wall at its ends and foot, and the clip set by decorateWall cuts them off.
        for (double x = wall.x - (row % 2) * 2; x < wall.right(); x += 4) {
            canvas.rect({x, y, 4, 2.4})
                .fill(dice.vary(colour, 0.22).faded(0.5))
                .stroke(colour.darker(0.45).faded(0.4), 0.22);
        }
    }
}

void drawTimbers(Canvas& canvas, Box wall, Rgba beam) {
    // Bays are about 5 units wide and there are at least two. A wall of 24 gives int(4.8) = 4 bays
    // of 6 units.
    const int bays = std::max(2, int(wall.width / 5));
    const double bay = wall.width / bays;
    for (int i = 0; i < bays; ++i) canvas.rect({i * bay, wall.y, bay, wall.height}).stroke(beam, 0.8);
    // On a wall y is 0 at the ground and negative above it, so wall.y * 0.42 lies 42% of the way
    // up. The two braces rise from the bottom corners to meet this rail one bay in.
    canvas.line({{0, wall.y * 0.42}, {wall.width, wall.y * 0.42}}).stroke(beam, 0.7);
    canvas.line({{0, 0}, {bay, wall.y * 0.42}}).stroke(beam, 0.6);
    canvas.line({{wall.width, 0}, {wall.width - bay, wall.y * 0.42}}).stroke(beam, 0.6);
}

void drawColumns(Canvas& canvas, Box wall, Rgba colour) {
    const int count = std::max(2, int(wall.width / 4));
    // The dark recess starts 1.6 below the top, which leaves a strip of plain wall as a lintel.
    // Its lower end passes the ground by as much and is clipped.
    canvas.rect({0, wall.y + 1.6, wall.width, wall.height}).fill(colour.darker(0.6));
    for (int i = 0; i <= count; ++i) {
        // Spreading over the width less one column keeps the first and last flush with the ends. A
        // wall of 20 has count 5, so six columns stand at 0, 3.6 and so on up to 18.
        const double x = (wall.width - 2) * i / count;
        canvas.rect({x, wall.y + 1.6, 2, wall.height});
        canvas.fill(Paint::linear({x, 0}, {x + 2, 0}, {colour.lighter(0.3), colour, colour.darker(0.25)}));
    }
}

void drawDoor(Canvas& canvas, Vec foot, double width, Rgba colour, Rgba wall) {
    const double height = width * 1.4;
    // The order makes the frame: the wide dark stroke, the narrower light one over it, then the
    // fill, which hides their inner halves. What stays is 0.65 of light stone with a dark rim of
    // 0.3 around it.
    arch(canvas, foot, width, height).stroke(wall.darker(0.5), 1.9).stroke(wall.lighter(0.3), 1.3).fill(colour);
    const Canvas::Scope scope(canvas);
    canvas.clip();
    // Five plank lines, a fifth of the width apart. They run to the full height, and the clip
    // trims them to the round head.
    for (double x = -2; x <= 2; ++x) {
        canvas.line({foot + Vec{x * width / 5, 0}, foot + Vec{x * width / 5, -height}}).stroke(kInk.faded(0.55), 0.3);
    }
    // The clip still holds, so only the inner half of this stroke shows, as a shadow inside the
    // frame.
    arch(canvas, foot, width, height).stroke(kInk.faded(0.5), 1.1);
}

void drawWindow(Canvas& canvas, Vec sill, Rgba glass, Rgba wall) {
    arch(canvas, sill, 2, 3.6).stroke(wall.darker(0.65), 0.9).fill(glass);
    canvas.line({sill, sill - Vec{0, 3.6}}).stroke(kInk.faded(0.7), 0.3);
}

// What decorateWall puts on the two visible walls. The pattern is compared with "stone", "timber",
// "columns" and "planks"; any other text, the empty one included, leaves the wall plain. A count
// or width of 0 means no window or door.
struct Facade {
    std::string pattern;
    Vec windows; ///< on the left and the right wall
    Vec doors;   ///< their widths, likewise
    Rgba glass;
    Rgba door;
};

void decorateWall(Canvas& canvas, const Solid& solid, bool isRight, Rgba colour, const Facade& facade) {
    const Canvas::Scope scope(canvas);
    const Vec origin = project(isRight ? solid.front() : solid.left(), solid.z);
    // Shears the canvas so that the wall can be drawn as an upright rectangle: x runs along it
    // from its left end on the screen, y runs down, and the ground is at 0. For each unit along,
    // the left wall sinks by half a unit and the right wall rises by half, so it must agree with
    // the slope that project gives.
    const cairo_matrix_t onWall{1, isRight ? -0.5 : 0.5, 0, 1, origin.x, origin.y};
    cairo_transform(canvas.cairo(), &onWall);
    const double height = solid.top - solid.z;
    // The right wall runs along the plan's y axis, so its length is the plan's height, not its
    // width.
    const Box wall{0, -height, isRight ? solid.plan.height : solid.plan.width, height};
    const double shade = isRight ? kShade : 0;
    colour = colour.darker(shade);

    // The patterns and the final outline rely on this clip, because they draw past the edges of
    // the wall.
    canvas.rect(wall).clip();
    if (facade.pattern == "stone") drawCourses(canvas, wall, colour);
    if (facade.pattern == "timber") drawTimbers(canvas, wall, kWood.darker(0.25 + shade));
    if (facade.pattern == "columns") drawColumns(canvas, wall, colour);
    for (double x = 0; facade.pattern == "planks" && x < wall.width; x += 1.7) {
        canvas.line({{x, 0}, {x, -height}}).stroke(colour.darker(0.4), 0.28);
    }
    // Darkens the wall below the eaves and near the ground. It comes after the pattern and before
    // the openings, so windows and doors keep their full colour.
    canvas.rect(wall).fill(Paint::vertical(wall, {kInk.faded(0.25), kInk.faded(0), kInk.faded(0), kInk.faded(0.18)}));

    const int windows = int(isRight ? facade.windows.y : facade.windows.x);
    const double door = isRight ? facade.doors.y : facade.doors.x;
    // The sill is 42% up a low wall but 7.5 below the top of a high one; the two meet at a height
    // of about 12.9. A wall of 10 has it at 4.2, a wall of 20 at 12.5.
    const double sill = std::max(height * 0.42, height - 7.5);
    for (int i = 0; i < windows; ++i) {
        const double x = wall.width * (i + 0.5) / windows;
        // Leaves out a window that would run into the door, which stands in the middle and is 1.4
        // times as high as wide. A door of 4 claims 3.5 to either side and 6.6 upwards, so a
        // middle window with its sill at 4.2 is dropped, while one at 12.5 stays.
        const bool meetsDoor = door > 0 && std::abs(x - wall.width / 2) < door / 2 + 1.5 && sill < door * 1.4 + 1;
        if (!meetsDoor) drawWindow(canvas, {x, -sill}, facade.glass, colour);
    }
    if (door > 0) drawDoor(canvas, {wall.width / 2, 0}, door, facade.door.darker(shade), colour);
    canvas.rect(wall).stroke(colour.darker(0.6), kLine);
}

void drawBattlements(Canvas& canvas, const Solid& solid, Rgba colour) {
    constexpr double kMerlon = 1.8;
    // The negative inset widens the plan, so the parapet stands out 0.6 beyond the walls on every
    // side.
    const Box plan = solid.plan.inset(-0.6);
    drawSolid(canvas, {plan, solid.top - 1.4, solid.top}, colour);
    {
        const Canvas::Scope scope(canvas);
        useGround(canvas, solid.top);
        // The darker floor is drawn only if more than two merlon widths remain inside the rim. It
        // must come before the merlons, which stand in front of it.
        if (std::min(plan.width, plan.height) > 4 * kMerlon) canvas.rect(plan.inset(kMerlon)).fill(colour.darker(0.25));
    }
    // At least one step each way, since both counts are divisors and moduli below.
    const int alongX = std::max(1, int(plan.width / 3.6)), alongY = std::max(1, int(plan.height / 3.6));
    for (int i = 0; i <= alongX; ++i) {
        for (int j = 0; j <= alongY; ++j) {
            // Keeps only the border of the grid. With 3 and 2 steps there are 12 places, of which
            // 2 are inside, so 10 merlons are drawn. Both loops run from the back to the front, so
            // nearer merlons cover farther ones.
            if (i % alongX != 0 && j % alongY != 0) continue;
            const Box merlon{plan.x + (plan.width - kMerlon) * i / alongX,
                             plan.y + (plan.height - kMerlon) * j / alongY, kMerlon, kMerlon};
            drawSolid(canvas, {merlon, solid.top, solid.top + 1.9}, colour);
        }
    }
}

/// One slope of a roof, from its eaves up to its ridge, with tiles or with the stripes of an awning.
void drawSlope(Canvas& canvas, Vec eavesA, Vec eavesB, Vec ridgeA, Vec ridgeB, Rgba colour, Rgba stripes) {
    // Maps the unit square onto the slope: `along` goes from end A to end B, `up` from the eaves
    // to the ridge. If both ridge points coincide the slope becomes a triangle, and the tiles
    // narrow towards the tip.
    const auto at = [&](double along, double up) {
        return (eavesA + (eavesB - eavesA) * along) * (1 - up) + (ridgeA + (ridgeB - ridgeA) * along) * up;
    };
    const std::vector<Vec> outline{eavesA, eavesB, ridgeB, ridgeA};
    drawFace(canvas, outline, colour);
    const Vec run = at(0.5, 1) - at(0.5, 0);
    const double columns = std::max(3.0, std::round(std::abs(eavesB.x - eavesA.x) / 2.4));
    // An awning is one row, so its stripes run unbroken from ridge to eaves. The count is a double
    // on purpose: row / rows below would otherwise be cut to 0.
    const double rows = stripes.isVisible() ? 1 : std::max(2.0, std::round(std::hypot(run.x, run.y) / 2.2));
    Dice dice(eavesA.x);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const double shift = column - (row % 2) * 0.5;
            // Odd rows are shifted by half a tile and clamped to the slope. With 6 columns, row 1
            // begins with a half tile from 0 to 1/12 and ends with one from 11/12 to 1. In even
            // rows the extra last column shrinks to zero width.
            const double a = std::max(0.0, shift / columns), b = std::min(1.0, (shift + 1) / columns);
            canvas.polygon({at(a, row / rows), at(b, row / rows), at(b, (row + 1) / rows), at(a, (row + 1) / rows)});
            canvas.fill(!stripes.isVisible() ? dice.vary(colour, 0.2).faded(0.6) : column % 2 ? stripes : colour);
        }
        canvas.line({at(0, row / rows), at(1, row / rows)}).stroke(colour.darker(0.45).faded(0.7), 0.3);
    }
    canvas.polygon(outline).stroke(colour.darker(0.6), kLine * 1.4);
    canvas.line({ridgeA, ridgeB}).stroke(colour.lighter(0.35), 0.7);
}

/// The ridge runs along "x" or "y"; a "hip" roof slopes on all four sides.
void drawRoof(Canvas& canvas, const Solid& walls, Rgba wallColour, Rgba colour, Arguments& arguments) {
    const Box plan = walls.plan;
    const std::string ridge = arguments.option("ridge").value_or(plan.width >= plan.height ? "x" : "y");
    // Without a pitch the ridge rises by 55% of the shorter side above the walls.
    const double peak = walls.top + arguments.number("pitch", std::min(plan.width, plan.height) * 0.55);
    const Rgba stripes = arguments.colour("stripes", kNone);
    // Serves only for its four corners, so its heights are left at 0. The roof overhangs the walls
    // by 1.2 and its edge hangs 0.6 below their top.
    const Solid eaves{plan.inset(-1.2), 0, 0};
    const double low = walls.top - 0.6;
    const Vec back = project(eaves.back(), low), left = project(eaves.left(), low);
    const Vec front = project(eaves.front(), low), right = project(eaves.right(), low);
    const Vec middle = plan.centre();
    const auto top = [&](double dx, double dy) { return project(middle + Vec{dx, dy}, peak); };
    // The triangle of wall under the end of a ridge. Its tip stays 0.5 below the peak so that the
    // roof covers it, and the round hole sits a third of the way up: with a pitch of 9 it is 3
    // above the wall, with radius 1.
    const auto gable = [&](Vec a, Vec b, Rgba c) {
        drawFace(canvas, {project(a, walls.top), project(b, walls.top), project((a + b) * 0.5, peak - 0.5)}, c);
        canvas.circle(project((a + b) * 0.5, (2 * walls.top + peak) / 3), (peak - walls.top) / 9).fill(c.darker(0.65));
    };
    const double halfX = eaves.plan.width / 2, halfY = eaves.plan.height / 2;
    // The far slope comes first, then the gable, then the edge of the far slope over the gable,
    // and last the near slope, which covers the joins. The "y" branch does the same, mirrored.
    if (ridge == "x") {
        drawFace(canvas, {back, right, top(halfX, 0), top(-halfX, 0)}, colour.darker(0.45));
        gable(walls.front(), walls.right(), wallColour.darker(kShade + 0.08));
        canvas.line({right, top(halfX, 0)}).stroke(colour.darker(0.45), 1.1);
        drawSlope(canvas, left, front, top(-halfX, 0), top(halfX, 0), colour, stripes);
    } else if (ridge == "y") {
        drawFace(canvas, {back, left, top(0, halfY), top(0, -halfY)}, colour.darker(0.1));
        gable(walls.left(), walls.front(), wallColour.darker(0.08));
        canvas.line({left, top(0, halfY)}).stroke(colour.darker(0.25), 1.1);
        drawSlope(canvas, front, right, top(0, halfY), top(0, -halfY), colour.darker(0.15), stripes.darker(0.15));
    } else {
        // The ridge is as long as the two sides differ. Eaves of 20 by 12 give dx = 4 and dy = 0,
        // a ridge 8 long; a square plan gives 0 for both and the slopes meet in a point. Any ridge
        // value other than "x" and "y" ends up here, and only the two near slopes are drawn.
        const double dx = std::max(0.0, halfX - halfY), dy = std::max(0.0, halfY - halfX);
        drawSlope(canvas, left, front, top(-dx, dy), top(dx, dy), colour, stripes);
        drawSlope(canvas, front, right, top(dx, dy), top(dx, -dy), colour.darker(kShade), stripes.darker(kShade));
    }
}

void castShadow(Canvas& canvas, Box plan, double height, double roundness) {
    const Canvas::Scope scope(canvas);
    useGround(canvas);
    // Stretches the shadow to one side only, away from the sun, and by no more than 5, which is
    // reached at a height of about 16.7.
    plan.width += std::min(5.0, height * 0.3);
    // Three faint layers overlap, so the shadow is darkest in the middle and softens outwards.
    for (const double spread : {0.3, 0.9, 1.5})
        canvas.rect(plan.inset(-spread), roundness + spread).fill(kInk.faded(0.1));
}

void block(Canvas& canvas, Box box, Arguments& arguments) {
    // The positional arguments are taken in the order centre, size, height, colour, so these reads
    // must not be rearranged.
    const Vec centre = arguments.pair(), size = arguments.pair();
    const double height = arguments.number(), z = arguments.number("z", 0);
    const Rgba colour = arguments.colour();
    const Solid solid{{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}, z, z + height};
    const Facade facade{arguments.option("wall").value_or(""), arguments.pair("windows", {}),
                        arguments.pair("doors", {}), arguments.colour("glass", kLamp),
                        arguments.colour("door", kWood.darker(0.15))};
    useFigureUnits(canvas, box);
    // A piece that starts above the ground, such as an upper storey, casts no shadow.
    if (z == 0) castShadow(canvas, solid.plan, height, 0);
    drawSolid(canvas, solid, colour);
    for (const bool isRight : {false, true}) decorateWall(canvas, solid, isRight, colour, facade);
    if (arguments.flag("battlements")) drawBattlements(canvas, solid, colour);
    if (const Rgba roof = arguments.colour("roof", kNone); roof.isVisible())
        drawRoof(canvas, solid, colour, roof, arguments);
}

// Round pieces are measured on the screen: `foot` is the middle of an ellipse half as high as it is wide.

Vec onRim(Vec foot, double radius, double angle) {
    // Since y runs downwards, angle 0 is the right end, a quarter turn is the point nearest to the
    // viewer and a half turn is the left end.
    return foot + Vec{std::cos(angle), std::sin(angle) / 2} * radius;
}

/// The near half of the rim, from the right to the left.
std::vector<Vec> nearRim(Vec foot, double radius) {
    std::vector<Vec> points;
    for (int i = 0; i <= 20; ++i) points.push_back(onRim(foot, radius, kPi * i / 20));
    return points;
}

// The light band lies left of the middle and the darkest tone at the right edge, in keeping with
// the sun.
Paint roundShading(Vec foot, double radius, Rgba c) {
    return Paint::linear(foot - Vec{radius, 0}, foot + Vec{radius, 0},
                         {c, c.lighter(0.2), c, c.darker(0.25), c.darker(0.45)});
}

void drawDrum(Canvas& canvas, Vec foot, double radius, double height, Rgba colour, Rgba lid, bool hasCourses) {
    std::vector<Vec> side = nearRim(foot, radius);
    // nearRim ends at the left, so the top left corner must follow before the top right one. The
    // straight top edge is hidden by the lid, which is drawn last.
    side.insert(side.end(), {foot + Vec{-radius, -height}, foot + Vec{radius, -height}});
    canvas.polygon(side).fill(roundShading(foot, radius, colour)).stroke(colour.darker(0.6), kLine);
    const Rgba mortar = colour.darker(0.5).faded(0.4);
    for (int row = 1; hasCourses && row * 2.4 < height; ++row) {
        const Vec level = foot - Vec{0, row * 2.4};
        canvas.line(nearRim(level, radius)).stroke(mortar, 0.24);
        // Blocks are 4 units long on the rim, hence the step of 4 / radius, and odd rows start
        // half a block later. With radius 8 the step is 0.5, and rows begin at 0.125 or 0.375. The
        // radius must be positive, or the angle would not advance.
        for (double angle = (0.5 + row % 2) * 2 / radius; angle < kPi; angle += 4 / radius) {
            const Vec joint = onRim(level, radius, angle);
            canvas.line({joint, joint + Vec{0, 2.4}}).stroke(mortar, 0.24);
        }
    }
    canvas.ellipse(foot - Vec{0, height}, radius, radius / 2).fill(lid).stroke(colour.darker(0.55), kLine);
}

void drawRoundBattlements(Canvas& canvas, Vec top, double radius, Rgba colour) {
    // Starting 1.8 lower with a height of 1.8 puts the lid of this band exactly at `top`.
    drawDrum(canvas, top + Vec{0, 1.8}, radius, 1.8, colour, colour.lighter(0.25), false);
    canvas.ellipse(top, radius - 1.4, (radius - 1.4) / 2).fill(colour.darker(0.35));
    const int count = std::max(6, int(radius * 1.5));
    for (int i = 0; i < count; ++i) {
        // Starts at the left and goes round the far side first, so the near merlons are painted
        // last. Each covers 1.15 of the 2 parts of its step, and the rest is the gap.
        const double from = kPi + 2 * kPi * i / count, to = from + 1.15 * kPi / count;
        const Vec a = onRim(top, radius, from), b = onRim(top, radius, to), up{0, -2.3};
        // The cosine is -1 at the left and 1 at the right, so the darkening goes from 0 to 0.4.
        drawFace(canvas, {a, b, b + up, a + up}, colour.lighter(0.15).darker(0.2 + 0.2 * std::cos(from)));
    }
}

void drawCone(Canvas& canvas, Vec foot, double radius, double height, Rgba colour, Rgba stripes) {
    const Vec tip = foot - Vec{0, height};
    std::vector<Vec> outline = nearRim(foot, radius);
    outline.push_back(tip);
    canvas.polygon(outline).fill(roundShading(foot, radius * 0.8, colour));
    // The rim has points 0 to 20 and the tip is added as 21. Stripes start at 2, 6, 10, 14 and 18
    // and span two segments each, so i + 2 never passes the end of the rim.
    for (size_t i = 2; stripes.isVisible() && i < 20; i += 4) {
        canvas.polygon({outline[i], outline[i + 1], outline[i + 2], tip})
            .fill(roundShading(foot, radius * 0.8, stripes));
    }
    for (double up = 2.2; !stripes.isVisible() && up < height; up += 2.2) {
        // The rings shrink evenly to nothing at the tip, so they stay on the surface of the cone.
        canvas.line(nearRim(foot - Vec{0, up}, radius * (1 - up / height)))
            .stroke(colour.darker(0.45).faded(0.55), 0.3);
    }
    canvas.polygon(outline).stroke(colour.darker(0.6), kLine * 1.2);
}

void drawDome(Canvas& canvas, Vec foot, double radius, Rgba colour) {
    canvas.line(nearRim(foot, radius));
    // The rim ends at the left, just where this arc begins, so the two join into one outline.
    cairo_arc(canvas.cairo(), foot.x, foot.y, radius, kPi, 0);
    const Vec highlight = foot + Vec{-0.4, -0.5} * radius;
    canvas.fill(Paint::radial(highlight, 0, radius * 1.5, {colour.lighter(0.6), colour, colour.darker(0.5)}));
    canvas.stroke(colour.darker(0.6), kLine * 1.2);
    // Five ribs, from 30 to 150 degrees. The margin of 0.1 keeps rounding from adding a sixth on
    // the outline.
    for (double angle = kPi / 6; angle < kPi - 0.1; angle += kPi / 6) {
        std::vector<Vec> rib;
        for (double rise = 0; rise < kPi / 2; rise += 0.15) {
            // Each point lies on a smaller rim higher up: the radius shrinks with the cosine while
            // the height grows with the sine.
            rib.push_back(onRim(foot - Vec{0, radius * 0.9 * std::sin(rise)}, radius * std::cos(rise), angle));
        }
        canvas.line(rib).stroke(colour.darker(0.45).faded(0.5), 0.3);
    }
    canvas.circle(foot - Vec{0, radius + 0.2}, 1).emboss(kGold, 0.2);
}

void drawFlag(Canvas& canvas, Vec foot, double height, Rgba colour) {
    const Canvas::Scope scope(canvas);
    // Moves the origin to the top of the pole, so the cloth and the knob have fixed coordinates
    // whatever the height is.
    canvas.translate(foot - Vec{0, height}).line({{0, 0}, {0, height}}).stroke(kWood.darker(0.5), 0.6);
    canvas.path("M 0.3 0.5 C 2.5 -0.8 4.5 1.8 8 0.6 L 6 2.6 8 4.4 C 4.5 5.4 2.5 3 0.3 4.3 Z");
    canvas.fill(Paint::linear({}, {8, 0}, {colour, colour.lighter(0.3), colour.darker(0.2), colour}));
    canvas.stroke(colour.darker(0.6), 0.3).circle({}, 0.6).fill(kGold);
}

void tower(Canvas& canvas, Box box, Arguments& arguments) {
    const Vec centre = arguments.pair();
    // The lower limit keeps the divisions by the radius in drawDrum finite and its steps positive.
    const double radius = std::max(0.5, arguments.number()), height = arguments.number(), z = arguments.number("z", 0);
    const Rgba colour = arguments.colour();
    const Vec foot = project(centre, z), top = foot - Vec{0, height};
    useFigureUnits(canvas, box);
    // A ground circle looks about 1.4 times as wide on the screen, so 0.7 of the radius matches
    // the foot of the drum.
    if (z == 0) castShadow(canvas, Box{centre.x, centre.y, 0, 0}.inset(-radius * 0.7), height, radius);
    drawDrum(canvas, foot, radius, height, colour, arguments.colour("lid", colour.lighter(0.25)),
             arguments.option("wall") == "stone");
    for (int i = int(arguments.number("windows", 0)); i > 0; --i) {
        // Half the radius is the drop from the middle of the top to its near rim, and the sills
        // follow 7 apart below that. With radius 8, two windows sit 18 and 11 below `top`.
        drawWindow(canvas, top + Vec{-radius * 0.2, radius / 2 + 7.0 * i}, arguments.colour("glass", kLamp), colour);
    }
    if (const double door = arguments.number("doors", 0); door > 0) {
        // The angle 1.8 is a little past a quarter turn, so the door stands slightly left of the
        // nearest point.
        drawDoor(canvas, onRim(foot, radius, 1.8), door, arguments.colour("door", kWood.darker(0.15)), colour);
    }
    // How far the roof rises above the top of the drum, so that the flag stands on its tip. It
    // stays 0 for an open tower, and a dome overrides the value of a cone.
    double crown = 0;
    if (arguments.flag("battlements")) drawRoundBattlements(canvas, top, radius + 0.9, colour);
    if (const Rgba roof = arguments.colour("roof", kNone); roof.isVisible()) {
        crown = arguments.number("pitch", radius * 2.2);
        drawCone(canvas, top, radius + 1.2, crown, roof, arguments.colour("stripes", kNone));
    }
    if (const Rgba dome = arguments.colour("dome", kNone); dome.isVisible())
        drawDome(canvas, top, crown = radius, dome);
    if (const Rgba flag = arguments.colour("flag", kNone); flag.isVisible())
        drawFlag(canvas, top - Vec{0, crown}, 7, flag);
}

void flag(Canvas& canvas, Box box, Arguments& arguments) {
    useFigureUnits(canvas, box);
    const Vec foot = project(arguments.pair(), arguments.number("z", 0));
    const double height = arguments.number();
    drawFlag(canvas, foot, height, arguments.colour());
}

/// Posts and rails along the given ground points; with `stakes`, a palisade of that height.
void fence(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba colour = arguments.colour();
    const double stakes = arguments.number("stakes", 0);
    useFigureUnits(canvas, box);
    const auto beam = [&](Vec a, Vec b, double width) {
        // The wider dark stroke beneath leaves an outline of 0.25 on both sides of the beam.
        canvas.line({a, b}).stroke(colour.darker(0.65), width + 0.5).stroke(colour, width);
    };
    // Each further point adds a run from the one before it, so a single point draws nothing.
    for (Vec from = project(arguments.pair()); arguments.hasMore();) {
        const Vec to = project(arguments.pair());
        // Posts are spaced by the distance across the screen, about 4 apart, or 1.5 for stakes. A
        // run of 20 gives 5 steps and so 6 posts, or 13 steps and 14 stakes. The minimum of 1
        // avoids dividing by zero on a run that goes straight up the screen.
        const int posts = std::max(1, int(std::abs(to.x - from.x) / (stakes > 0 ? 1.5 : 4)));
        for (const double up : {1.2, 2.7}) beam(from - Vec{0, up}, to - Vec{0, up}, 0.45);
        for (int i = 0; i <= posts; ++i) {
            const Vec p = from + (to - from) * (double(i) / posts);
            if (stakes > 0) {
                // A stake with its shoulders 1.5 below the tip. Neighbours alternate in tone so
                // that they can be told apart.
                drawFace(canvas,
                         {p + Vec{-0.8, 0}, p + Vec{0.8, 0}, p + Vec{0.8, 1.5 - stakes}, p + Vec{0, -stakes},
                          p + Vec{-0.8, 1.5 - stakes}},
                         i % 2 ? colour : colour.lighter(0.15));
            } else {
                beam(p, p - Vec{0, 3.6}, 0.7);
            }
        }
        from = to;
    }
}

} // namespace

// The keys are the names by which a manifest calls these recipes.
RecipeBook masonryRecipes() {
    return {{"block", block}, {"tower", tower}, {"flag", flag}, {"fence", fence}};
}

} // namespace content
