/*
 * Shows one enemy on its slot and keeps the marks in step with the enemy's data. The data is
 * changed elsewhere and before the show and refresh functions are called; these only bring the
 * picture up to date, mostly through fx::after on this sprite, so pending updates vanish with it.
 * The sprite holds its own reference to the enemy, because the slot may get other content while a
 * death is still being shown. Clips play as children of the sprite through the board's effects
 * node, whose durations are passed on to the caller.
 */
#include "campaign/board/LevelFloorSlotEnemySprite.h"

#include "campaign/board/Animation.h"
#include "campaign/combat/DetailPopups.h"
#include "campaign/rules/Rules.h"
#include "data/progress/FeatureTip.h"
#include "shell/Panels.h"
#include "shell/Requests.h"
#include "shell/widgets/AmountSprite.h"

namespace {

constexpr Clip kPowerUp{"power_up_%d.png", 13, 0.08f, "gain_power.mp3"};
constexpr Clip kPowerDown{"power_down_%d.png", 13, 0.08f, "lose_power.mp3"};
constexpr Clip kGainArmor{"gain_armor_%d.png", 14, 0.08f, "gain_armor.mp3"};
constexpr Clip kLoseArmor{"armor_break_%d.png", 8, 0.0625f, "lose_armor.mp3"};

constexpr Point kMiddle{0.5f, 0.5f};
constexpr Point kArmorPlace{0.86f, 0.37f};

const char* tagOf(TroopType type) {
    switch (type) {
    case TroopType::Mage: return "tag_monster_mage.png";
    case TroopType::Warrior: return "tag_monster_warrior.png";
    case TroopType::Ranged: return "tag_monster_ranged.png";
    default: return nullptr;
    }
}

} // namespace

// The slot must have held an enemy when this sprite was constructed, since the data is used here
// without a check. Ice and aim are built once and hidden, to be toggled later. The skill icon and
// the cooldown exist only for enemies that start with them, so later code must test those
// pointers.
bool LevelFloorSlotEnemySprite::init() {
    refreshPortrait();
    ui::image(this, m_enemy->isBoss() ? "frame_icon.png" : "frame_wood.png");
    m_ice = ui::icon(this, "tag_ice_shackle.png", kMiddle, 1);
    m_ice->setVisible(false);

    if (const char* tag = tagOf(m_enemy->getTroopType())) ui::icon(this, tag, {0.14f, 0.15f}, 0.26f);
    m_power = AmountSprite::create(m_enemy->getPower(), false, true, ui::kWhiteDigits,
                                   ui::fromLeft(0.27f, 0.15f, 0.72f, 0.17f), this, HAlign::Left);
    m_armor = ui::icon(this, "tag_armor.png", kArmorPlace, 0.28f);
    refreshArmor();
    if (const std::string image = m_enemy->getSkillImageName(); !image.empty())
        m_skill = ui::icon(this, image, {0.18f, 0.82f}, 0.34f);
    if (const auto* ranged = m_enemy->getCampaignEnemySkillData(EnemySkillId::RangedAttack))
        addCooldown(ranged->getParam());

    m_aim = ui::image(this, "tag_aim.png");
    m_aim->setVisible(false);
    return true;
}

// Used both at the start and after a polymorph. A new portrait is added after the frame and the
// marks, and the order of -1 keeps it behind them. Without a known kind there is no portrait, and
// the pointer becomes null.
void LevelFloorSlotEnemySprite::refreshPortrait() {
    if (m_portrait) m_portrait->removeFromParent();
    const CampaignEnemy* kind = m_enemy->getCampaignEnemy();
    m_portrait = kind ? ui::icon(this, kind->getImage(), kMiddle, 1) : nullptr;
    if (m_portrait) m_portrait->setZOrder(-1);
}

void LevelFloorSlotEnemySprite::addCooldown(int turns) {
    m_cooldown = fx::addGroup(this, {0.82f, 0.82f, 0.34f, 0.34f});
    ui::icon(m_cooldown, "tag_cooldown.png", kMiddle, 1);
    m_cooldownLabel = addCooldownLabel(turns);
}

// Shared by the lasting label and the copy that stamps in over it, so that the two match in place
// and size.
YkLabelAtlas* LevelFloorSlotEnemySprite::addCooldownLabel(int turns) {
    return ui::digits(m_cooldown, ui::kWhiteDigits, turns, {0.5f, 0.5f, 1, 0.65f});
}

void LevelFloorSlotEnemySprite::touchCallback(Play& play) {
    rules::touchEnemy(play, m_slot);
}

void LevelFloorSlotEnemySprite::longTouchCallback() {
    // The popup opens only while the slot still holds this enemy, not during the time in which a
    // dead one is waiting to be removed.
    if (m_slot->getCampaignEnemyData() == m_enemy) showPopup(LevelCombatEnemyDetailPopupLayer::create(m_enemy));
}

std::optional<int> LevelFloorSlotEnemySprite::getTipGroupId() const {
    const CampaignEnemy* kind = m_enemy->getCampaignEnemy();
    // The sum is made in 64 bits and then clamped, so a large id cannot overflow an int. An enemy
    // without a kind has no tip, and introduce then does nothing.
    return kind ? std::optional(saturatedInt(int64_t{TipGroupId::FirstEnemy} + kind->getId())) : std::nullopt;
}

