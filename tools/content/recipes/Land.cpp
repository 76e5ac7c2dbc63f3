/// What grows and lies around the buildings, and the landscapes behind them.

#include "tools/content/recipes/Isometric.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

using namespace palette;

// Tiers go from the bottom up, each covering the tip of the one below. At height 100 the lowest is
// 58 wide and starts 16 above the foot; the top one is 25 wide and starts at 67.
void drawPine(Canvas& canvas, Vec foot, double height, Rgba colour) {
    for (int tier = 0; tier < 4; ++tier) {
        const double half = height * (0.29 - 0.055 * tier);
        const Vec base = foot - Vec{0, height * (0.16 + 0.17 * tier)}, tip = base - Vec{0, height * 0.34};
        const Rgba c = colour.lighter(0.04 * tier);
        canvas.polygon({tip, base - Vec{half, 0}, base + Vec{-half / 2, half * 0.22}, base + Vec{half / 3, half * 0.25},
                        base + Vec{half, 0}});
        canvas.stroke(c.darker(0.5), height * 0.02);
        // Lighter on the left, like the crowns and rocks, so that everything in a picture seems
        // lit from one side.
        canvas.fill(Paint::linear(base - Vec{half, 0}, base + Vec{half, 0}, {c.lighter(0.2), c, c.darker(0.4)}));
    }
}

void drawCrown(Canvas& canvas, Vec foot, double height, Rgba colour, Dice& dice) {
    std::vector<Vec> clumps;
    // Places are fractions of the height, with y upwards. Later clumps cover earlier ones, so the
    // middle one comes last.
    for (const Vec place : {Vec{0.17, 0.45}, Vec{-0.17, 0.44}, Vec{0, 0.4}, Vec{0.14, 0.66}, Vec{-0.15, 0.64},
                            Vec{0, 0.78}, Vec{-0.03, 0.57}}) {
        clumps.push_back(foot + Vec{place.x + dice.roll(-0.03, 0.03), -place.y} * height);
    }
    const double r = height * 0.18;
    // All dark rims are laid before the first lit clump; in a single loop each rim would cut
    // across the clumps already drawn.
    for (const Vec clump : clumps) canvas.circle(clump, r * 1.1).fill(colour.darker(0.5));
    for (const Vec clump : clumps) {
        // Higher and further left means more lamp light: before the random shift, the clump at (0,
        // 0.78) mixes in 0.18 and the one at (0.17, 0.45) only 0.03.
        const Rgba c = colour.mix(kLamp, 0.3 * (foot.y - clump.y) / height - 0.3 * (clump.x - foot.x) / height - 0.05);
        canvas.circle(clump, r).fill(
            Paint::radial(clump - Vec{0.35, 0.45} * r, 0, r * 1.5, {c.lighter(0.14), c, colour.darker(0.3)}));
    }
}

void drawTree(Canvas& canvas, Vec foot, double height, Rgba colour, bool isPine, Dice& dice) {
    // The shadow goes first and is shifted to the right, away from the light.
    canvas.ellipse(foot + Vec{height * 0.1, 0}, height * 0.3, height * 0.1).fill(kInk.faded(0.22));
    canvas.line({foot, foot - Vec{0, height * 0.4}}).stroke(kWood.darker(0.3), height * 0.08);
    // A pine takes no rolls but a crown does, so changing the kind of one tree also changes those
    // drawn after it with the same dice.
    isPine ? drawPine(canvas, foot, height, colour.mix(Rgba::hex(0x1f5c4a), 0.5))
           : drawCrown(canvas, foot, height, colour, dice);
}

