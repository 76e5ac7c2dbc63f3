#pragma once
/// What the small dialogs are made of: a plain panel, a title strip, input fields and buttons with white captions.

#include "shell/Ui.h"
#include "yk/ui/YkEditBox.h"

namespace ui {

/// The plain panel in the middle of a popup. Takes its width on a 3:2 screen and returns that on this one.
float dialogPanel(Node* popup, float width, float height);
/// A golden title on a strip.
void titleStrip(Node* popup, const std::string& text, float y, float fontSize = 0.036f);

ButtonLabelTTF* whiteButton(Host host, const std::string& image, const std::string& text, Point centre, float height,
                            MenuCallback onTap);

struct Choice {
    const char* key;
    MenuCallback onTap;
};
/// Two buttons side by side at the foot of a centred panel.
void buttonPair(Host host, float panelWidth, float y, Choice left, Choice right);

/// One line of input. A maximum length of 0 is none.
YkEditBox* field(Host host, const Rect& bounds, int maxLength = 0);

struct FormLine {
    const char* captionKey;
    float y;
    int maxLength = 0;
    bool isPassword = false;
};
/// Fields across a centred panel, each after its caption, all starting where the longest caption ends.
std::vector<YkEditBox*> form(Host host, float panelWidth, std::initializer_list<FormLine> lines);

/// An empty table of the given class, constructed from the arguments.
template <class Table, class... Arguments>
Table* table(Host host, const Rect& bounds, float cellsInView, Arguments&&... arguments) {
    auto* table = makeTemporary<Table>(std::forward<Arguments>(arguments)...);
    table->init(bounds, cellsInView, host.node);
    table->setPriority(host.priority);
    host.node->addChild(table);
    return table;
}

} // namespace ui
