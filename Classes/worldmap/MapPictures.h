#pragma once

#include "shell/Frames.h"
#include "shell/Panels.h"

// The pictures of the world map are frames of a sprite sheet, where other screens have image files.

/// The frame that gives a cell its shape.
constexpr const char* kCellFrame = "map_item_city_0.png";

/// Gives the sprite another frame. The server decides the name, so the sprite hides if there is no such frame.
void showFrame(Sprite* sprite, const std::string& frame, const Rect& bounds = ui::kFull);

/// Makes the whole parent a button without a picture.
MenuItem* addTouchArea(YkNode* parent, MenuCallback onTap);
