/*
 * Wraps a Cairo context and its image, so that shapes, paints and transformations can be chained.
 * A shape call replaces the context's current path; fill, stroke and clip then use that path and
 * keep it for the next call. The transformation, clip and operator also live in the context, and
 * Scope brings them back after a temporary change.
 */
#include "tools/content/Canvas.h"

#include <algorithm>
#include <numbers>
#include <sstream>

namespace content {
namespace {

constexpr double kPi = std::numbers::pi;

cairo_t* createContext(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);
    // The context holds its own reference to the surface, so destroying the context later frees
    // both.
    cairo_surface_destroy(surface);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    return cairo;
}

} // namespace

// Takes over the pattern; copies of the paint share it. A plain colour comes with an empty list
// and gets no stops.
Paint::Paint(cairo_pattern_t* pattern, Colours colours) : m_pattern(pattern, cairo_pattern_destroy) {
    double index = 0;
    for (const Rgba& c : colours) {
        // Three colours sit at 0, 0.5 and 1.
        cairo_pattern_add_color_stop_rgba(pattern, index++ / double(colours.size() - 1), c.r, c.g, c.b, c.a);
    }
}

Paint Paint::linear(Vec from, Vec to, Colours colours) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), colours};
}

Paint Paint::radial(Vec centre, double inner, double outer, Colours colours) {
    return {cairo_pattern_create_radial(centre.x, centre.y, inner, centre.x, centre.y, outer), colours};
}

Canvas::Canvas(int width, int height) : m_cairo(createContext(width, height), cairo_destroy) {}

Canvas& Canvas::rect(Box box, double cornerRadius) {
    // A radius of 50 on a box of 100 by 20 is cut to 10, which gives round ends. A larger one
    // would make the corners overlap.
    const double r = std::max(0.0, std::min({cornerRadius, box.width / 2, box.height / 2}));
    cairo_new_path(cairo());
    // Cairo joins each arc to the end of the one before, which draws the straight sides.
    cairo_arc(cairo(), box.right() - r, box.y + r, r, -kPi / 2, 0);
    cairo_arc(cairo(), box.right() - r, box.bottom() - r, r, 0, kPi / 2);
    cairo_arc(cairo(), box.x + r, box.bottom() - r, r, kPi / 2, kPi);
    cairo_arc(cairo(), box.x + r, box.y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cairo());
    return *this;
}

Canvas& Canvas::ellipse(Vec centre, double radiusX, double radiusY) {
    cairo_new_path(cairo());
    if (radiusX <= 0 || radiusY <= 0) return *this; // a scale of 0 would spoil the context for good
    // Restoring the scale leaves the path as it is, so a later stroke has an even width on a flat
    // ellipse.
    const Scope scope(*this);
    translate(centre).scale(radiusX, radiusY);
    cairo_arc(cairo(), 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cairo());
    return *this;
}

Canvas& Canvas::line(const std::vector<Vec>& points) {
    cairo_new_path(cairo());
    // With no current point, the first call only moves there.
    for (const Vec& point : points) cairo_line_to(cairo(), point.x, point.y);
    return *this;
}

Canvas& Canvas::polygon(const std::vector<Vec>& points) {
    line(points);
    cairo_close_path(cairo());
    return *this;
}

