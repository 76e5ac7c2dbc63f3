#pragma once
/// Stretching images that several features lay their boxes on.

#include "shell/Ui.h"

namespace ui {

constexpr Skin kParchmentSkin{"bg_text_4.png", {6, 5, 17, 15}};

} // namespace ui