bool LevelFloorSlotEnemySprite::leaveBoard() {
    removeFromParent();
    return true;
}

void LevelFloorSlotEnemySprite::removeSprite(float delay) {
    // Booked on the HUD, so that the kill is counted there even if the floor is left first.
    LevelCombatHud* hud = &m_board.getHud();
    fx::after(hud, delay, [hud] { hud->refreshScore(); });
    // Asking the board to remove the content of a slot that already holds a drop would take the
    // drop away, so in that case the sprite removes only itself.
    fx::after(this, delay, [this] {
        // A drop may have taken its place as the slot's content.
        m_board.getSlotTouchable(*m_slot) == this ? m_board.removeContent(*m_slot) : removeFromParent();
    });
}

float LevelFloorSlotEnemySprite::showPowerChange(const Clip& clip, float delay) {
    // The height of 3 is measured in heights of this sprite, so the clip reaches well beyond the
    // cell.
    const float duration = m_board.getEffects().playClip(this, clip, kMiddle, 3, delay);
    // The number changes when the clip ends, after 13 frames of 0.08 seconds, or 1.04 seconds. The
    // power is read at that moment, not when the call is made, so later changes are included.
    fx::after(this, delay + duration, [this] {
        // The power of an enemy whose death is yet to be shown would give it away.
        if (m_enemy->getPower() > 0) m_power->setNum(m_enemy->getPower());
    });
    return duration;
}

float LevelFloorSlotEnemySprite::showAttackIncrease(float delay) {
    return showPowerChange(kPowerUp, delay);
}

float LevelFloorSlotEnemySprite::showAttackDecrease(float delay) {
    return showPowerChange(kPowerDown, delay);
}

float LevelFloorSlotEnemySprite::showGainArmor(float delay) {
    const float duration = m_board.getEffects().playClip(this, kGainArmor, kMiddle, 2, delay);
    // Armor appears once the clip is over, 1.12 seconds after the delay.
    fx::after(this, delay + duration, [this] { refreshArmor(); });
    return duration;
}

float LevelFloorSlotEnemySprite::showLoseArmor(float delay) {
    // Here the icon is refreshed as the clip begins, unlike in showGainArmor, so that the breaking
    // frames take the place of the whole armor.
    fx::after(this, delay, [this] { refreshArmor(); });
    return m_board.getEffects().playClip(this, kLoseArmor, kArmorPlace, 0.7f, delay);
}

float LevelFloorSlotEnemySprite::showShackle(float delay) {
    // The icon doubles as the record of what is shown. If it already agrees with the enemy, no fog
    // plays and the caller has nothing to wait for. The enemy's state must therefore be changed
    // before this call.
    if (m_enemy->isShackled() == m_ice->isVisible()) return 0;
    fx::after(this, delay, [this] { m_ice->setVisible(m_enemy->isShackled()); });
    return m_board.getEffects().showFog(*m_slot, delay);
}

// Acts at once, and expects the enemy's data to describe the new kind already. The cooldown and
// skill marks are hidden, not removed, so their pointers stay valid.
void LevelFloorSlotEnemySprite::showPolymorph() {
    refreshPortrait();
    m_power->setNum(m_enemy->getPower());
    if (m_cooldown) m_cooldown->setVisible(false);
    if (m_skill) m_skill->setVisible(false);
    Yk::sharedYk()->playSound("polymorph.mp3");
}

void LevelFloorSlotEnemySprite::showAim() {
    m_aim->setVisible(true);
    ui::spin(m_aim, 6);
}

void LevelFloorSlotEnemySprite::hideAim() {
    m_aim->setVisible(false);
    // Hiding alone would leave the actions running, and the next showAim would add its spin on top
    // of them.
    m_aim->stopAllActions();
}

void LevelFloorSlotEnemySprite::refreshPower(int64_t power, float delay) {
    // The value is captured now, unlike in showPowerChange, so several calls with growing delays
    // can show each step of a fight.
    fx::after(this, delay, [this, power] { m_power->setNum(power); });
}

void LevelFloorSlotEnemySprite::refreshArmor() {
    m_armor->setVisible(m_enemy->hasArmor());
}

// This can only take the icon away; a skill gained later gets no icon here.
void LevelFloorSlotEnemySprite::refreshSkill(float delay) {
    fx::after(this, delay, [this] {
        if (m_skill && m_enemy->getSkillImageName().empty()) m_skill->setVisible(false);
    });
}

void LevelFloorSlotEnemySprite::refreshRangeAttackCooldown(float delay) {
    if (!m_cooldown) return;
    const auto* ranged = m_enemy->getCampaignEnemySkillData(EnemySkillId::RangedAttack);
    if (!ranged) return fx::after(this, delay, [this] { m_cooldown->setVisible(false); });
    // The lasting label takes the new number at once. A copy then waits out the delay, stamps in
    // over it for 0.25 seconds and is removed, leaving the same number in view.
    m_cooldownLabel->setNum(ranged->getLocalParam());
    Node* copy = addCooldownLabel(ranged->getLocalParam());
    fx::playOnce(copy, delay, {fx::stampIn(copy)});
}
