/// Panels, buttons, bars, lights and textures. These fill their box and measure in pixels.

#include "tools/content/recipes/Recipes.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

using namespace palette;

/// A metal edge just inside the box.
void drawTrim(Canvas& canvas, Box box, Rgba metal, double border, double radius) {
    // The stroke is centred on its path, so moving the path in by half the border puts the outer
    // edge on the box. The radius shrinks by the same amount to keep the corners concentric.
    canvas.rect(box.inset(border / 2), radius - border / 2).stroke(metal.darker(0.85), border);
    // Reuses the path, 2 narrower, which leaves a dark line of 1 pixel along both sides of the
    // metal.
    canvas.stroke(Paint::vertical(box, {metal.lighter(0.3), metal, metal.darker(0.35)}), std::max(1.0, border - 2));
    if (border >= 5) canvas.rect(box.inset(1.5), radius - 1.5).stroke(metal.lighter(0.7).faded(0.55), 1);
}

/// Darkens the inside of the current path's edge.
void shadeEdge(Canvas& canvas, Rgba shade, double depth) {
    // The clip is dropped on return, but the path has to remain: well and plaque stroke it
    // afterwards.
    const Canvas::Scope scope(canvas);
    canvas.clip();
    // The clip hides the outer half of each stroke, so a stroke of 2 * width reaches `width`
    // inwards. With depth 6 the reaches are 6, 4.5, 3 and 1.5: the edge gets four layers and a
    // point 5 inside gets one. A depth of 0 draws nothing and never divides.
    for (double width = depth; width > 0; width -= 1.5) canvas.stroke(shade.faded(0.5 / depth), 2 * width);
}

void fill(Canvas& canvas, Box box, Arguments& arguments) {
    // The first colour is required, and all further ones become stops of a gradient, from top to
    // bottom or, with "across", from left to right.
    std::vector<Rgba> colours{arguments.colour()};
    while (arguments.hasMore()) colours.push_back(arguments.colour());
    const Vec end = arguments.flag("across") ? Vec{box.width, 0} : Vec{0, box.height};
    canvas.rect(box, arguments.number("radius", 0));
    canvas.fill(colours.size() == 1 ? Paint(colours[0]) : Paint::linear({}, end, colours));
}

// Draws the edge alone and leaves the inside as it was.
void frame(Canvas& canvas, Box box, Arguments& arguments) {
    drawTrim(canvas, box, arguments.colour(), arguments.number("border", 6), arguments.number("radius", 8));
}

void panel(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba face = arguments.colour(), metal = arguments.colour();
    const double border = arguments.number("border", 4), radius = arguments.number("radius", 8);
    canvas.rect(box.inset(1), radius).fill(Paint::vertical(box, {face.lighter(0.06), face, face.darker(0.12)}));
    // The trim drawn next hides the outermost part of the shade, so the border width is added to
    // let the shade show beyond it.
    shadeEdge(canvas, face.mix(metal, 0.3).darker(0.7), border + arguments.number("depth", 6));
    drawTrim(canvas, box, metal, border, radius);
}

void well(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba face = arguments.colour();
    canvas.rect(box.inset(0.5), arguments.number("radius", 5)).fill(face);
    shadeEdge(canvas, face.darker(0.7), 3);
    // Dark above and light below makes the surface look sunk in, the reverse of the raised trim.
    canvas.stroke(Paint::vertical(box, {face.darker(0.55), face.darker(0.3), face.lighter(0.25)}), 1);
}

