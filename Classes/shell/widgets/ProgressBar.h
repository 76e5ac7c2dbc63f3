#pragma once

#include "shell/Ui.h"

class YkProgressTimerEx;

/// A bar in its track, with a white text on it. It starts empty.
class ProgressBar final : public YkNode {
public:
    /// The text's font is a fraction of the bar's height.
    static ProgressBar* create(const Rect& bounds, Node* parent, const std::string& fill = "bar_purple.png",
                               const std::string& track = "bar_bg_3.png", float textFont = 0.5f);

    void setPercentage(float percentage);
    void setText(const std::string& text) { m_label->setString(text); }
    /// Fills the bar to `value` of `maximum`, and writes "15/20".
    void setProgress(int64_t value, int64_t maximum);

    /// For an action to run on.
    YkProgressTimerEx* getFill() const { return m_fill; }
    YkLabelTTF* getLabel() const { return m_label; }

private:
    YkProgressTimerEx* m_fill = nullptr;
    YkLabelTTF* m_label = nullptr;
};
