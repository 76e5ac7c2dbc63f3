#pragma once
/// The definition of one troop or trap, and what it is worth with the signed-in player's bonuses.

#include "data/player/Cost.h"
#include "data/player/Effect.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class TroopType : int { Unknown = -1, Mage = 0, Warrior = 1, Ranged = 2, Siege = 3, Defence = 4 };

class Troop final : public Object {
public:
    static constexpr const char* kLabel = "Troop";

    bool init(const XmlElement& xml);

    int getId() const { return m_id; }
    const std::string& getName() const { return m_name; }
    TroopType getType() const { return m_type; }
    bool isTrap() const { return m_type == TroopType::Defence; }
    /// Whether it marches, eats and carries: any known type but a trap.
    bool isSoldier() const { return m_type != TroopType::Unknown && !isTrap(); }
    const std::vector<TroopType>& getStrongTypeArray() const { return m_strongTypes; }
    const std::vector<TroopType>& getWeakTypeArray() const { return m_weakTypes; }
    const std::string& getImage() const { return m_image; }
    /// A format for the frame names; it comes from a file, so fill it in with `formatText`.
    const std::string& getAnimation() const { return m_animation; }
    int getAnimationCount() const { return m_animationCount; }
    int getAttack() const { return m_attack; }
    int getDefence() const { return m_defence; }
    int getLoad() const { return m_load; }
    int getHealth() const { return m_health; }
    int getSpeed() const { return m_speed; }
    int getUpkeep() const { return m_upkeep; }
    int64_t getDuration() const { return m_duration; }
    int64_t getHealDuration() const { return m_healDuration; }
    int64_t getPower() const;
    int getInitialUnlock() const { return m_initialUnlock; }
    int getTier() const { return m_tier; }
    /// Its weight in the player's power.
    int getScore() const { return m_score; }
    int getStrongholdLevel() const { return m_strongholdLevel; }
    const std::vector<Ref<Cost>>& getCostArray() const { return m_costs; }

    // For the signed-in player; the bonuses are per mille.
    bool isUnlocked() const;
    int getAmount() const;
    int64_t getFinalAttackParam() const;
    int64_t getFinalDefenceParam() const;
    int64_t getFinalHealthParam() const;
    int64_t getFinalSpeedParam() const;
    int64_t getFinalLoadParam() const;

    /// Logs an unknown name and answers `TroopType::Unknown`.
    static TroopType str2Type(std::string_view name);
    static EffectType type2AttackEffectType(TroopType type);
    static EffectType type2DefenceEffectType(TroopType type);
    static std::string type2Text(TroopType type);
    static std::string troopTypeArray2Text(const std::vector<TroopType>& types);

private:
    int m_id = -1;
    std::string m_name;
    TroopType m_type = TroopType::Unknown;
    std::vector<TroopType> m_strongTypes;
    std::vector<TroopType> m_weakTypes;
    std::string m_image;
    std::string m_animation;
    int m_animationCount = 0;
    int m_attack = 0;
    int m_defence = 0;
    int m_load = 0;
    int m_health = 0;
    int m_speed = 0;
    int m_upkeep = 0;
    int64_t m_duration = 0;
    int64_t m_healDuration = 0;
    int m_initialUnlock = 0;
    int m_tier = -1;
    int m_score = 0;
    int m_strongholdLevel = -1;
    std::vector<Ref<Cost>> m_costs;
};
