/*
 * Draws a covered slot and follows three conditions of it: blocked, guarded by an enemy, and
 * poisoned. The refresh functions read the current state from the floor or the slot and compare it
 * with what is shown, so they can be called after any change and animate only real differences.
 * Touches go to the rules, and leaving the board hands the breaking effect to the effects node,
 * which outlasts this sprite's removal.
 */
#include "campaign/board/LevelFloorSlotTileSprite.h"

#include "campaign/board/Animation.h"
#include "campaign/rules/Rules.h"
#include "shell/Ui.h"
#include "yk/Yk.h"

namespace {

constexpr Clip kPoison{"feeble_%d.png", 19, 0.075f, "plague.mp3"};
constexpr Color kOutOfReach{80, 80, 80};
constexpr float kChangeSeconds = 0.3f;
constexpr float kDot = 0.001f;

} // namespace

bool LevelFloorSlotTileSprite::init() {
    m_cover = ui::icon(this, m_board.getTiles().cover(randomBelow(TileSet::kVariants)), {0.5f, 0.5f}, 1);
    const FloorCombatData& floor = m_board.getFloor();
    if (floor.isShowCrown() && floor.getUpstairLevelSlot() == m_slot) ui::icon(this, "tag_crown.png", {0.5f, 0.5f}, 1);

    // The group stands at scale 1, so scaling it to 1 gives the full cross whatever scale the icon
    // inside needed to fit.
    m_cross = fx::addGroup(this, ui::kFull);
    ui::icon(m_cross, "tag_red_cross.png", {0.5f, 0.5f}, 1);
    m_cross->setScale(kDot);
    m_cross->setVisible(false);
    return true;
}

void LevelFloorSlotTileSprite::touchCallback(Play& play) {
    rules::touchTile(play, m_slot);
}

void LevelFloorSlotTileSprite::longTouchCallback() {
    explain(m_board.getTiles().cover(0), tr("tile_tip"));
}

bool LevelFloorSlotTileSprite::leaveBoard() {
    m_board.getEffects().showTileBreak(*m_slot, m_board.getTiles());
    removeFromParent();
    return true;
}

void LevelFloorSlotTileSprite::refreshBlock() {
    showBlocked(m_board.getFloor().isSlotBlocked(getRow(), getColumn()));
    showGuarded(m_board.getFloor().isSlotBlockedByEnemy(getRow(), getColumn()));
}

void LevelFloorSlotTileSprite::showBlocked(bool isBlocked) {
    // The exchange stores the new state and yields the old one; if they are equal, a running tint
    // is left to finish.
    if (std::exchange(m_isBlocked, isBlocked) == isBlocked) return;
    // A tint towards white that is still running would overwrite the dark colour. Darkening is
    // immediate, while brightening takes 0.3 seconds.
    m_cover->stopAllActions();
    if (isBlocked)
        m_cover->setColor(kOutOfReach);
    else
        m_cover->runAction(act::tintTo(kChangeSeconds, colors::kWhite));
}

void LevelFloorSlotTileSprite::showGuarded(bool isGuarded) {
    if (std::exchange(m_isGuarded, isGuarded) == isGuarded) return;
    m_cross->stopAllActions();
    // The cross must be shown before it grows and may be hidden only after it has shrunk, or the
    // change would not be seen.
    m_cross->runAction(isGuarded ? act::sequence({act::show(), act::scaleTo(kChangeSeconds, 1)})
                                 : act::sequence({act::scaleTo(kChangeSeconds, kDot), act::hide()}));
}

void LevelFloorSlotTileSprite::refreshPoison() {
    // The poison sprite's pointer records whether the loop runs, so repeated calls neither restart
    // the sound nor stack sprites.
    if (m_slot->isPoisoned() && !m_poison) loopPoisonSprite();
    if (!m_slot->isPoisoned() && m_poison) removePoisonSprite();
}

void LevelFloorSlotTileSprite::loopPoisonSprite() {
    Yk::sharedYk()->playSound(kPoison.sound);
    m_poison = fx::addFirstFrame(this, kPoison.frames, {0.5f, 0.5f}, 3);
    m_poison->runAction(act::forever(m_board.getEffects().animate(kPoison)));
}

void LevelFloorSlotTileSprite::removePoisonSprite() {
    // Clearing the pointer lets a later poisoning start a new loop.
    std::exchange(m_poison, nullptr)->removeFromParent();
}
