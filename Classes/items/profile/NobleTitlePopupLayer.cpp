/*
 * Looks up the player's current and next title by prestige once, as the popup opens, and lays out
 * everything from those two. The upper part holds the title's picture, name and progress bar, with
 * the capture counters below. Under a band come two columns of bonuses, the right one only if
 * there is a next title. Either title can be missing, and the layout leaves the matching parts
 * blank or out.
 */
#include "items/profile/NobleTitlePopupLayer.h"

#include "data/Arithmetic.h"
#include "data/social/PrisonerParam.h"
#include "protocol/Blocks.h"
#include "shell/Panels.h"
#include "shell/widgets/FramedIcon.h"
#include "shell/widgets/ProgressBar.h"

namespace {

constexpr float kFontSize = 0.033f;
constexpr float kLineHeight = 0.055f;
constexpr ui::Ink kLineInk{.color = ui::kSand, .align = HAlign::Left};

// The bar measures progress between the two titles' requirements, not from zero: with requirements
// of 100 and 300, a prestige of 150 fills 25 percent. Without a next title there is no span to
// measure, so the bar is full and shows the bare prestige, or is empty if no title is held either.
void showPrestige(ProgressBar* bar, const PrisonerPrestigeLevel* current, const PrisonerPrestigeLevel* next) {
    const int prestige = ownPlayer()->getPrestige();
    if (!next) {
        bar->setPercentage(current ? 100 : 0);
        return bar->setText(std::to_string(prestige));
    }
    const int64_t from = current->getPrestigeRequirement();
    const int64_t to = next->getPrestigeRequirement();
    bar->setPercentage(static_cast<float>(scaled(prestige - from, 100, to - from)));
    // The requirement is 64-bit but the format takes `%d`, so it is narrowed to an int, capped
    // rather than wrapped.
    bar->setText(formatText("%d/%d", prestige, saturatedInt(to)));
}

} // namespace

NobleTitlePopupLayer::NobleTitlePopupLayer() {
    // Names the pictures of all titles, though only the current one is drawn.
    for (const PrisonerPrestigeLevel* title : PrisonerParam::getInstance()->getLevelArray())
        addUsedImageName(title->getImageName());
}

void NobleTitlePopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = 0.88f * ui::titledPanel(this, tr("noble_title"), 0.7f);
    const float left = 0.5f - width / 2;
    const int prestige = ownPlayer()->getPrestige();
    const PrisonerPrestigeLevel* current = PrisonerParam::getInstance()->getCurrentLevel(prestige);
    const PrisonerPrestigeLevel* next = PrisonerParam::getInstance()->getNextLevel(prestige);

    addTitle(left, width, current, next);
    addCounters(left, width);

    const Rect band(0.5f, 0.435f, width, 0.06f);
    ui::image(this, "bg_text_11.png", band);
    ui::label(this, tr("noble_title_effect"), 0.036f, band);
    // Slightly less than half the width, which leaves a gap before the right column at the centre.
    addBonuses(left, 0.48f * width, "current", current);
    if (next) addBonuses(0.5f, width / 2, "next_level", next);
}

void NobleTitlePopupLayer::addTitle(float left, float width, const PrisonerPrestigeLevel* current,
                                    const PrisonerPrestigeLevel* next) {
    const Rect picture = ui::fromLeft(left, 0.71f, ui::widthOf(this, FramedIcon::kPlainFrame, 0.198f), 0.198f);
    FramedIcon::create(current ? current->getImageName() : "", picture, this);
    // Moving the left edge and narrowing by the same amount keeps the right edge in place, so what
    // follows fills the space beside the picture.
    left += picture.width + 0.02f;
    width -= picture.width + 0.02f;

    ui::image(this, "bg_text_10.png", ui::fromLeft(left, 0.775f, width, 0.066f));
    ui::label(this, current ? current->getName() : "", 0.04f, ui::fromLeft(left + 0.01f, 0.775f, width, 0.066f),
              {.align = HAlign::Left, .edge = ui::Edge::Shadow});
    ui::label(this, tr("prestige"), kFontSize, ui::fromLeft(left + 0.01f, 0.705f, width, kLineHeight),
              {.color = ui::kGold, .align = HAlign::Left});
    showPrestige(ProgressBar::create(ui::fromLeft(left, 0.642f, width, 0.06f), this), current, next);
}

void NobleTitlePopupLayer::addCounters(float left, float width) {
    const auto addCounter = [&](const char* key, int count, float x, float y) {
        ui::label(this, ui::captioned(key, count), kFontSize, ui::fromLeft(x, y, width / 2, kLineHeight), kLineInk);
    };
    const Player* player = ownPlayer();
    addCounter("hero_capture_count", player->getHeroCaptureCount(), left, 0.565f);
    addCounter("hero_execute_count", player->getHeroExecuteCount(), 0.5f, 0.565f);
    addCounter("hero_be_captured_count", player->getHeroBeCapturedCount(), left, 0.51f);
    addCounter("hero_be_executed_count", player->getHeroBeExecutedCount(), 0.5f, 0.51f);
}

void NobleTitlePopupLayer::addBonuses(float left, float width, const char* headingKey,
                                      const PrisonerPrestigeLevel* title) {
    float y = 0.365f;
    ui::label(this, tr(headingKey) + ":", kFontSize, ui::fromLeft(left, y, width, kLineHeight), kLineInk);
    // The heading is already written by now, so a player without a title sees it with nothing
    // beneath.
    if (!title) return;

    // Many bonuses close up, to stay on the panel.
    const auto& effects = title->getEffectArray();
    // Up to four bonuses keep the full line height of 0.055. Six get 0.27 / 6 = 0.045 each, so
    // that the last still lies 0.27 below the heading. The lower bound of 1 avoids dividing by
    // zero for an empty list.
    const float step = std::min(kLineHeight, 0.27f / static_cast<float>(std::max<size_t>(1, effects.size())));
    for (const Effect* effect : effects) {
        // Lowered before drawing, as the heading occupies the starting height.
        y -= step;
        ui::label(this, effect->getTitleLeft(effect), kFontSize, ui::fromLeft(left, y, width, step), kLineInk);
    }
}
