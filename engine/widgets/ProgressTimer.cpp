/*
 * Draws part of a sprite's picture as quads whose corners are fractions of its size, with (0, 0)
 * at the bottom left. The bar is one quad; the clock face is a fan of triangles around the
 * midpoint. Both end in drawPart, which turns the fractions into world and texture positions, so
 * the picture is cut off rather than squeezed.
 */
#include "engine/widgets/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// The clockwise angle from 12 o'clock at which `point` is seen from `centre`.
float bearing(Point centre, Point point) {
    // Passing x before y makes the angle start at the top and run clockwise: a point to the right
    // gives a quarter turn. One to the left gives minus a quarter, which becomes three quarters.
    const float angle = std::atan2(point.x - centre.x, point.y - centre.y);
    return angle < 0 ? angle + kFullTurn : angle;
}

/// Where the ray from `centre` at that bearing leaves the unit square.
Point edgePoint(Point centre, float angle) {
    const Point direction{std::sin(angle), std::cos(angle)};
    // The distance to the side that lies ahead on one axis: 1 for a positive step, 0 for a
    // negative one. A zero step never gets there, so the other axis decides.
    const auto reach = [](float from, float step) { return step == 0 ? INFINITY : ((step > 0) - from) / step; };
    return centre + direction * std::min(reach(centre.x, direction.x), reach(centre.y, direction.y));
}

} // namespace

ProgressTimer::ProgressTimer() : m_sprite(makeRef<Sprite>()) {
    setAnchorPoint({0.5f, 0.5f});
}

void ProgressTimer::setSprite(Sprite* sprite) {
    m_sprite = sprite ? Ref<Sprite>(sprite) : makeRef<Sprite>();
    setContentSize(m_sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    // The test is written so that NaN also ends as 0.
    m_percentage = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

void ProgressTimer::draw(DrawList& list, const Transform& toWorld) {
    if (!m_sprite->getTexture()) return;
    if (m_type == ProgressType::Bar)
        drawBar(list, toWorld);
    else
        drawRadial(list, toWorld);
}

void ProgressTimer::drawBar(DrawList& list, const Transform& toWorld) const {
    const auto span = [&](float middle, float rate) {
        const float length = std::clamp(std::lerp(1.0f, m_percentage / 100, rate), 0.0f, 1.0f);
        // Centred on the midpoint, then pushed back inside: a length of 0.5 around 0 would start
        // at -0.25 and starts at 0 instead.
        const float start = std::clamp(middle - length / 2, 0.0f, 1 - length);
        return std::pair{start, start + length};
    };
    const auto [left, right] = span(m_midpoint.x, m_barChangeRate.x);
    const auto [bottom, top] = span(m_midpoint.y, m_barChangeRate.y);
    drawPart(list, toWorld, {Point{left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

void ProgressTimer::drawRadial(DrawList& list, const Transform& toWorld) const {
    const float sweep = kFullTurn * m_percentage / 100;
    Point from{m_midpoint.x, 1};
    const auto sweepTo = [&](Point to) { drawPart(list, toWorld, {m_midpoint, std::exchange(from, to), to, to}); };
    // The corners must come in clockwise order, as each triangle starts where the last one ended.
    // At 30 % from the centre the sweep is 108 degrees: it passes the corner at 45, not the one at
    // 135, and closes at about (1, 0.34).
    for (const Point corner : {Point{1, 1}, Point{1, 0}, Point{0, 0}, Point{0, 1}})
        if (bearing(m_midpoint, corner) < sweep) sweepTo(corner);
    sweepTo(edgePoint(m_midpoint, sweep));
}

void ProgressTimer::drawPart(DrawList& list, const Transform& toWorld, const std::array<Point, 4>& fractions) const {
    const Size size = getContentSize();
    const Rect& rect = m_sprite->getTextureRect();
    std::array<Point, 4> world;
    std::array<Point, 4> source;
    for (std::size_t i = 0; i < fractions.size(); ++i) {
        const auto [x, y] = fractions[i];
        world[i] = toWorld.apply(Point{x * size.width, y * size.height});
        // Texture rows run downwards while the node's y runs up, hence 1 - y.
        source[i] = rect.origin() + Point{x * rect.width, (1 - y) * rect.height};
    }
    list.addQuad(world, m_sprite->getTexture(), source, m_sprite->getTint());
}
