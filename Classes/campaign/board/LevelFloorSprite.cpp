/*
 * Turns a touch on a cell into a step of the rules and keeps further touches out until the step's
 * effects have had time to play. A ground cell reports to touchCallback, which hands a Play to
 * whatever m_contents holds for that slot. applyRules adds the time each step takes to the run's
 * current delay time, and when that has passed the new turn and the end step follow. A floor
 * switch rebuilds cells and contents from m_floor, and touches are refused until it is over.
 */
#include "campaign/board/LevelFloorSprite.h"

#include "campaign/board/Animation.h"
#include "campaign/board/LevelFloorSlotTileSprite.h"
#include "campaign/board/ManaPricedSprites.h"
#include "campaign/board/StairsAndPickups.h"
#include "campaign/rules/Rules.h"
#include "shell/Ui.h"
#include "yk/ui/YkMainLayer.h"

namespace {

constexpr float kCurtainSeconds = 0.5f;
constexpr float kFlyInSeconds = 0.5f;

Node* addColorLayer(Node* parent, Color color, int zOrder) {
    ColorLayer* layer = ColorLayer::create(color);
    layer->setContentSize(parent->getContentSize());
    parent->addChild(layer, zOrder);
    return layer;
}

// The target is read from the drop's own position while the sequence is being built, before place
// moves it to the start. The drop stays hidden during the delay, or it would be seen lying at its
// destination before it flew there.
void flyIn(Node* drop, Point from, float delay) {
    drop->setVisible(false);
    drop->runAction(act::sequence(
        {act::delay(delay), act::show(), act::place(from),
         act::parallel({act::rotateBy(kFlyInSeconds, 360), act::moveTo(kFlyInSeconds, drop->getPosition())}),
         fx::sound("flag_emerge.mp3")}));
}

// Every content starts its refresh after the same delay, so they run side by side and the wait is
// the longest of them, not the sum. An empty list gives 0.
float longestOf(const auto& contents, float (ManaPricedSprite::*refresh)(float), float delay) {
    float longest = 0;
    for (ManaPricedSprite* content : contents) longest = std::max(longest, (content->*refresh)(delay));
    return longest;
}

} // namespace

bool LevelFloorSlotSprite::init() {
    const std::string ground = m_board.getTiles().ground(randomSingleBelow(TileSet::kVariants));
    YkMenuItemImage* item = ui::imageButton(this, ground, ui::kFull, [this] { m_board.touchCallback(m_slot); });
    item->setLongTouchTarget([this] { m_board.longTouchCallback(*m_slot); });
    ui::menuOf(item)->setEnableLongTouch(true);
    ui::menuOf(item)->setTouchSoundFileName({});
    return true;
}

LevelFloorSprite* LevelFloorSprite::create(LevelCombatData* run, LevelCombatHud& hud, const Rect& bounds,
                                           int touchPriority, Node* parent) {
    return ui::add<LevelFloorSprite>({parent, touchPriority}, bounds, run, hud);
}

bool LevelFloorSprite::init() {
    addColorLayer(this, m_tiles.backdrop(), kBackdrop);
    m_effects = ui::add<LevelFloorEffects>(this, ui::kFull, m_hud);
    m_effects->setZOrder(kEffects);
    // Has to come after m_effects is set, since the first floor already runs rules, and these can
    // reach the effects through getEffects.
    nextFloor(true);
    return true;
}

// The point is the cell's centre, in fractions of the board, and y grows upwards. With five rows,
// row 0 would lie at 1 - 0.5 * 0.2 = 0.9 and row 4 at 0.1.
Rect LevelFloorSprite::getCellBounds(const LevelSlot& slot) {
    return {Point((static_cast<float>(slot.getColumn()) + 0.5f) * kCellSize.width,
                  1 - (static_cast<float>(slot.getRow()) + 0.5f) * kCellSize.height),
            kCellSize};
}

Point LevelFloorSprite::getWorldCentre(const LevelSlot& slot) const {
    return convertToWorldSpace(Utils::Bounds2Rect(getCellBounds(slot), this).origin());
}

// Overwrites the slot's entry without taking the earlier content off the board. The z-order must
// lie between kCells and kEnemies, or resetFloor would leave the content behind on the next floor.
template <class Content>
Content* LevelFloorSprite::addContent(LevelSlot* slot, ZOrder zOrder) {
    auto* content = ui::add<Content>(this, getCellBounds(*slot), *this, slot);
    content->setZOrder(zOrder);
    m_contents[indexOf(*slot)] = content;
    return content;
}

// Empty slots drop out because a cast of null gives null. A base class as Content finds all the
// kinds derived from it.
template <class Content>
std::vector<Content*> LevelFloorSprite::contentsOf() const {
    std::vector<Content*> found;
    for (LevelFloorSlotTouchable* content : m_contents)
        if (auto* match = dynamic_cast<Content*>(content)) found.push_back(match);
    return found;
}

