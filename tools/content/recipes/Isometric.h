#pragma once
/// The view in which buildings are drawn, inside a figure's square of 100 units.
/// On the ground x runs to the lower right and y to the lower left, each from -24 to 24; z is height.

#include "tools/content/recipes/Recipes.h"

namespace content {

inline Vec project(Vec ground, double z = 0) {
    return {50 + ground.x - ground.y, 72 + (ground.x + ground.y) / 2 - z};
}

/// Makes the canvas's x and y those of the ground, at height z.
inline void useGround(Canvas& canvas, double z = 0) {
    const cairo_matrix_t matrix{1, 0.5, -1, 0.5, 50, 72 - z};
    cairo_transform(canvas.cairo(), &matrix);
}

} // namespace content
