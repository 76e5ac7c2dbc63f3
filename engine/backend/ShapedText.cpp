/*
 * Lays out one text with Pango and paints it with Cairo. The constructor chooses font and size,
 * fits the text into the style's box by shrinking, breaking or cutting it, and then fixes the
 * baselines and the ink bounds, all in points. Painting replays those lines at the scale it is
 * given, pairing each stored origin with Pango's line of the same index, so the layout must not
 * change once the lines are placed.
 */
#include "engine/backend/ShapedText.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr char kFallbackFonts[] = "Noto Sans,Noto Sans Thai,WenQuanYi Micro Hei,sans-serif";

// Lines are placed by these shares of the font size, not by each font's own metrics, so that labels side by side
// share a baseline whatever their scripts.
constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 0.98f;
constexpr float kThaiLinePitch = 1.45f; // room for two marks above and one below
constexpr float kSpareLeading = 0.25f;  // the part of a line's height that a tight box can do without

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestShare = 0.4f;
constexpr float kSmallestReadable = 10;

// Pango counts in 1/1024 of a point in 32 bits.
constexpr std::size_t kMaxTextBytes = 32 * 1024;
constexpr float kMaxFontSize = 512;
// In Pango's units this is 1,024,000,000, which still fits a signed 32-bit integer.
constexpr float kMaxWrapWidth = 1'000'000;

float toPoints(int units) {
    return static_cast<float>(units) / PANGO_SCALE;
}

/// Unhinted metrics make a layout the same at every density, so it is measured once and painted at any scale.
PangoContext* sharedContext() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, false);
        pango_context_set_language(made, pango_language_from_string("en"));
        return made;
    }();
    return context;
}

// Zero bytes inside the text fail this check as well, which matters because Pango is handed a C
// string that would end at the first one.
bool isUtf8(const std::string& text) {
    return g_utf8_validate_len(text.data(), text.size(), nullptr);
}

std::string showable(const std::string& text) {
    if (text.size() <= kMaxTextBytes && isUtf8(text)) return text;
    // The cut at the limit may split a character; mending comes after it, so the torn bytes become
    // a replacement mark.
    char* mended = g_utf8_make_valid(text.data(), static_cast<gssize>(std::min(text.size(), kMaxTextBytes)));
    std::string result = mended;
    g_free(mended);
    logLine("label text is %s: %.40s", text.size() > kMaxTextBytes ? "too long" : "not valid UTF-8", result.c_str());
    return result;
}

bool hasThai(const std::string& text) {
    return text.find("\xE0\xB8") != std::string::npos; // U+0E00 to U+0E3F, which holds every consonant
}

template <class Align>
float shareBefore(Align alignment) {
    // An alignment numbered 0 puts none of the spare room before the text, 1 puts half and 2 puts
    // all of it.
    return static_cast<float>(alignment) / 2;
}

} // namespace

struct ShapedText::Lines {
    PangoLayout* layout = pango_layout_new(sharedContext());
    PangoFontDescription* font = pango_font_description_new();

    ~Lines() {
        pango_font_description_free(font);
        g_object_unref(layout);
    }

    // The layout keeps its own copy of the description, so a changed size takes effect only when
    // it is set again.
    void setFontSize(float size) {
        pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
    }
    int count() const { return pango_layout_get_line_count(layout); }
    float width() const {
        int units = 0;
        pango_layout_get_size(layout, &units, nullptr);
        return toPoints(units);
    }
    /// Pango's own ellipsis limits each paragraph, not the whole text.
    void cutTo(int lineCount) {
        // The layout must have more than `lineCount` lines, because the text is cut at the byte
        // where the first surplus line starts.
        const auto end = static_cast<std::size_t>(pango_layout_get_line_readonly(layout, lineCount)->start_index);
        std::string kept(pango_layout_get_text(layout), end);
        while (true) {
            // Trailing blanks go so that the ellipsis follows a word. It can itself push the text
            // onto another line, so whole characters are dropped until the count fits or nothing
            // is left.
            kept.erase(kept.find_last_not_of(" \r\n") + 1);
            pango_layout_set_text(layout, (kept + "…").c_str(), -1);
            if (count() <= lineCount || kept.empty()) return;
            kept.erase(utf8::previous(kept, kept.size()));
        }
    }
};

ShapedText::ShapedText(const std::string& text, const TextStyle& style)
    : m_lines(std::make_unique<Lines>()), m_fontSize(style.fontSize >= 1 ? std::min(style.fontSize, kMaxFontSize) : 1),
      m_linePitch(hasThai(text) ? kThaiLinePitch : kLineHeight) {
    const bool named = !style.fontName.empty() && isUtf8(style.fontName);
    pango_font_description_set_family(m_lines->font, ((named ? style.fontName + "," : "") + kFallbackFonts).c_str());
    m_lines->setFontSize(m_fontSize);
    pango_layout_set_text(m_lines->layout, showable(text).c_str(), -1);

    const bool wraps = style.box.width > 0;
    if (wraps)
        pango_layout_set_width(m_lines->layout, pango_units_from_double(std::min(style.box.width, kMaxWrapWidth)));
    // Pango wraps between words by default. Fitting starts that way, so a word too long for the
    // box shows as excess width and shrinks the font; without a height, long words may break at
    // once.
    if (wraps && style.box.height > 0)
        fitInto(style.box);
    else
        pango_layout_set_wrap(m_lines->layout, PANGO_WRAP_WORD_CHAR);
    placeLines(style);
}

