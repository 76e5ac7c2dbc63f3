#pragma once

#include "data/campaign/CampaignIds.h"
#include "yk/ui/YkNode.h"

class LevelCombatHud;
class LevelSlot;
class Reward;
class TileSet;
struct Clip;

/// The sheet over the board on which its effects play. Each starts after a delay and answers how long it then takes.
class LevelFloorEffects final : public YkNode {
public:
    explicit LevelFloorEffects(LevelCombatHud& hud) : m_hud(hud) {}

    float showFog(const LevelSlot& slot, float delay);
    float showResist(const LevelSlot& slot, float delay);
    float showRessurect(const LevelSlot& slot, float delay);
    float showBanish(const LevelSlot& slot, float delay);
    float showBlaze(const LevelSlot& slot, float delay);
    float showIce(const LevelSlot& slot, float delay);
    float showFireBall(const LevelSlot& from, const LevelSlot& to, float delay);
    float showSkill(const LevelSlot& slot, EnemySkillId id, float delay);
    float showTakeCurseDamage(const LevelSlot& slot, float delay);
    float showExp(const LevelSlot& slot, int64_t amount, float delay);
    /// A found reward lies there for a second, and then jumps to the hero.
    void addReward(Reward* reward, const LevelSlot& slot, float delay);
    void showTileBreak(const LevelSlot& slot, const TileSet& tiles);

private:
    float play(const Clip& clip, const LevelSlot& slot, float delay, float heightInCells = 1);

    LevelCombatHud& m_hud;
};
