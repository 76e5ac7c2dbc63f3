#pragma once
/// Changes to the pixels of a finished layer.

#include "tools/content/Canvas.h"

namespace content {

void blur(Canvas& picture, int radius);
/// Keeps the picture's light and shade and gives it all one hue; the colour's opacity is the strength.
void tint(Canvas& picture, Rgba colour);
/// The picture's shape in one colour, grown by `spread` pixels on every side.
Canvas silhouette(const Canvas& picture, Rgba colour, double spread = 0);

} // namespace content