/// A faceted peak or boulder: a ring of points around a summit, each facet lit by the way it faces.
void drawRock(Canvas& canvas, Vec foot, double radius, double height, Rgba colour, Dice& dice) {
    constexpr size_t kFacets = 6;
    std::vector<Vec> base, shoulder;
    // Six facets need seven points. They run from the left end through the front to the right end;
    // the back half is not drawn.
    for (size_t i = 0; i <= kFacets; ++i) {
        const double angle = 3.1416 * double(i) / kFacets;
        const Vec out{-std::cos(angle), std::sin(angle) * 0.42};
        base.push_back(foot + out * (radius * dice.roll(0.88, 1.05)));
        shoulder.push_back(foot + out * (radius * dice.roll(0.5, 0.74)) - Vec{0, height * dice.roll(0.45, 0.72)});
    }
    const Vec summit = foot + Vec{radius * dice.roll(-0.2, 0.2), -height};
    std::vector<Vec> outline = base;
    // Closes the outline from right to left over the shoulders and summit, so that it does not
    // cross itself.
    outline.insert(outline.end(), {shoulder.back(), summit, shoulder.front()});
    canvas.ellipse(foot + Vec{radius * 0.2, radius * 0.05}, radius * 1.05, radius * 0.46).fill(kInk.faded(0.22));
    // The stroke is under the fill, so only its outer half shows. Small stones get thinner
    // outlines: radius 4 gives 0.6, and from about 6.7 on it stays at 1.
    canvas.polygon(outline).stroke(colour.darker(0.65), std::min(1.0, radius * 0.15)).fill(colour);
    for (size_t i = 0; i < kFacets; ++i) {
        // Facets darken from left to right, by nothing at the first and 0.425 at the last.
        const Rgba c = colour.lighter(0.15).darker(0.085 * double(i));
        // Two triangles fill the band between base and shoulder, and a third, the lightest,
        // reaches up to the summit.
        canvas.polygon({base[i], base[i + 1], shoulder[i + 1]}).fill(dice.vary(c.darker(0.12), 0.07));
        canvas.polygon({base[i], shoulder[i + 1], shoulder[i]}).fill(dice.vary(c, 0.07));
        canvas.polygon({shoulder[i], shoulder[i + 1], summit}).fill(dice.vary(c.lighter(0.2), 0.07));
    }
}

// Pieces of a building's picture, placed on its ground plan.