void button(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba face = arguments.colour();
    const double radius = arguments.number("radius", box.height * 0.22);
    // At least 4 pixels; the share of the height takes over above about 57, so a button 100 high
    // gets 7.
    const double border = arguments.number("border", std::max(4.0, box.height * 0.07));
    // Leaves room at the bottom for the shadow: moved down by 3, the body ends exactly at the
    // lower edge of the box.
    const Box body{1, 1, box.width - 2, box.height - 4};
    canvas.rect(body.moved(0, 3), radius).fill(kBlack.faded(0.35));
    canvas.rect(body.inset(1), radius).fill(Paint::vertical(body, {face.lighter(0.14), face, face.darker(0.42)}));
    shadeEdge(canvas, face.darker(0.8), border + 4);
    // The shine covers the upper 46% of the area inside the trim. It is drawn after the shading
    // and before the trim, so neither dulls the other.
    Box gloss = body.inset(border + 1.5);
    gloss.height *= 0.46;
    canvas.rect(gloss, radius - border).fill(Paint::vertical(gloss, {kWhite.faded(0.26), kWhite.faded(0.03)}));
    drawTrim(canvas, body, arguments.colour("trim", kGold), border, radius);
}

void bar(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba colour = arguments.colour();
    canvas.rect(box, arguments.number("radius", box.height * 0.3));
    canvas.fill(Paint::vertical(box, {colour.lighter(0.5), colour.lighter(0.08), colour, colour.darker(0.4)}));
}

/// A band with pointed ends.
void plaque(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba face = arguments.colour(), metal = arguments.colour("trim", kGold);
    // Keeps the outer half of the 5 pixel outline, 2.5, inside the box along the straight edges.
    const Box b = box.inset(3);
    const double tip = b.height * 0.42, middle = b.centre().y;
    canvas.polygon({{b.x, middle},
                    {b.x + tip, b.y},
                    {b.right() - tip, b.y},
                    {b.right(), middle},
                    {b.right() - tip, b.bottom()},
                    {b.x + tip, b.bottom()}});
    canvas.fill(Paint::vertical(b, {face.lighter(0.12), face, face.darker(0.45)}));
    shadeEdge(canvas, face.darker(0.8), 8);
    // The metal line lies over the wider ink line and leaves 1.2 of it on either side.
    canvas.stroke(kInk, 5).stroke(Paint::vertical(b, {metal.lighter(0.4), metal, metal.darker(0.35)}), 2.6);
    for (const double x : {b.x + tip * 0.85, b.right() - tip * 0.85}) {
        const double r = b.height * 0.11;
        canvas.polygon({{x - r, middle}, {x, middle - r}, {x + r, middle}, {x, middle + r}}).emboss(metal, 0.7);
    }
}

/// Metal brackets on the four corners of a panel.
void corners(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba metal = arguments.colour();
    // The bracket is designed on a grid of 24 units, so the argument is its size in pixels: 48
    // gives a scale of 2.
    const double scale = arguments.number() / 24;
    for (const Vec corner : {Vec{0, 0}, Vec{1, 0}, Vec{0, 1}, Vec{1, 1}}) {
        const Canvas::Scope scope(canvas);
        canvas.translate({corner.x * box.width, corner.y * box.height});
        // The factor 1 - 2 * corner is 1 or -1, so one path is mirrored into all four corners and
        // always points inwards.
        canvas.scale(scale * (1 - 2 * corner.x), scale * (1 - 2 * corner.y));
        canvas.path("M 1 4 Q 1 1 4 1 L 23 1 19 7 Q 13 7 13 13 Q 7 13 7 19 L 1 23 Z");
        canvas.emboss(metal, 0.9).circle({6.5, 6.5}, 2).fill(metal.darker(0.6));
    }
}

// Puts the origin in the middle and the edges of the box at -1 and 1. In a box that is not square,
// circles become ellipses that still touch all four sides.
void useUnitCircle(Canvas& canvas, Box box) {
    canvas.translate(box.centre()).scale(box.width / 2, box.height / 2);
}

void glow(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba c = arguments.colour();
    useUnitCircle(canvas, box);
    canvas.circle({}, 1).fill(
        Paint::radial({}, arguments.number("core", 0), 1, {c, c.faded(0.6), c.faded(0.2), c.faded(0)}));
}

void vignette(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba c = arguments.colour();
    useUnitCircle(canvas, box);
    // The corners are about 1.414 from the middle, so an outer radius of 1.42 brings the full
    // colour just to them. Inside `core` the picture stays clear.
    canvas.rect({-1, -1, 2, 2})
        .fill(Paint::radial({}, arguments.number("core", 0.7), 1.42, {c.faded(0), c.faded(0.35), c}));
}

