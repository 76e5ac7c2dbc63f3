/*
 * Shows a text in a scrolling area on a panel, with a heading above and one button below that
 * leads to backCallback.
 */
#include "shell/start/AppNewFeaturePopupLayer.h"

#include "data/text/StringResCache.h"
#include "shell/Forms.h"

namespace {

constexpr const char* kPanel = "bg_popup_11.png";
constexpr const char* kHeading = "tag_new_app_feature.png";

} // namespace

AppNewFeaturePopupLayer::AppNewFeaturePopupLayer(std::string text) : m_text(std::move(text)) {
    setIsShowBg(false);
    setAnimationType(PopupAnimation::None);
    addUsedImageNames({kPanel, kHeading});
}

void AppNewFeaturePopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    // Added before the panel so that it is drawn beneath it and dims what lies behind.
    addChild(ColorLayer::create({0, 0, 0, 96}));
    ui::icon(this, kPanel, {0.5f, 0.5f}, 0.75f);
    ui::icon(this, kHeading, {0.5f, 0.81125f}, 0.0525f);

    // Measured from the panel's image at its drawn height of 0.75, so the two heights must change
    // together.
    const float width = 0.7f * ui::widthOf(this, kPanel, 0.75f);
    ui::scrollingText(this, m_text, 0.0375f, {0.5f, 0.53f, width, 0.495f}, ui::kCream);

    ui::whiteButton(this, "bg_button_2.png", tr("i_known"), {0.5f, 0.21875f}, 0.1125f, [this] { backCallback(); });
}
