/*
 * Paints one manifest entry onto a canvas. The size is checked first, then the layers are painted
 * in manifest order. A layer gets a box and a transform of its own and runs either its parts,
 * through the same code with that box as their parent, or the recipe found by its name. A layer
 * with effects is painted on a scratch canvas, which is then put on the target. Faults are
 * recorded and painting goes on.
 */
#include "tools/content/Painter.h"

#include "tools/content/Filters.h"
#include "tools/content/recipes/Recipes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace content {
namespace {

constexpr int kLargestSide = 2048;

// The book is put together on the first call and kept. merge leaves a name that is already there
// alone, so the family listed first wins a clash.
Recipe findRecipe(const std::string& name) {
    static const RecipeBook book = [] {
        RecipeBook all;
        for (auto family : {surfaceRecipes, figureRecipes, letteringRecipes, masonryRecipes, landRecipes}) {
            all.merge(family());
        }
        return all;
    }();
    const auto found = book.find(name);
    return found == book.end() ? nullptr : found->second;
}

/// The options that need the layer on a canvas of its own.
struct Effects {
    explicit Effects(Arguments& arguments)
        : opacity(arguments.number("alpha", 1)), blurRadius(arguments.number("blur", 0)),
          outline(arguments.number("outline", 0)), shadow(arguments.number("shadow", 0)),
          hue(arguments.colour("tint", {})), glow(arguments.colour("glow", {})) {
        // "inside" paints only where the target already has paint, "erase" removes paint under the
        // layer, and "mask" keeps paint only under the layer. An unknown word is reported and
        // leaves "over" in force.
        static const std::map<std::string, cairo_operator_t> kBlends = {{"over", CAIRO_OPERATOR_OVER},
                                                                        {"inside", CAIRO_OPERATOR_ATOP},
                                                                        {"erase", CAIRO_OPERATOR_DEST_OUT},
                                                                        {"mask", CAIRO_OPERATOR_DEST_IN}};
        const auto found = kBlends.find(arguments.option("blend").value_or("over"));
        if (found == kBlends.end()) {
            arguments.complain("blend is over, inside, erase or mask");
        } else {
            blend = found->second;
        }
    }

    bool any() const {
        return opacity < 1 || blurRadius > 0 || outline > 0 || shadow > 0 || hue.isVisible() || glow.isVisible()
               || blend != CAIRO_OPERATOR_OVER;
    }

    // The order matters. Tint comes first, so it leaves the colours of outline, glow and shadow
    // alone. Each of those is a silhouette of the layer as it stands by then and goes behind it,
    // so the glow surrounds the outline and the shadow falls from both. A shadow of 6 is blurred
    // by 6 and moved by round(4.2) = 4 along y.
    void compose(Canvas& target, Canvas& layer, double glowRadius) const {
        const auto putBehind = [&layer](Canvas shape, double softness, Vec offset) {
            if (softness > 0) blur(shape, int(std::ceil(softness)));
            layer.draw(shape, offset, 1, CAIRO_OPERATOR_DEST_OVER);
        };
        if (hue.isVisible()) tint(layer, hue);
        if (blurRadius > 0) blur(layer, int(blurRadius));
        if (outline > 0) putBehind(silhouette(layer, palette::kInk, outline), 0, {});
        if (glow.isVisible()) putBehind(silhouette(layer, glow, glowRadius / 3), glowRadius, {});
        if (shadow > 0)
            putBehind(silhouette(layer, palette::kBlack.faded(0.55)), shadow, {0, std::round(shadow * 0.7)});
        target.draw(layer, {}, opacity, blend);
    }

    double opacity, blurRadius, outline, shadow;
    Rgba hue, glow;
    cairo_operator_t blend = CAIRO_OPERATOR_OVER;
};

class Painter {
public:
    Painter(const Entry& entry, Problems& problems) : m_entry(entry), m_problems(problems) {}

    void paintLayers(Canvas& canvas, Box box, const std::vector<Layer>& layers) {
        for (const Layer& layer : layers) paintLayer(canvas, box, layer);
    }

private:
    // The box is a share of the parent unless "pixels" replaces it, and "at" places its centre. In
    // a parent of 200 by 100, a share of 0.5 by 0.5 gives 100 by 50; the default place puts the
    // centre at 100, 50 and so the corner at 50, 25.
    void paintLayer(Canvas& canvas, Box parent, const Layer& layer) {
        Arguments arguments(layer, m_entry, m_problems);
        const Vec share = arguments.pair("size", {1, 1});
        const Vec size = arguments.pair("pixels", {parent.width * share.x, parent.height * share.y});
        const Box box = Box{0, 0, size.x, size.y}.inset(arguments.number("inset", 0));
        if (box.width < 0.5 || box.height < 0.5) return;

        const Canvas::Scope scope(canvas);
        const Vec at = arguments.pair("at", {0.5, 0.5});
        const std::string flip = arguments.option("flip").value_or("");
        // Turning and flipping come between the move to the centre and the move back by half the
        // box, so both leave the centre in place.
        canvas.translate({at.x * parent.width, at.y * parent.height}).rotate(arguments.number("rotate", 0));
        canvas.scale(flip == "x" ? -1 : 1, flip == "y" ? -1 : 1).translate({-box.width / 2, -box.height / 2});

        const Box local{0, 0, box.width, box.height};
        // A part that blends acts on the other parts of its recipe only, not on what lies under them.
        const bool blends =
            std::ranges::any_of(layer.parts, [](const Layer& part) { return part.options.contains("blend"); });
        if (const Effects effects(arguments); effects.any() || blends) {
            // The scratch canvas has the target's size and transform, so the layer lands on the
            // same pixels and compose needs no offset.
            Canvas scratch(canvas.width(), canvas.height());
            cairo_matrix_t placement;
            cairo_get_matrix(canvas.cairo(), &placement);
            cairo_set_matrix(scratch.cairo(), &placement);
            runRecipe(scratch, local, layer, arguments);
            effects.compose(canvas, scratch, 2 + std::min(box.width, box.height) / 14);
        } else {
            runRecipe(canvas, local, layer, arguments);
        }
    }

    void runRecipe(Canvas& canvas, Box box, const Layer& layer, Arguments& arguments) {
        const Canvas::Scope scope(canvas);
        if (!layer.parts.empty()) {
            paintLayers(canvas, box, layer.parts);
        } else if (const Recipe recipe = findRecipe(layer.recipe)) {
            recipe(canvas, box, arguments);
        } else {
            return arguments.complain("no such recipe");
        }
        // Comes after the recipe has run, since a recipe takes its arguments while it paints.
        arguments.rejectUnread();
    }

    const Entry& m_entry;
    Problems& m_problems;
};

} // namespace

Canvas paint(const Entry& entry, Problems& problems) {
    int width = 0, height = 0;
    std::sscanf(entry.size.c_str(), "%5dx%5d", &width, &height);
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        problems.add(entry.where, "a size is WIDTHxHEIGHT, each from 1 to " + std::to_string(kLargestSide));
        return {1, 1};
    }
    Canvas canvas(width, height);
    Painter(entry, problems).paintLayers(canvas, {0, 0, double(width), double(height)}, entry.layers);
    // A cairo context keeps its first error, so one look at the end covers the drawing done on
    // this canvas.
    if (const cairo_status_t status = cairo_status(canvas.cairo()); status != CAIRO_STATUS_SUCCESS) {
        problems.add(entry.where, cairo_status_to_string(status));
    }
    return canvas;
}

} // namespace content
