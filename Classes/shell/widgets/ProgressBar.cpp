/*
 * Stacks a track fixed at 100 percent, a fill and a label; setProgress drives the fill and the
 * text together.
 */
#include "shell/widgets/ProgressBar.h"

#include "yk/ui/YkProgressTimerEx.h"

ProgressBar* ProgressBar::create(const Rect& bounds, Node* parent, const std::string& fill, const std::string& track,
                                 float textFont) {
    auto* bar = ui::addPassive<ProgressBar>(parent, bounds);
    YkProgressTimerEx::create(track, ui::kFull, bar)->setPercentage(100);
    bar->m_fill = YkProgressTimerEx::create(fill, ui::kFull, bar);
    bar->m_label = ui::label(bar, "", textFont, ui::kFull, {.edge = ui::Edge::Shadow});
    return bar;
}

void ProgressBar::setPercentage(float percentage) {
    m_fill->setPercentage(percentage);
}

void ProgressBar::setProgress(int64_t value, int64_t maximum) {
    // A maximum of zero or less shows a full bar and avoids the division; 15 of 20 gives 75.
    setPercentage(maximum > 0 ? 100 * static_cast<float>(value) / static_cast<float>(maximum) : 100);
    setText(std::to_string(value) + "/" + std::to_string(maximum));
}
