/*
 * Gives the stairs and the free pickups their pictures, tips and answers to a touch. A pickup
 * hands its slot and the current Play to the rules, so its effects count towards the player's
 * wait. The two stairs that lead off the floor leave the Play alone and go through leaveFloor,
 * which passes a command tag on, at once or with a question. Tips that quote a number read it from
 * the run at the moment they are shown.
 */
#include "campaign/board/StairsAndPickups.h"

#include "campaign/board/Animation.h"
#include "campaign/combat/LevelCombatMainLayer.h"
#include "campaign/rules/Rules.h"
#include "data/progress/FeatureTip.h"
#include "shell/Panels.h"
#include "shell/Requests.h"
#include "shell/effects/GfxEffect.h"

namespace {

constexpr Point kMiddle{0.5f, 0.5f};

} // namespace

// Stairs

void StairSprite::addWhirl(const char* background, const char* core) {
    // The background is added before the core, so that the turning core is drawn on top of it.
    ui::icon(this, background, kMiddle, 1);
    ui::spin(ui::icon(this, core, kMiddle, 1), 5);
}

void StairSprite::leaveFloor(int tag) {
    const FloorCombatData& floor = m_board.getFloor();
    // The order of the two tests matters: takeFirstTime marks the tip as shown, so it may run only
    // when there is an enemy to warn about. An account is asked about enemies once. After that, a
    // floor with enemies and a hidden reward falls through to the reward question, which is asked
    // on every attempt.
    if (floor.hasEnemy() && takeFirstTime(TipGroupId::LeaveEnemiesBehind))
        askQuestion(tr("enter_next_port_star_prompt"), tag);
    else if (floor.hasHiddenReward())
        askQuestion(tr("enter_next_port_reward_prompt"), tag);
    else
        postCommand(tag);
}

bool LevelFloorSlotDownstairSprite::init() {
    ui::icon(this, "portal_normal.png", kMiddle, 1);
    return true;
}

// This stair leads nowhere, so a touch gets a refusal and takes no step of the rules.
void LevelFloorSlotDownstairSprite::touchCallback(Play& /*play*/) {
    Play::refuse("this_is_extrance");
}

void LevelFloorSlotDownstairSprite::longTouchCallback() {
    explain("portal_normal.png", tr("downstair_tip"));
}

bool LevelFloorSlotUpstairSprite::init() {
    ui::icon(this, "portal_normal.png", kMiddle, 1);
    addWhirl("portal_normal_core_bg.png", "portal_normal_core.png");
    return true;
}

void LevelFloorSlotUpstairSprite::touchCallback(Play& /*play*/) {
    leaveFloor(LevelCombatMainLayer::kTagNextFloor);
}

void LevelFloorSlotUpstairSprite::longTouchCallback() {
    explain("portal_normal.png", tr("upstair_tip"));
}

std::optional<int> LevelFloorSlotUpstairSprite::getTipGroupId() const {
    return TipGroupId::UpStair;
}

bool LevelFloorSlotTopstairSprite::init() {
    ui::icon(this, "portal_exit.png", kMiddle, 1);
    addWhirl("portal_exit_core_bg.png", "portal_exit_core.png");
    return true;
}

// Goes through the same warnings as the way up, but its tag asks for the report and not for
// another floor.
void LevelFloorSlotTopstairSprite::touchCallback(Play& /*play*/) {
    leaveFloor(LevelCombatMainLayer::kTagReport);
}

void LevelFloorSlotTopstairSprite::longTouchCallback() {
    explain("portal_exit.png", tr("topstair_tip"));
}

std::optional<int> LevelFloorSlotTopstairSprite::getTipGroupId() const {
    return TipGroupId::TopStair;
}

// Pickups

bool LevelFloorSlotMagicCrystalSprite::init() {
    addAtTileScale("tag_magic_crystal.png");
    GfxEffectStarShine::create("particle_star.png", colors::kWhite, 0.3f, 1,
                               {.wait = 1, .fadeIn = 0.2f, .keep = 0.2f, .fadeOut = 0.2f}, {kMiddle, Size(0.6f, 0.6f)},
                               this);
    return true;
}

void LevelFloorSlotMagicCrystalSprite::touchCallback(Play& play) {
    rules::touchMagicCrystal(play, m_slot);
}

void LevelFloorSlotMagicCrystalSprite::longTouchCallback() {
    // The first parameter is shown as it is, the second as a whole percentage.
    const LevelCombatData& run = m_board.getRun();
    explain("tag_magic_crystal.png",
            tr("magic_crystal_tip", run.getMagicCrystalParam(), wholePercent(run.getMagicCrystalSubparam())));
}

std::optional<int> LevelFloorSlotMagicCrystalSprite::getTipGroupId() const {
    return TipGroupId::MagicCrystal;
}

void BobbingPickupSprite::addBobbing(const char* image, const char* shadow) {
    // The shadow is added first, so it lies under the icon, and it stays still while the icon
    // moves.
    addAtTileScale(shadow, {0.5f, 0.2f});
    Node* icon = addAtTileScale(image);
    // The bounding box includes the scale, so the lift is a tenth of the height as drawn: 8 for an
    // icon 80 high. The moves up and down are relative and cancel out, so the icon does not drift,
    // and one round takes 1.5 seconds.
    const Point lift(0, icon->getBoundingBox().height / 10);
    icon->runAction(act::forever(
        act::sequence({act::easeSineInOut(act::moveBy(0.75f, lift)), act::easeSineInOut(act::moveBy(0.75f, -lift))})));
}

bool LevelFloorSlotMoraleSprite::init() {
    addBobbing("tag_morale.png", "tag_morale_shadow.png");
    return true;
}

void LevelFloorSlotMoraleSprite::touchCallback(Play& play) {
    rules::touchMorale(play, m_slot);
}

void LevelFloorSlotMoraleSprite::longTouchCallback() {
    explain("tag_morale.png", tr("morale_tip", wholePercent(m_board.getRun().getMoraleParam())));
}

std::optional<int> LevelFloorSlotMoraleSprite::getTipGroupId() const {
    return TipGroupId::Morale;
}

bool LevelFloorSlotManaSprite::init() {
    addBobbing("tag_mana.png", "tag_mana_shadow.png");
    return true;
}

void LevelFloorSlotManaSprite::touchCallback(Play& play) {
    rules::touchMana(play, m_slot);
}

void LevelFloorSlotManaSprite::longTouchCallback() {
    explain("tag_mana.png", tr("mana_tip", m_board.getRun().getManaParam()));
}

std::optional<int> LevelFloorSlotManaSprite::getTipGroupId() const {
    return TipGroupId::Mana;
}