// The touch cycle

void LevelFloorSprite::applyRules(float delay, auto&& step) {
    Play play(*this, delay);
    step(play);
    // Adds the step's own duration and not its start. With a total of 0.5, a step that starts at
    // 0.5 and ends at 1.2 gives 0.5 + 1.2 - 0.5 = 1.2.
    m_run->setCurrentDelayTime(m_run->getCurrentDelayTime() + play.time - delay);
}

void LevelFloorSprite::touchCallback(LevelSlot* slot) {
    // A second finger may have come down before the blocking layer went up.
    YkMainLayer* scene = YkMainLayer::requireCurrent();
    if (!scene || m_run->getIsSwitching() || m_isShowingTouch || m_hud.isDefeated()) return;
    m_isShowingTouch = true;
    scene->showBlockingLayer();

    applyRules(0, [&](Play& play) {
        // A selected scroll takes the touch, whatever the slot shows. The selection is cleared
        // before the target is looked up, so touching a slot without a foe just cancels it.
        if (LevelSlot* scroll = m_floor->getSelectedScrollDataLevelSlot()) {
            hideAims();
            m_floor->setSelectedScrollDataSlot(-1, -1);
            if (const auto target = play.foeAt(slot)) rules::applyScroll(play, scroll, target);
        } else if (LevelFloorSlotTouchable* content = getSlotTouchable(*slot)) {
            content->touchCallback(play);
        }
    });
    // Starts where the touch's own effects end. It is left out if the touch has begun a floor
    // switch.
    if (!m_run->getIsSwitching()) applyRules(m_run->getCurrentDelayTime(), rules::refreshEnemyWithDimensionSphere);

    // On the board and not on the cell, which a floor switch may remove before the wait is over.
    fx::after(this, m_run->getCurrentDelayTime(), [this, scene] {
        // allEnd clears the new-turn flag and the delay total, so the turn has to be taken before
        // it. Touches are let in again last.
        if (m_run->getIsNewTurn()) newTurn();
        allEnd();
        m_isShowingTouch = false;
        scene->hideBlockingLayer();
    });
}

void LevelFloorSprite::longTouchCallback(const LevelSlot& slot) {
    LevelFloorSlotTouchable* content = getSlotTouchable(slot);
    if (content && !m_hud.isDefeated()) content->longTouchCallback();
}

/// Nobody waits for its effects: the end step follows at once.
void LevelFloorSprite::newTurn() {
    applyRules(m_run->getCurrentDelayTime(), rules::newTurn);
}

void LevelFloorSprite::allEnd() {
    refreshIceShackle();
    refreshBlock();
    refreshPoison();
    // The next touch adds up its wait from here; a leftover total would make the player wait for
    // effects that are long over.
    m_run->setCurrentDelayTime(0);
    m_run->setIsNewTurn(false);
}

// Floors

void LevelFloorSprite::nextFloor(bool isFirst) {
    m_run->setIsSwitching(true);
    if (isFirst) {
        // The run already stands on its first floor, so it is not moved on, and there is no old
        // floor to hide behind a curtain.
        resetFloor();
        return touchDownstairLadder();
    }
    m_run->nextFloor();
    // The floor is rebuilt when the curtain is fully drawn, after 0.5 seconds, and the arrival
    // reveals follow when it has opened, after 1. Its z-order keeps it out of the range that
    // resetFloor clears, which would otherwise remove it in the middle of its own sequence.
    addColorLayer(this, {0, 0, 0, 0}, kCurtain)
        ->runAction(act::sequence({act::fadeIn(kCurtainSeconds), act::call([this] { resetFloor(); }),
                                   act::fadeOut(kCurtainSeconds), act::call([this] { touchDownstairLadder(); }),
                                   act::removeSelf()}));
}

void LevelFloorSprite::resetFloor() {
    // Comes first, because the rules and the loops below work on m_floor.
    m_floor = m_run->getCurrentFloorCombatData();
    m_hud.refreshFloorInfo();
    applyRules(0, rules::startFloor);

    // Goes by z-order and not by m_contents, so that contents still on their way out are removed
    // too. The backdrop, the effects and the curtain lie outside the range.
    forEachChild([](Node* child) {
        if (child->getZOrder() >= kCells && child->getZOrder() <= kEnemies) child->removeFromParent();
    });
    for (LevelSlot* slot : m_floor->getSlotArray())
        ui::add<LevelFloorSlotSprite>(this, getCellBounds(*slot), *this, slot);
    // Each tile also replaces its slot's entry in m_contents, which may still point to a content
    // removed above.
    for (LevelSlot* slot : m_floor->getSlotArray()) addContent<LevelFloorSlotTileSprite>(slot);
}

