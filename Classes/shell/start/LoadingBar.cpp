/*
 * Draws a progress bar with a cap at each end and a line of text above it. The setters use the bar
 * and the label unchecked, so build() has to run before them, as create() sees to.
 */
#include "shell/start/LoadingBar.h"

#include "engine/core/Text.h"
#include "shell/Ui.h"
#include "yk/ui/YkProgressTimer.h"

LoadingBar* LoadingBar::create(Node* parent, float y) {
    auto* bar = makeTemporary<LoadingBar>();
    Utils::setFrame(ui::kFull, bar, parent);
    bar->build(y);
    parent->addChild(bar);
    return bar;
}

void LoadingBar::build(float y) {
    constexpr float kHeight = 0.055f;
    constexpr const char* kCap = "bar_bg_border_0.png";
    const Rect bounds{0.5f, y, 0.4f, kHeight};
    ui::image(this, "bar_bg_0.png", bounds);
    m_bar = YkProgressTimer::create("bar_blue_0.png", bounds, this, ProgressType::Bar, {1, 0}, {0, 0.5f});
    m_bar->setPercentage(0);

    // The bar reaches from 0.3 to 0.7, and each cap's centre lies a fifth of its own width outside
    // that. A cap 0.05 wide gives 0.01, so the centres are at 0.29 and 0.71.
    const float overhang = 0.2f * ui::widthOf(this, kCap, kHeight);
    ui::icon(this, kCap, {0.3f - overhang, y}, kHeight);
    ui::icon(this, kCap, {0.7f + overhang, y}, kHeight)->setFlipX(true);

    const Rect box = ui::shapeOf(this, "bg_text_15.png", {0.5f, y + 0.107f}, 0.099f);
    ui::image(this, "bg_text_15.png", box);
    m_label = ui::label(this, "0%", 0.03465f, {box.x, box.y, 0.9f * box.width, box.height});
}

void LoadingBar::setPercentage(int percentage) {
    m_bar->setPercentage(static_cast<float>(percentage));
}

void LoadingBar::setText(const std::string& text) {
    m_label->setString(text);
}

void LoadingBar::show(const std::string& activity, int percentage) {
    setPercentage(percentage);
    setText(strFormat("%s(%d%%)", activity.c_str(), percentage));
}
