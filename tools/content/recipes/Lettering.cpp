/// Whatever comes from a font: emoji, words and digit strips.

#include "tools/content/recipes/Recipes.h"

#include <algorithm>
#include <pango/pangocairo.h>

namespace content {
namespace {

using namespace palette;

constexpr const char* kTitleFont = "Noto Serif, Noto Serif Thai, WenQuanYi Micro Hei, Bold 100px";
constexpr const char* kDigitFont = "Noto Sans, Bold 100px";
constexpr const char* kEmojiFont = "Noto Color Emoji, 109px";
/// Fitting this much of the title font, and not just a word's ink, gives "Mine" and "Academy" the same size of letter.
constexpr double kEvenHeight = 112;

class Text {
public:
    Text(const std::string& text, const char* font) : m_layout(pango_layout_new(context()), g_object_unref) {
        PangoFontDescription* description = pango_font_description_from_string(font);
        pango_layout_set_font_description(m_layout.get(), description);
        pango_font_description_free(description);
        pango_layout_set_alignment(m_layout.get(), PANGO_ALIGN_CENTER);
        pango_layout_set_text(m_layout.get(), text.c_str(), -1);
    }

    Box ink() const {
        PangoRectangle r;
        pango_layout_get_pixel_extents(m_layout.get(), &r, nullptr);
        return {double(r.x), double(r.y), double(std::max(r.width, 1)), double(std::max(r.height, 1))};
    }
    bool lacksGlyphs() const { return pango_layout_get_unknown_glyphs_count(m_layout.get()) > 0; }
    void show(Canvas& canvas) const { pango_cairo_show_layout(canvas.cairo(), m_layout.get()); }

    /// Makes the letters the canvas's path, with `from` of the text's own space laid on `to`.
    void trace(Canvas& canvas, Box from, Box to) const {
        const Canvas::Scope scope(canvas);
        canvas.translate({to.x, to.y})
            .scale(to.width / from.width, to.height / from.height)
            .translate({-from.x, -from.y});
        cairo_new_path(canvas.cairo());
        pango_cairo_layout_path(canvas.cairo(), m_layout.get());
    }

private:
    static PangoContext* context() {
        static PangoContext* const shared = pango_font_map_create_context(pango_cairo_font_map_get_default());
        return shared;
    }

    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> m_layout;
};

/// The largest box of the shape of `content` in the middle of `room`.
Box fit(Box content, Box room) {
    const double scale = std::max(0.001, std::min(room.width / content.width, room.height / content.height));
    const Vec size = Vec{content.width, content.height} * scale, corner = room.centre() - size * 0.5;
    return {corner.x, corner.y, size.x, size.y};
}

void paintLetters(Canvas& canvas, Box box, Rgba colour, double edge) {
    if (edge > 0) {
        canvas.stroke(colour.darker(0.88), 2 * edge);
        canvas.fill(Paint::vertical(box, {colour.lighter(0.65), colour, colour.darker(0.15)}));
    } else {
        canvas.fill(colour);
    }
}

/// The font's pictures are bitmaps. They are drawn at their own size first, because Cairo scales a picture more
/// smoothly than a glyph.
void emoji(Canvas& canvas, Box box, Arguments& arguments) {
    const Text text(arguments.text(), kEmojiFont);
    if (text.lacksGlyphs()) arguments.complain("no installed font has this emoji");
    const Box ink = text.ink(), to = fit(ink, box);
    Canvas glyph(int(ink.width), int(ink.height));
    text.show(glyph.translate({-ink.x, -ink.y}));
    canvas.translate({to.x, to.y}).scale(to.width / ink.width, to.height / ink.height);
    cairo_set_source_surface(canvas.cairo(), glyph.surface(), 0, 0);
    cairo_paint(canvas.cairo());
}

void words(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba colour = arguments.colour();
    const Text text(arguments.text(), kTitleFont);
    if (text.lacksGlyphs()) arguments.complain("no installed font has these letters");
    const double edge = arguments.number("edge", 1 + box.height / 24);
    Box from = text.ink();
    if (arguments.flag("even") && from.height < kEvenHeight) {
        from = {from.x, from.centre().y - kEvenHeight / 2, from.width, kEvenHeight};
    }
    const Box to = fit(from, box.inset(edge));
    text.trace(canvas, from, to);
    paintLetters(canvas, to, colour, edge);
}

/// One cell for each character, all on the base line and at the scale that lets a "0" fill its cell.
void digits(Canvas& canvas, Box box, Arguments& arguments) {
    const Rgba colour = arguments.colour();
    const std::string characters = arguments.text();
    const double edge = arguments.number("edge", 1 + box.height / 30);
    const Box zero = Text("0", kDigitFont).ink();
    Box cell{0, 0, box.width / double(characters.size()), box.height};
    for (const char character : characters) {
        const Text text(std::string(1, character), kDigitFont);
        const double width = std::max(zero.width, text.ink().width);
        const Box to = cell.inset(edge + 0.5);
        text.trace(canvas, {text.ink().centre().x - width / 2, zero.y, width, zero.height}, to);
        paintLetters(canvas, to, colour, edge);
        cell.x += cell.width;
    }
}

} // namespace

RecipeBook letteringRecipes() {
    return {{"emoji", emoji}, {"words", words}, {"digits", digits}};
}

} // namespace content
