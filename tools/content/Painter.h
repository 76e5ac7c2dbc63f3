#pragma once
/// Turns an entry of an art manifest into a picture: places each layer, runs its recipe and applies its effects.

#include "tools/content/Canvas.h"

namespace content {

Canvas paint(const Entry& entry, Problems& problems);

} // namespace content
