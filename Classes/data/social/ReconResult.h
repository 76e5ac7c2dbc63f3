#pragma once
/// The report of a scout: the resources and the troops found on a cell.

#include "data/player/Player.h"
#include "data/troops/Troop.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

class Reward;
class YkSocketBuffer;

/// Troops of one kind that one player has sent.
class TroopMarchUnit final : public Object {
public:
    static int64_t getTotalAmount(const std::vector<Ref<TroopMarchUnit>>& units);

    void decode(YkSocketBuffer* buffer);

    int64_t getPlayerId() const { return m_playerId; }
    const std::string& getNickname() const { return m_nickname; }
    /// Null for an id that the troop table does not know.
    Troop* getTroop() const { return m_troop; }
    int getAmount() const { return m_amount; }

private:
    int64_t m_playerId = -1;
    std::string m_nickname;
    Ref<Troop> m_troop;
    int m_amount = 0;
};

class ReconResult final : public Object {
public:
    void decode(YkSocketBuffer* buffer);

    int getRow() const { return m_row; }
    int getColumn() const { return m_column; }
    /// The scouted player.
    Player* getPlayer() const { return m_player; }
    const std::vector<Ref<Reward>>& getRewardArray() const { return m_rewards; }
    const std::vector<Ref<TroopMarchUnit>>& getTroopMarchUnitArray() const { return m_units; }

    /// The three sections of the report. Units of an unknown troop are in none of them.
    std::vector<Ref<TroopMarchUnit>> getSelfTroopArray() const { return getUnits(Section::Troops); }
    std::vector<Ref<TroopMarchUnit>> getSelfTrapArray() const { return getUnits(Section::Traps); }
    std::vector<Ref<TroopMarchUnit>> getReinforcementArray() const { return getUnits(Section::Reinforcements); }

private:
    enum class Section { Troops, Traps, Reinforcements };

    Section getSection(const TroopMarchUnit& unit) const;
    std::vector<Ref<TroopMarchUnit>> getUnits(Section section) const;

    int m_row = -1;
    int m_column = -1;
    Ref<Player> m_player;
    std::vector<Ref<Reward>> m_rewards;
    std::vector<Ref<TroopMarchUnit>> m_units;
};
