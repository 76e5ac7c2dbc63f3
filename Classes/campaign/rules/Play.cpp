/*
 * Wraps the board's data in Foe and Play, and holds the chance rolls that the rules share. A slot
 * becomes a Foe only if it has both an enemy record and a sprite, and the other lookups for
 * enemies go through that test. The references in Play lead to the board's own run and floor, so a
 * copy of Play shares them and differs only in its time.
 */
#include "campaign/rules/Play.h"

#include "engine/core/Random.h"
#include "shell/Requests.h"

bool rollPercent(int chance) {
    return randomSingle() * 100 < static_cast<float>(chance);
}

bool rollPerMille(int chance) {
    return randomSingle() * kPerMille < static_cast<float>(chance);
}

CampaignEnemySkillData* Foe::rollSkill(EnemySkillId id) const {
    // The chance is drawn only for a skill that is owned, so a missing one uses up no random
    // number.
    CampaignEnemySkillData* owned = skill(id);
    return owned && rollPercent(owned->getChance()) ? owned : nullptr;
}

Play::Play(LevelFloorSprite& board, float startTime)
    : run(board.getRun()), floor(board.getFloor()), board(board), effects(board.getEffects()), hud(board.getHud()),
      time(startTime) {}

const CampaignSkillData* Play::rollSkill(CampaignSkillId id) const {
    const CampaignSkillData* owned = skill(id);
    return owned && rollPercent(owned->getChance()) ? owned : nullptr;
}

const CampaignEnemySkillData* Play::curse(EnemySkillId id) const {
    return floor.getCampaignEnemySkillDataFromCurseData(id);
}

std::optional<Foe> Play::foeAt(LevelSlot* slot) const {
    // A killed enemy's sprite stays until the blow has been shown, but it is no longer anybody's foe.
    CampaignEnemyData* record = slot ? slot->getCampaignEnemyData() : nullptr;
    LevelFloorSlotEnemySprite* sprite = record ? board.getSlotEnemySprite(*slot) : nullptr;
    return sprite ? std::optional(Foe{record, slot, sprite}) : std::nullopt;
}

std::vector<Foe> Play::foes() const {
    // The list is a snapshot: an enemy killed while a rule goes through it is still visited.
    std::vector<Foe> revealed;
    for (LevelSlot* slot : floor.getSlotArray())
        if (const auto foe = foeAt(slot)) revealed.push_back(*foe);
    return revealed;
}

std::optional<Foe> Play::randomFoe(const CampaignEnemyData* except) const {
    return foeAt(floor.getRandomRevealedEnemySlot(except));
}

void Play::refuse(const char* reasonKey) {
    Yk::sharedYk()->playSound("tile_block.mp3");
    if (reasonKey) toast(reasonKey);
}