/// It is the first touch on the floor that waits for what these reveals set off.
void LevelFloorSprite::touchDownstairLadder() {
    // The reveals all start at 0 and overlap, yet their durations are summed in the delay total.
    for (LevelSlot* slot : rules::slotsShownOnArrival(*m_floor))
        applyRules(0, [slot](Play& play) { rules::reveal(play, slot); });
    refreshBlock();
    m_run->setIsSwitching(false);
}

// Contents

LevelFloorSlotEnemySprite* LevelFloorSprite::getSlotEnemySprite(const LevelSlot& slot) const {
    // Null if the slot shows nothing, or something other than an enemy.
    return dynamic_cast<LevelFloorSlotEnemySprite*>(getSlotTouchable(slot));
}

LevelFloorSlotEnemySprite* LevelFloorSprite::addEnemy(LevelSlot* slot) {
    // Above the drop that it guards, which is placed as soon as the enemy's death is certain.
    auto* enemy = addContent<LevelFloorSlotEnemySprite>(slot, kEnemies);
    enemy->introduce();
    return enemy;
}

// The slot must have a drop. A type without a sprite gives null, which addDrop takes as nothing to
// show.
LevelFloorSlotTouchable* LevelFloorSprite::addDropContent(LevelSlot* slot) {
    switch (slot->getLevelSlotDrop()->getType()) {
    case DropType::DownStair: return addContent<LevelFloorSlotDownstairSprite>(slot);
    case DropType::UpStair: return addContent<LevelFloorSlotUpstairSprite>(slot);
    case DropType::TopStair: return addContent<LevelFloorSlotTopstairSprite>(slot);
    case DropType::Morale: return addContent<LevelFloorSlotMoraleSprite>(slot);
    case DropType::Mana: return addContent<LevelFloorSlotManaSprite>(slot);
    case DropType::MagicCrystal: return addContent<LevelFloorSlotMagicCrystalSprite>(slot);
    case DropType::Scroll: return addContent<LevelFloorSlotScrollSprite>(slot);
    case DropType::Flag: return addContent<LevelFloorSlotFlagSprite>(slot);
    case DropType::Curse: return addContent<LevelFloorSlotCurseSprite>(slot);
    default: return nullptr;
    }
}

float LevelFloorSprite::addDrop(LevelSlot* slot, const LevelSlot* source, float delay) {
    LevelFloorSlotTouchable* drop = addDropContent(slot);
    if (!drop) return 0;
    drop->introduce();
    if (!source) return 0;
    flyIn(drop, Utils::Bounds2Rect(getCellBounds(*source), this).origin(), delay);
    // The delay is not included: a flight that starts after 2 seconds still answers 0.5.
    return kFlyInSeconds;
}

void LevelFloorSprite::removeContent(const LevelSlot& slot) {
    // A reference, so that clearing it empties the slot in the array. What refuses to leave keeps
    // its entry and goes on taking touches.
    LevelFloorSlotTouchable*& content = m_contents[indexOf(slot)];
    if (content && content->leaveBoard()) content = nullptr;
}

void LevelFloorSprite::refreshPoison() {
    for (auto* tile : contentsOf<LevelFloorSlotTileSprite>()) tile->refreshPoison();
}

void LevelFloorSprite::refreshBlock() {
    for (auto* tile : contentsOf<LevelFloorSlotTileSprite>()) tile->refreshBlock();
}

void LevelFloorSprite::refreshIceShackle() {
    for (auto* enemy : contentsOf<LevelFloorSlotEnemySprite>()) enemy->showShackle(0);
}

void LevelFloorSprite::refreshSkill() {
    for (auto* enemy : contentsOf<LevelFloorSlotEnemySprite>()) enemy->refreshSkill(0);
}

void LevelFloorSprite::showAims() {
    for (const Foe& foe : Play(*this).foes()) foe.sprite->showAim();
}

// Goes to every enemy on the board, so an aim disappears even if its enemy has stopped being a foe
// since showAims.
void LevelFloorSprite::hideAims() {
    for (auto* enemy : contentsOf<LevelFloorSlotEnemySprite>()) enemy->hideAim();
}

float LevelFloorSprite::refreshScrollManaCostIncrease(float delay) {
    return longestOf(contentsOf<LevelFloorSlotScrollSprite>(), &ManaPricedSprite::refreshCostIncrease, delay);
}

float LevelFloorSprite::refreshCurseAndFlagManaCostIncrease(float delay) {
    return std::max(longestOf(contentsOf<LevelFloorSlotCurseSprite>(), &ManaPricedSprite::refreshCostIncrease, delay),
                    longestOf(contentsOf<LevelFloorSlotFlagSprite>(), &ManaPricedSprite::refreshCostIncrease, delay));
}

// All three priced kinds derive from ManaPricedSprite, so one pass reaches scrolls, flags and
// curses.
float LevelFloorSprite::refreshManaCostDecrease(float delay) {
    return longestOf(contentsOf<ManaPricedSprite>(), &ManaPricedSprite::refreshCostDecrease, delay);
}