Box readPlan(Arguments& arguments) {
    // Takes two pairs in this order: centre (4, -2) and size (10, 6) give a box from (-1, -5) to
    // (9, 1).
    const Vec centre = arguments.pair(), size = arguments.pair();
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

/// Trodden ground that fades into the grass, or with `paved` a yard of flagstones.
void yard(Canvas& canvas, Box box, Arguments& arguments) {
    const Box plan = readPlan(arguments);
    const Rgba colour = arguments.colour();
    // Seeded by the width, so a yard keeps its pattern when it is moved.
    Dice dice(plan.width);
    useFigureUnits(canvas, box);
    useGround(canvas);
    // Eight rectangles, each smaller than the last, lie on top of each other. The outermost rim
    // gets one layer of 0.3, while the middle gets all eight and is about 0.94 opaque.
    for (double in = -2; in < 2; in += 0.5) canvas.rect(plan.inset(in), 9 - in).fill(colour.faded(0.3));
    // Clips to the last and smallest rectangle, whose path is still current. Flagstones go in
    // steps of 3 and can run past the plan, so they rely on this.
    canvas.clip();
    if (arguments.flag("paved")) {
        for (double x = plan.x; x < plan.right(); x += 3) {
            for (double y = plan.y; y < plan.bottom(); y += 3) {
                canvas.rect({x, y, 3, 3}, 0.7).fill(dice.vary(colour, 0.14)).stroke(colour.darker(0.25), 0.25);
            }
        }
    }
    for (int i = 0; i < 70; ++i) canvas.circle(dice.pointIn(plan), 0.45).fill(dice.vary(colour, 0.3).faded(0.7));
}

void field(Canvas& canvas, Box box, Arguments& arguments) {
    const Box plan = readPlan(arguments);
    const Rgba crop = arguments.colour();
    const double height = arguments.number("height", 3.4);
    Dice dice(plan.x);
    useFigureUnits(canvas, box);
    {
        // Keeps the ground's slant to the bed. The stalks below are placed with project() instead,
        // since under the slanted matrix they would not stand upright.
        const Canvas::Scope scope(canvas);
        useGround(canvas);
        canvas.rect(plan.inset(-0.8), 1.5).fill(kWood.darker(0.15)).stroke(kWood.darker(0.45), 0.4);
    }
    // Rows run from the back to the front, so nearer ears cover those behind.
    for (double y = plan.y + 1; y < plan.bottom(); y += 2.7) {
        for (double x = plan.x + 0.5; x < plan.right(); x += 0.6) {
            const Vec foot = project({x, y}), ear = foot + Vec{dice.roll(-0.5, 0.6), -height * dice.roll(0.75, 1)};
            canvas.line({foot, ear}).stroke(crop.darker(0.3), 0.45);
            canvas.ellipse(ear, 0.5, 0.9).fill(dice.vary(crop.lighter(0.15), 0.2));
        }
    }
}

void tree(Canvas& canvas, Box box, Arguments& arguments) {
    const Vec foot = project(arguments.pair());
    // Seeded by the projected x, so the shape changes when the tree moves sideways in the picture,
    // but not when x and y grow by the same amount.
    Dice dice(foot.x);
    useFigureUnits(canvas, box);
    // C++ leaves the order of these reads open. That does no harm while only the height is
    // unnamed; a second unnamed argument would need its own statement.
    drawTree(canvas, foot, arguments.number(), arguments.colour("leaves", kLeaf), arguments.flag("pine"), dice);
}

void rock(Canvas& canvas, Box box, Arguments& arguments) {
    const Vec foot = project(arguments.pair(), arguments.number("z", 0));
    // Unnamed arguments come as place, radius, height and then colour, which is read last in the
    // call below.
    const double radius = arguments.number(), height = arguments.number();
    Dice dice(foot.x + foot.y);
    useFigureUnits(canvas, box);
    drawRock(canvas, foot, radius, height, arguments.colour(), dice);
}

// Landscapes, which fill their box and measure in pixels.

/// A rolling skyline within `rise` pixels of the top of the box, filled down to its bottom.
void hills(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba top = arguments.colour(), bottom = arguments.colour();
    const double rise = arguments.number("rise", 40), length = arguments.number("length", 500);
    const double phase = arguments.number("seed", 1) * 2.4;
    // Starts with the bottom corners, right then left, so the skyline can follow from left to
    // right. All sides reach 8 pixels beyond the box to keep a slanting end out of sight.
    std::vector<Vec> outline{{box.width + 8, box.height}, {-8, box.height}};
    for (double x = -8; x < box.width + 16; x += 8) {
        const double t = 6.283 * x / length;
        // The two waves add up to at most 0.5 either way, so the skyline stays between 0 and
        // `rise`. The factor 2.3 keeps hills one `length` apart from looking alike.
        outline.push_back({x, rise * (0.5 + 0.32 * std::sin(t + phase) + 0.18 * std::sin(2.3 * t + 2 * phase))});
    }
    canvas.polygon(outline).fill(Paint::vertical(box, {top, bottom}));
}

/// Peaks that stand on the bottom of the box and fade there into `haze`.
void mountains(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba colour = arguments.colour(), haze = arguments.colour(), snow = arguments.colour("snow", kNone);
    const int count = int(arguments.number("count", 9));
    Dice dice(arguments.number("seed", 1));
    for (int n = 0; n < count; ++n) {
        // With 9 peaks the order of places is 0, 2, 4, 6, 8 and then 1, 3, 5, 7, so the second
        // group overlaps its neighbours on both sides.
        const int place =
            n < (count + 1) / 2 ? 2 * n : 2 * (n - (count + 1) / 2) + 1; // every other one stands in front
        const double height = box.height * dice.roll(0.55, 1), half = height * dice.roll(1.15, 1.6);
        const Vec peak{box.width * (place + dice.roll(0.1, 0.9)) / count, box.height - height};
        // Walks from the peak to the bottom of the box in seven jagged steps. `reach` is where it
        // ends, in half widths: -1 left, 1 right.
        const auto descend = [&](double reach) {
            std::vector<Vec> ridge;
            for (int i = 1; i <= 7; ++i)
                ridge.push_back(peak + Vec{half * (reach * i / 7 + dice.roll(-0.06, 0.06)), height * i / 7});
            return ridge;
        };
        // Each ridge takes its rolls here, so another order would reshape this peak and all that
        // follow.
        const std::vector<Vec> left = descend(-1), spine = descend(0.15), right = descend(1);
        const auto between = [&](const std::vector<Vec>& a, const std::vector<Vec>& b) -> Canvas& {
            // Goes up the first ridge, over the peak and down the second, which gives a closed
            // outline without crossings.
            std::vector<Vec> outline(a.rbegin(), a.rend());
            outline.push_back(peak);
            outline.insert(outline.end(), b.begin(), b.end());
            return canvas.polygon(outline);
        };
        // Ends the clip with this peak; otherwise the next one would show only where the two
        // overlap.
        const Canvas::Scope scope(canvas);
        between(left, right).fill(Paint::vertical(box, {colour.lighter(0.12), colour, haze})).clip();
        // The cap is wider than the mountain at that height and is cut to shape by the clip. Its
        // lower edge is a zigzag in which odd points hang 0.09 of the height deeper.
        std::vector<Vec> cap{{peak.x + half, peak.y}, {peak.x - half, peak.y}};
        for (int i = -8; i <= 8; ++i)
            cap.push_back(peak + Vec{half * i / 16, height * (dice.roll(0.2, 0.28) + (i & 1) * 0.09)});
        canvas.polygon(cap).fill(snow);
        const Rgba shade = colour.darker(0.5);
        // Laid over the snow too, so the right side of the cap is shaded as well. It fades out at
        // the bottom, where the haze is.
        between(spine, right).fill(Paint::vertical(box, {shade.faded(0.42), shade.faded(0.3), shade.faded(0)}));
    }
}

void clouds(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba top = arguments.colour(), underside = arguments.colour();
    const int count = int(arguments.number("count", 6));
    Dice dice(arguments.number("seed", 1));
    for (int i = 0; i < count; ++i) {
        // Every cloud has its own slice of the width, so they cannot all gather in one place.
        const Vec base{box.width * (i + dice.roll()) / count, box.height * dice.roll(0.35, 1)};
        const double size = arguments.number("radius", 26) * dice.roll(0.55, 1);
        cairo_new_path(canvas.cairo());
        // Ten puffs, from about a quarter of full size at the ends to nearly all of it in the
        // middle, before the roll.
        for (double along = -2.6; along <= 2.6; along += 0.55) {
            const double r = size * (1 - std::abs(along) / 3.5) * dice.roll(0.65, 1);
            // Without a new sub-path, cairo_arc would draw a line from the previous puff to this
            // one.
            cairo_new_sub_path(canvas.cairo());
            // Each circle reaches only 0.2 of its radius below the base, which gives the cloud a
            // nearly flat underside.
            cairo_arc(canvas.cairo(), base.x + along * size, base.y - r * 0.8, r, 0, 6.283);
        }
        // All puffs are filled as one path, so the gradient spans the whole cloud instead of
        // starting again in each puff.
        canvas.fill(Paint::vertical(canvas.pathBounds(), {top, top, underside}));
    }
}

/// Random places in the box, or with `round` in the ellipse inside it, from the back to the front.
std::vector<Vec> scatter(Box box, Arguments& arguments, Dice& dice) {
    const bool round = arguments.flag("round");
    const size_t count = size_t(std::max(0.0, arguments.number("count", 20)));
    std::vector<Vec> places;
    while (places.size() < count) {
        const Vec place = dice.pointIn(box);
        // A place outside the ellipse is rolled again and not counted, so `round` still gives the
        // full count.
        if (!round || std::hypot(place.x / box.width - 0.5, place.y / box.height - 0.5) < 0.5) places.push_back(place);
    }
    // A larger y is nearer to the viewer and has to be painted later.
    std::ranges::sort(places, {}, &Vec::y);
    return places;
}

void forest(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba colour = arguments.colour();
    const double height = arguments.number(), pines = arguments.number("pines", 0.5);
    Dice dice(arguments.number("seed", 1));
    // All places are rolled before the first tree, so `pines` changes the trees but not where they
    // stand.
    for (const Vec foot : scatter(box, arguments, dice)) {
        const double size = height * dice.roll(0.7, 1.1);
        const Rgba leaves = dice.vary(colour, 0.12);
        drawTree(canvas, foot, size, leaves, dice.roll() < pines, dice);
    }
}

void boulders(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba colour = arguments.colour();
    const double radius = arguments.number(), steepness = arguments.number("steep", 1);
    Dice dice(arguments.number("seed", 1));
    for (const Vec foot : scatter(box, arguments, dice)) {
        const double r = radius * dice.roll(0.5, 1);
        // A `steep` of 1 makes a boulder as high as its radius.
        drawRock(canvas, foot, r, r * steepness, colour, dice);
    }
}

/// Tufts of grass; with `flowers`, some carry a blossom of that colour.
void tufts(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba colour = arguments.colour(), flowers = arguments.colour("flowers", kNone);
    const double height = arguments.number();
    Dice dice(arguments.number("seed", 1));
    for (const Vec foot : scatter(box, arguments, dice)) {
        const Rgba c = dice.vary(colour, 0.2);
        const double h = height * dice.roll(0.6, 1);
        // Three blades fan out from the foot. The more one leans, the shorter it is: at -0.5 the
        // tip is 0.75 of h high, at 0.05 almost the full h.
        for (const double lean : {-0.5, 0.05, 0.55}) {
            const Vec root = foot + Vec{lean * h * 0.4, 0};
            canvas
                .polygon(
                    {root - Vec{h * 0.12, 0}, root + Vec{h * 0.12, 0}, root + Vec{lean * h, -h * (1 - lean * lean)}})
                .fill(c);
        }
        // The roll is taken even without `flowers`, so adding blossoms leaves the grass as it was.
        // About one tuft in four gets one.
        if (dice.roll() < 0.25) canvas.circle(foot - Vec{0, h}, height * 0.24).fill(flowers);
    }
}

} // namespace

RecipeBook landRecipes() {
    return {{"yard", yard},           {"field", field},   {"tree", tree},     {"rock", rock},         {"hills", hills},
            {"mountains", mountains}, {"clouds", clouds}, {"forest", forest}, {"boulders", boulders}, {"tufts", tufts}};
}

} // namespace content
