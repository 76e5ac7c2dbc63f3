#pragma once
/// What the small dialogs are made of: input fields and buttons with white captions.

#include "shell/Panels.h"
#include "yk/ui/YkEditBox.h"

namespace ui {

ButtonLabelTTF* whiteButton(Host host, const std::string& image, const std::string& text, Point centre, float height,
                            MenuCallback onTap);

/// Two buttons side by side at the foot of a centred panel.
void buttonPair(Host host, float panelWidth, float y, Option left, Option right);

/// One line of input. A maximum length of 0 is none.
YkEditBox* field(Host host, const Rect& bounds, int maxLength = 0, const Skin& skin = kInputSkin,
                 Color color = colors::kWhite);

struct FormLine {
    const char* captionKey;
    float y;
    int maxLength = 0;
    bool isPassword = false;
};
/// Fields across a centred panel, each after its caption, all starting where the longest caption ends.
std::vector<YkEditBox*> form(Host host, float panelWidth, std::initializer_list<FormLine> lines);

} // namespace ui
