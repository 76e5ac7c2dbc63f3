/*
 * Shows scrolls, flags and curses with their mana price, and passes touches on them to the rules.
 * Each init calls build, which makes the cost label that the refreshes rely on. The label keeps
 * the number last shown while getCost reads the present one from the drop, and a difference
 * between the two is what sets off an animation.
 */
#include "campaign/board/ManaPricedSprites.h"

#include "campaign/board/Animation.h"
#include "campaign/rules/Rules.h"
#include "data/progress/FeatureTip.h"
#include "shell/Ui.h"
#include "shell/effects/GfxEffect.h"

void ManaPricedSprite::build(const std::string& image, const char* spark) {
    if (!image.empty()) addAtTileScale(image, {0.5f, 0.45f});
    GfxEffectSmallFlame::create(spark, colors::kYellow, 0.1f, 20, 1, 0.5f, {0.5f, 0.5f, 0.7f, 0.7f}, this);
    Node* tag = addAtTileScale("tag_mana.png", {0.64f, 0.83f});
    // Halves the scale that addAtTileScale has set, so the tag keeps its proportion to the tiles.
    tag->setScale(tag->getScale() / 2);
    m_costLabel = addCostLabel();
}

YkLabelAtlas* ManaPricedSprite::addCostLabel() {
    return ui::digits(this, ui::kWhiteDigits, getCost(), {0.85f, 0.83f, 0.24f, 0.24f});
}

void ManaPricedSprite::refreshCost() {
    m_costLabel->setNum(getCost());
}

// With 3 on the label and a cost of 5, a second label showing 5 is stamped in over the 3, and the
// real label changes after that. The test is for a difference, not for its direction, so the
// caller has to know that the cost rose.
float ManaPricedSprite::refreshCostIncrease(float delay) {
    if (m_costLabel->getNum() == getCost()) return 0;
    Node* copy = addCostLabel();
    fx::playOnce(copy, delay, {fx::stampIn(copy), act::call([this] { refreshCost(); })});
    return fx::kStampSeconds;
}

// The other way round: the real label changes first, and the extra label with the new cost is
// stamped out over it.
float ManaPricedSprite::refreshCostDecrease(float delay) {
    if (m_costLabel->getNum() == getCost()) return 0;
    fx::playOnce(addCostLabel(), delay, {act::call([this] { refreshCost(); }), fx::stampOut()});
    return fx::kStampSeconds;
}

// Scroll

bool LevelFloorSlotScrollSprite::init() {
    const Scroll* scroll = getScrollData()->getScroll();
    build(scroll ? scroll->getImage() : std::string(), "particle_star.png");
    return true;
}

void LevelFloorSlotScrollSprite::touchCallback(Play& play) {
    rules::touchScroll(play, m_slot);
}

void LevelFloorSlotScrollSprite::longTouchCallback() {
    if (const Scroll* scroll = getScrollData()->getScroll())
        explain(scroll->getImage(), getScrollData()->getDescription());
}

std::optional<int> LevelFloorSlotScrollSprite::getTipGroupId() const {
    if (!getScrollData()->getScroll()) return std::nullopt;
    // Each scroll has a tip group of its own: id 7 gives FirstScroll + 7. The sum is made in 64
    // bits, so it cannot overflow before it is brought back to an int.
    return saturatedInt(int64_t{TipGroupId::FirstScroll} + static_cast<int>(getScrollData()->getId()));
}

// Flag

bool LevelFloorSlotFlagSprite::init() {
    build(getImage(), "particle_star_black.png");
    return true;
}

void LevelFloorSlotFlagSprite::touchCallback(Play& play) {
    rules::touchFlag(play, m_slot);
}

void LevelFloorSlotFlagSprite::longTouchCallback() {
    const int percent = wholePercent(m_board.getRun().getAttackFlagParam());
    explain(getImage(), isAttackFlag() ? tr("attack_flag_tip", percent) : tr("armor_flag_tip"));
}

std::optional<int> LevelFloorSlotFlagSprite::getTipGroupId() const {
    return isAttackFlag() ? TipGroupId::AttackFlag : TipGroupId::ArmorFlag;
}

// Curse

const CampaignEnemySkill& LevelFloorSlotCurseSprite::getSkill() const {
    return *getCurseData()->getCampaignEnemySkillData()->getCampaignEnemySkill();
}

bool LevelFloorSlotCurseSprite::init() {
    build(getSkill().getImage(), "particle_star_black.png");
    return true;
}

void LevelFloorSlotCurseSprite::touchCallback(Play& play) {
    rules::touchCurse(play, m_slot);
}

// This is the one way to a curse's tip here, since it has no tip group and so is not introduced
// unasked.
void LevelFloorSlotCurseSprite::longTouchCallback() {
    explain(getSkill().getImage(), getSkill().getFinalDescription());
}
