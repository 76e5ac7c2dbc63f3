#pragma once
/// What the rules of the level-floor game work with.
///
/// A touch is worked out at once, to its last consequence, and only its showing takes time: a rule changes the run,
/// books an effect for `time`, and adds that effect's duration to `time` if the next one is to wait for it.

#include "campaign/board/LevelFloorEffects.h"
#include "campaign/board/LevelFloorSlotEnemySprite.h"
#include "campaign/board/LevelFloorSprite.h"
#include "campaign/combat/LevelCombatHud.h"
#include "data/Arithmetic.h"
#include "data/campaign/LevelCombatData.h"

#include <optional>
#include <vector>

bool rollPercent(int chance);
bool rollPerMille(int chance);

inline int64_t shareOf(int64_t whole, int64_t perMille) {
    return scaled(whole, perMille, kPerMille);
}

/// A revealed enemy: its record, which the arrow reaches, where it stands, and what shows it.
struct Foe {
    CampaignEnemyData* record;
    LevelSlot* slot;
    LevelFloorSlotEnemySprite* sprite;

    CampaignEnemyData* operator->() const { return record; }
    bool isAlive() const { return slot->getCampaignEnemyData() == record; }
    Point place() const { return sprite->getWorldCentre(); }

    CampaignEnemySkillData* skill(EnemySkillId id) const { return record->getCampaignEnemySkillData(id); }
    /// The skill, if the enemy has it and its chance comes up.
    CampaignEnemySkillData* rollSkill(EnemySkillId id) const;
};

struct Play {
    explicit Play(LevelFloorSprite& board, float startTime = 0);

    /// The player's skill, or null.
    const CampaignSkillData* skill(CampaignSkillId id) const { return run.getCampaignSkillData(id); }
    /// The same, if its chance comes up.
    const CampaignSkillData* rollSkill(CampaignSkillId id) const;
    /// The curse, or null unless one lies on the floor.
    const CampaignEnemySkillData* curse(EnemySkillId id) const;
    bool isPlayerStanding() const { return run.getMorale() > 0; }

    std::optional<Foe> foeAt(LevelSlot* slot) const;
    /// Row by row.
    std::vector<Foe> foes() const;
    std::optional<Foe> randomFoe(const CampaignEnemyData* except = nullptr) const;

    /// Shows the icon of the skill that is about to act.
    void announce(const Foe& foe, EnemySkillId id) { time += effects.showSkill(*foe.slot, id, time); }
    /// The buzz of a touch that does nothing, with a toast if there is a key for it.
    static void refuse(const char* reasonKey = nullptr);

    /// Takes a step for each item. They are shown side by side, and what follows waits for the longest.
    void together(const auto& items, auto&& step) {
        const float start = time;
        float end = start;
        for (const auto& item : items) {
            time = start;
            step(item);
            end = std::max(end, time);
        }
        time = end;
    }

    /// Takes a step in which strikes and spells do that share of their damage.
    void atEfficiency(int perMille, auto&& step) {
        const int change = saturatedInt(int64_t{perMille} - LevelCombatData::kFullAttackEfficiency);
        run.changeAttackEfficiency(change);
        step();
        run.changeAttackEfficiency(saturatedInt(-int64_t{change}));
    }

    LevelCombatData& run;
    FloorCombatData& floor;
    LevelFloorSprite& board;
    LevelFloorEffects& effects;
    LevelCombatHud& hud;
    /// When the next effect starts, in seconds from now.
    float time;
};
