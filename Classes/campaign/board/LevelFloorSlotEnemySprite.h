#pragma once

#include "campaign/board/LevelFloorSlotTouchable.h"

class AmountSprite;
class YkLabelAtlas;
struct Clip;

/// A revealed enemy: its portrait and marks, and the effects that play on it. What it does is in campaign/rules/.
/// The functions that take a delay act after it, and answer their duration if anything waits for them.
class LevelFloorSlotEnemySprite final : public LevelFloorSlotTouchable {
public:
    LevelFloorSlotEnemySprite(LevelFloorSprite& board, LevelSlot* slot)
        : LevelFloorSlotTouchable(board, slot), m_enemy(slot->getCampaignEnemyData()) {}

    bool init() override;
    void touchCallback(Play& play) override;
    void longTouchCallback() override;
    /// At once.
    bool leaveBoard() override;

    CampaignEnemyData* getCampaignEnemyData() const { return m_enemy; }

    float showAttackIncrease(float delay);
    float showAttackDecrease(float delay);
    float showGainArmor(float delay);
    float showLoseArmor(float delay);
    float showShackle(float delay);
    void showPolymorph();
    void showAim();
    void hideAim();

    void refreshPower(int64_t power, float delay);
    void refreshSkill(float delay);
    void refreshRangeAttackCooldown(float delay);
    /// For an enemy that has died.
    void removeSprite(float delay);

private:
    std::optional<int> getTipGroupId() const override;
    void refreshPortrait();
    void refreshArmor();
    void addCooldown(int turns);
    YkLabelAtlas* addCooldownLabel(int turns);
    float showPowerChange(const Clip& clip, float delay);

    const Ref<CampaignEnemyData> m_enemy;
    Node* m_portrait = nullptr;
    AmountSprite* m_power = nullptr;
    Node* m_armor = nullptr;
    Node* m_skill = nullptr;
    Node* m_cooldown = nullptr;
    YkLabelAtlas* m_cooldownLabel = nullptr;
    Node* m_ice = nullptr;
    Node* m_aim = nullptr;
};
