#pragma once
/// Stretching images that several features lay their rows and boxes on.

#include "shell/Ui.h"

namespace ui {

constexpr Skin kParchmentSkin{"bg_text_4.png", {6, 5, 17, 15}};
constexpr Skin kRowSkin{"bg_table_item_0.png", {48, 0, 86, 89}};

} // namespace ui