ShapedText::~ShapedText() = default;

// The first line takes the common height and each further one the pitch: three lines at size 20
// take 75 points, or 83 with Thai.
float ShapedText::heightOf(int lineCount) const {
    return m_fontSize * (kLineHeight + m_linePitch * static_cast<float>(lineCount - 1));
}

// The inverse of the height test in `fitInto`: at size 20, a height of 60 gives (3 - 1) / 1.25 =
// 1.6, so two lines. One line is granted even if the box is too low, and the clamp keeps the cast
// in range.
int ShapedText::linesThatFit(float height) const {
    const float further = (height / m_fontSize - (kLineHeight - kSpareLeading)) / m_linePitch;
    return 1 + static_cast<int>(std::clamp(further, 0.0f, static_cast<float>(kMaxTextBytes)));
}

/// In order of preference: a smaller font, breaks inside words, an ellipsis.
void ShapedText::fitInto(Size box) {
    // Size 40 may shrink to 16 and size 20 to 10, while size 8 stays as it is.
    const float smallest = std::min(m_fontSize, std::max(m_fontSize * kSmallestShare, kSmallestReadable));
    const auto fits = [&] {
        return m_lines->width() <= box.width && heightOf(m_lines->count()) - kSpareLeading * m_fontSize <= box.height;
    };
    while (!fits() && m_fontSize > smallest) {
        // The last step lands exactly on the smallest size, which ends the loop.
        m_fontSize = std::max(m_fontSize * kShrinkStep, smallest);
        m_lines->setFontSize(m_fontSize);
    }
    if (fits()) return;

    pango_layout_set_wrap(m_lines->layout, PANGO_WRAP_WORD_CHAR);
    const int room = linesThatFit(box.height);
    m_cutShort = m_lines->count() > room;
    if (m_cutShort) m_lines->cutTo(room);
}

void ShapedText::placeLines(const TextStyle& style) {
    // Pango reports one line even for an empty text, so its height is set to 0 here.
    const bool empty = pango_layout_get_character_count(m_lines->layout) == 0;
    const float textHeight = empty ? 0 : heightOf(m_lines->count());
    m_size = {style.box.width > 0 ? style.box.width : std::ceil(m_lines->width()),
              style.box.height > 0 ? style.box.height : std::ceil(textHeight)};

    const float spare = m_size.height - textHeight;
    // Two lines of size 20 centred in a height of 60 leave 10 spare, so the first baseline is at 5
    // + 19.6 = 24.6. Text taller than the box sticks out equally above and below, whatever the
    // alignment.
    float baseline = spare * (spare < 0 ? 0.5f : shareBefore(style.vertical)) + kBaseline * m_fontSize;
    Point low{INFINITY, INFINITY};
    Point high{-INFINITY, -INFINITY};
    for (GSList* line = pango_layout_get_lines_readonly(m_lines->layout); line; line = line->next) {
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(line->data), &ink, &logical);
        const float left = (m_size.width - toPoints(logical.width)) * shareBefore(style.horizontal);
        m_lineOrigins.push_back({left, baseline});
        // A line of blanks has no ink and must not widen the bounds. If no line has ink, `low`
        // stays infinite and `m_ink` keeps its default.
        if (ink.width > 0) {
            low = {std::min(low.x, left + toPoints(ink.x)), std::min(low.y, baseline + toPoints(ink.y))};
            high = {std::max(high.x, left + toPoints(ink.x) + toPoints(ink.width)),
                    std::max(high.y, baseline + toPoints(ink.y + ink.height))};
        }
        baseline += m_linePitch * m_fontSize;
    }
    if (low.x < high.x) m_ink = {low.x, low.y, high.x - low.x, high.y - low.y};
}

Bitmap ShapedText::paint(int width, int height, Point corner, float scale) const {
    Bitmap bitmap(width, height);
    // Cairo draws straight into the bitmap's memory, so the surface has to be gone before the
    // bitmap is handed out.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    // Moving before scaling keeps `corner` in pixels.
    cairo_translate(cairo, corner.x, corner.y);
    cairo_scale(cairo, scale, scale);
    GSList* line = pango_layout_get_lines_readonly(m_lines->layout);
    for (const Point origin : m_lineOrigins) {
        // At scale 1.5 a baseline at 24.6 falls on pixel 36.9; it is drawn at 37, which is 24.67
        // points.
        cairo_move_to(cairo, origin.x, std::round(origin.y * scale) / scale); // a baseline between two rows blurs
        pango_cairo_show_layout_line(cairo, static_cast<PangoLayoutLine*>(line->data));
        line = line->next;
    }
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return bitmap;
}
