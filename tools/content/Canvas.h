#pragma once
/// A picture being drawn: Cairo's paths and paints in a form that chains, `canvas.circle(...).fill(...).stroke(...)`.

#include "tools/content/Arguments.h"

#include <cairo.h>
#include <memory>

namespace content {

struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    Box inset(double by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
    Box moved(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Vec centre() const { return {x + width / 2, y + height / 2}; }
};

/// A colour, or a gradient through evenly spaced colours.
class Paint {
public:
    using Colours = const std::vector<Rgba>&;

    Paint(Rgba colour) : Paint(cairo_pattern_create_rgba(colour.r, colour.g, colour.b, colour.a), {}) {}
    static Paint linear(Vec from, Vec to, Colours colours);
    static Paint vertical(Box box, Colours colours) { return linear({0, box.y}, {0, box.bottom()}, colours); }
    static Paint radial(Vec centre, double inner, double outer, Colours colours);

    cairo_pattern_t* pattern() const { return m_pattern.get(); }

private:
    Paint(cairo_pattern_t* pattern, Colours colours);

    std::shared_ptr<cairo_pattern_t> m_pattern;
};

/// The origin is the top left corner. Each shape replaces the current path; painting keeps it.
class Canvas {
public:
    /// Restores the transformation and the clip when it goes out of scope.
    class Scope {
    public:
        explicit Scope(Canvas& canvas) : m_cairo(canvas.cairo()) { cairo_save(m_cairo); }
        Scope(const Scope&) = delete;
        ~Scope() { cairo_restore(m_cairo); }

    private:
        cairo_t* m_cairo;
    };

    Canvas(int width, int height);

    Canvas& rect(Box box, double cornerRadius = 0);
    Canvas& ellipse(Vec centre, double radiusX, double radiusY);
    Canvas& circle(Vec centre, double radius) { return ellipse(centre, radius, radius); }
    Canvas& line(const std::vector<Vec>& points);
    Canvas& polygon(const std::vector<Vec>& points);
    /// The absolute commands M, L, Q, C and Z of an SVG path, and "O x y radius" for a circle. False on anything else.
    bool path(const std::string& commands);

    Canvas& fill(const Paint& paint);
    Canvas& stroke(const Paint& paint, double width);
    Canvas& clip();
    /// Fills the path as a raised, outlined piece lit from above. `edge` is the width of the outline and the bevel.
    Canvas& emboss(Rgba colour, double edge);
    void draw(const Canvas& picture, Vec at = {}, double opacity = 1, cairo_operator_t blend = CAIRO_OPERATOR_OVER);

    Canvas& translate(Vec by);
    Canvas& scale(double x, double y);
    Canvas& rotate(double degrees);

    Box pathBounds() const;
    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_t* cairo() const { return m_cairo.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(cairo()); }
    std::string toPng() const;

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_cairo;
};

} // namespace content
