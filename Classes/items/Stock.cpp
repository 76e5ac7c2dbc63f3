/*
 * Supplies the shared parts of a popup that has a grid of holdings beside a pane about one entry.
 * StockPopupLayer places pane, panel and tabs as one centred group, StockSlot draws a place of the
 * grid, and StockDetailLayer fills the pane. Widgets are made once, in init or addOverview, and
 * later calls only change their contents, so those must come first.
 */
#include "items/Stock.h"

#include "items/DescriptionBox.h"
#include "shell/widgets/AmountSprite.h"
#include "shell/widgets/FramedIcon.h"

namespace {

constexpr const char* kPaneImage = "bg_popup_14.png";

// Used both to centre the group and to size the pane, so the two agree.
float paneWidth() {
    return 0.366f * ValdrunePopupLayer::getScreenRatioFactor();
}

} // namespace

bool StockSlot::init() {
    m_icon = FramedIcon::create("", ui::kFull, this);
    // The mask is a child of the icon and fills it, so showing it dims the picture but not the
    // amount, which belongs to the slot.
    m_mask = ui::image(m_icon, "face_mask_full.png");
    m_amount =
        AmountSprite::create(0, true, m_abbreviates, ui::kWhiteDigits, {0.5f, 0.18f, 0.84f, 0.2f}, this, HAlign::Right);
    return true;
}

void StockSlot::show(const std::string& image, int amount, bool isDimmed) {
    m_icon->setImage(image);
    m_mask->setVisible(isDimmed);
    m_amount->setNum(amount);
}

// Both states use the same empty picture, so a press shows nothing either.
MenuItem* touchTarget(Node* cell, const Rect& bounds) {
    return YkMenuItemImage::create("bg_empty.png", "bg_empty.png", bounds, cell);
}

void StockDetailLayer::addOverview(const Fonts& fonts, float bottom) {
    constexpr float kMargin = 0.08f;
    constexpr float kPictureHeight = 0.17f;
    constexpr float kDescriptionTop = 0.755f;
    ui::image(this, kPaneImage);
    const float pictureWidth = ui::widthOf(this, FramedIcon::kPlainFrame, kPictureHeight);
    m_icon = FramedIcon::create("", ui::fromLeft(kMargin, 0.86f, pictureWidth, kPictureHeight), this);

    const float left = kMargin + pictureWidth + 0.03f;
    const float width = 1 - kMargin - left;
    m_name = ui::label(this, "", fonts.name, ui::fromLeft(left, 0.89f, width, 0.115f),
                       {.color = ui::kGold, .align = HAlign::Left});
    m_amount = ui::label(this, "", fonts.amount, ui::fromLeft(left, 0.802f, width, 0.06f), {.align = HAlign::Left});
    // The top edge stays at 0.755 and the box is centred between it and bottom: a bottom of 0.2
    // gives a height of 0.555 around 0.4775.
    m_description = DescriptionBox::create(
        fonts.description, {0.5f, (kDescriptionTop + bottom) / 2, 1 - 2 * kMargin, kDescriptionTop - bottom}, this);
}

void StockDetailLayer::showOverview(const std::string& image, const std::string& name, int amount,
                                    const std::string& description) {
    m_icon->setImage(image);
    m_name->setString(name);
    m_amount->setString(tr("own_item_num", amount));
    m_description->setText(description);
}

StockPopupLayer::StockPopupLayer() {
    addUsedImageName(kPaneImage);
}

void StockPopupLayer::addListPanel(const std::string& title) {
    const float width = 0.5f * getScreenRatioFactor();
    // What pane, panel and tabs leave free is split between both sides. With a ratio factor of 1
    // and tabs 0.05 wide, the margin is 0.042 and the panel starts at 0.408, where the pane ends.
    const float margin = (1 - paneWidth() - width - TabbedPanel::tabWidth(this)) / 2;
    m_panel = {.left = margin + paneWidth(), .width = width};
    m_panel.addTo(this, title);
}

// Needs addListPanel to have run, because it is the panel's left edge that places the pane.
Rect StockPopupLayer::getPaneBounds() const {
    return ui::fromRight(m_panel.left, 0.5f, paneWidth(), TabbedPanel::kHeight);
}

Rect StockPopupLayer::getGridBounds() const {
    return {m_panel.centre(), 0.45f, 0.93f * m_panel.width, 0.74f};
}
