#pragma once

#include "data/campaign/CampaignIds.h"
#include "yk/ui/YkNode.h"

#include <map>
#include <string_view>
#include <vector>

class LevelCombatHud;
class LevelSlot;
class Reward;
class SpriteFrame;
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

    /// Plays on any node of the board, at a place and height in fractions of it.
    float playClip(Node* parent, const Clip& clip, Point centre, float height, float delay);
    /// The clip's frames in a row, without its sound.
    Action* animate(const Clip& clip);

private:
    float play(const Clip& clip, const LevelSlot& slot, float delay, float heightInCells = 1);

    LevelCombatHud& m_hud;
    /// Looked up once, since a whole floor may start the same clip in one frame. The scene holds their sheets.
    std::map<std::string_view, std::vector<SpriteFrame*>> m_frames;
};
