#pragma once

#include "engine/scene/Node.h"

class YkLabelTTF;
class YkProgressTimer;

/// A progress bar of the loading popup, with a line of text above it.
class LoadingBar final : public Node {
public:
    /// Added to the parent, at 0 %. `y` is the bar's own height on the screen.
    static LoadingBar* create(Node* parent, float y);

    void setPercentage(int percentage);
    void setText(const std::string& text);
    /// Both at once; the text is followed by the percentage.
    void show(const std::string& activity, int percentage);

private:
    void build(float y);

    YkProgressTimer* m_bar = nullptr;
    YkLabelTTF* m_label = nullptr;
};