void rays(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba c = arguments.colour();
    const int count = int(arguments.number("count", 16));
    useUnitCircle(canvas, box);
    // An even count alternates long and short rays all the way round; with an odd one, the first
    // and the last are both long and stand side by side.
    for (int i = 0; i < count; ++i) {
        const double length = i % 2 ? 0.78 : 1, half = (i % 2 ? 1.1 : 1.9) / count;
        // The rotations add up, so each ray turns on from the one before, 22.5 degrees for 16
        // rays. Every triangle reaches 1, and the gradient ends the short ones at 0.78.
        canvas.rotate(360.0 / count).polygon({{0, 0}, {1, -half}, {1, half}});
        canvas.fill(Paint::radial({}, 0, length, {c.lighter(0.7), c.faded(0.75), c.faded(0)}));
    }
}

/// Soft light and dark blotches. They wrap around the edges, so the picture tiles.
void mottle(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba colour = arguments.colour();
    const double radius = arguments.number("radius", 20), squash = arguments.number("squash", 1);
    Dice dice(arguments.number("seed", 1));
    // The scale flattens the blotches, and dividing the height of the area by it makes them still
    // cover the whole box. `squash` must not be 0.
    canvas.rect(box).clip().scale(1, squash);
    const Box area{0, 0, box.width, box.height / squash};
    for (int i = int(arguments.number("count", 60)); i > 0; --i) {
        const Vec at = dice.pointIn(area);
        const double r = radius * dice.roll(0.4, 1);
        const Rgba c = dice.vary(colour, 0.3);
        // Each blotch is drawn again one full width or height away, towards the opposite edge, so
        // whatever is cut off on one side enters on the other. Copies that miss the box are
        // clipped. This holds while a blotch is no wider or higher than the area.
        for (const double dx : {0.0, at.x < r ? area.width : -area.width}) {
            for (const double dy : {0.0, at.y < r ? area.height : -area.height}) {
                const Vec centre = at + Vec{dx, dy};
                canvas.circle(centre, r).fill(Paint::radial(centre, r * 0.3, r, {c, c.faded(0)}));
            }
        }
    }
}

void bricks(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba colour = arguments.colour();
    const Vec size = arguments.pair();
    // The minimum of 4 guarantees that both loops advance. The joint is taken off every side of a
    // brick: at height 30 it is 1.5, so the gaps are 3 wide.
    const double width = std::max(4.0, size.x), height = std::max(4.0, size.y), joint = 0.5 + height / 30;
    Dice dice(arguments.number("seed", 1));
    // The mortar is simply this background showing between the bricks, and the clip cuts bricks
    // that overrun the box.
    canvas.rect(box).clip().fill(colour.darker(arguments.number("mortar", 0.5)));
    for (int row = 0; row * height < box.height; ++row) {
        // Odd rows start half a brick outside the box to give the usual bond.
        for (double x = row % 2 ? -width / 2 : 0; x < box.width; x += width) {
            const Box brick = Box{x, row * height, width, height}.inset(joint);
            const Rgba c = dice.vary(colour, 0.1);
            canvas.rect(brick, 3).fill(Paint::vertical(brick, {c.lighter(0.06), c.darker(0.1)}));
            canvas.stroke(Paint::vertical(brick, {c.lighter(0.22), c, c.darker(0.3)}), 1.2);
        }
    }
}

} // namespace

// Pairs each name used in a manifest with its function; a new recipe of this family needs an entry
// here to be found.
RecipeBook surfaceRecipes() {
    return {{"fill", fill}, {"frame", frame},   {"panel", panel},     {"well", well}, {"button", button},
            {"bar", bar},   {"plaque", plaque}, {"corners", corners}, {"glow", glow}, {"vignette", vignette},
            {"rays", rays}, {"mottle", mottle}, {"bricks", bricks}};
}

} // namespace content