bool Canvas::path(const std::string& commands) {
    std::istringstream in(commands);
    const auto point = [&in] {
        Vec read;
        in >> read.x >> read.y;
        return read;
    };
    cairo_new_path(cairo());
    // The end is tested before blanks are skipped, because skipping at the end of the stream may
    // set the fail state, which the result depends on. "M 0 0 10 0 10 10 Z" moves once, draws two
    // lines and closes.
    for (char command = 0; !in.fail() && !in.eof() && !(in >> std::ws).eof();) {
        // As in SVG, further points repeat the last command, and those after M draw lines.
        command = std::isalpha(in.peek()) ? char(in.get()) : command == 'M' ? 'L' : command == 'Z' ? '?' : command;
        if (command == 'Z') {
            cairo_close_path(cairo());
            continue;
        }
        const Vec a = point();
        if (command == 'M') {
            cairo_move_to(cairo(), a.x, a.y);
        } else if (command == 'L') {
            cairo_line_to(cairo(), a.x, a.y);
        } else if (command == 'C') {
            const Vec b = point(), end = point();
            cairo_curve_to(cairo(), a.x, a.y, b.x, b.y, end.x, end.y);
        } else if (command == 'Q') {
            Vec start;
            cairo_get_current_point(cairo(), &start.x, &start.y);
            // Cairo has only cubic curves, so both control points go two thirds of the way to the
            // single one. From 0,0 by 3,3 to 6,0 they are 2,2 and 4,2.
            const Vec end = point(), b = start + (a - start) * (2.0 / 3), c = end + (a - end) * (2.0 / 3);
            cairo_curve_to(cairo(), b.x, b.y, c.x, c.y, end.x, end.y);
        } else if (double radius = 0; command == 'O' && in >> radius) {
            // Without this a line would lead from the last point to the circle.
            cairo_new_sub_path(cairo());
            cairo_arc(cairo(), a.x, a.y, radius, 0, 2 * kPi);
            cairo_close_path(cairo());
        } else {
            return false;
        }
    }
    // A missing number, as in "L 3", ends the loop with the stream failed.
    return !in.fail();
}

Canvas& Canvas::fill(const Paint& paint) {
    cairo_set_source(cairo(), paint.pattern());
    cairo_fill_preserve(cairo());
    return *this;
}

Canvas& Canvas::stroke(const Paint& paint, double width) {
    cairo_set_source(cairo(), paint.pattern());
    cairo_set_line_width(cairo(), width);
    cairo_stroke_preserve(cairo());
    return *this;
}

Canvas& Canvas::clip() {
    cairo_clip_preserve(cairo());
    return *this;
}

Canvas& Canvas::emboss(Rgba colour, double edge) {
    const Box box = pathBounds();
    // Half of this stroke lies outside the path and stays visible as the outline; the fill covers
    // the inner half.
    stroke(colour.darker(0.8), 2 * edge);
    fill(Paint::vertical(box, {colour.lighter(0.35), colour, colour.darker(0.25)}));
    const Scope scope(*this);
    // The clip cuts the second stroke down to its inner half, the bevel. The scope then lifts the
    // clip.
    return clip().stroke(Paint::vertical(box, {colour.lighter(0.75), colour.lighter(0.1), colour.darker(0.4)}),
                         2 * edge);
}

void Canvas::draw(const Canvas& picture, Vec at, double opacity, cairo_operator_t blend) {
    const Scope scope(*this);
    // Makes "at" count in pixels, whatever transformation is set; the clip still applies.
    cairo_identity_matrix(cairo());
    cairo_set_operator(cairo(), blend);
    cairo_set_source_surface(cairo(), picture.surface(), at.x, at.y);
    cairo_paint_with_alpha(cairo(), opacity);
}

Canvas& Canvas::translate(Vec by) {
    cairo_translate(cairo(), by.x, by.y);
    return *this;
}

Canvas& Canvas::scale(double x, double y) {
    cairo_scale(cairo(), x, y);
    return *this;
}

Canvas& Canvas::rotate(double degrees) {
    cairo_rotate(cairo(), degrees * kPi / 180);
    return *this;
}

// The bounds are those of the path alone, without the width of a stroke.
Box Canvas::pathBounds() const {
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(cairo(), &left, &top, &right, &bottom);
    return {left, top, right - left, bottom - top};
}

std::string Canvas::toPng() const {
    std::string bytes;
    // Cairo hands over the file in pieces, so they are appended. The lambda captures nothing, as
    // it must convert to a C callback, and gets the string through the pointer.
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface(), append, &bytes);
    return bytes;
}

} // namespace content
