/// The actions that need their target to be a sprite.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Action.h"

#include <vector>

namespace act {

/// Shows each frame for `delay` seconds, and leaves the last one showing.
Action* animate(const std::vector<SpriteFrame*>& frames, float delay);
Action* flipX(bool flip);

} // namespace act
