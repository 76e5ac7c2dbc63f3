#pragma once

#include "data/campaign/LevelCombatData.h"
#include "engine/core/Text.h"

/// The files that give a campaign's floors their look and sound.
class TileSet {
public:
    static constexpr int kVariants = 3;
    static constexpr int kShards = 4;

    /// A lair is fought on a campaign's level too, so it is the level that tells.
    explicit TileSet(const LevelCombatData& run) {
        if (const Level* level = run.getLevel(); level && level->getCampaign())
            m_index = level->getCampaign()->getLevelImageIndex();
    }

    std::string ground(int variant) const { return strFormat("tile_%d_lower_%d.png", m_index, variant); }
    std::string cover(int variant) const { return strFormat("tile_%d_upper_%d.png", m_index, variant); }
    std::string shard(int piece) const { return strFormat("tile_break_%d_%d.png", m_index, piece); }
    std::string breakSound() const { return strFormat("tile_break_%d.mp3", m_index); }
    std::string music() const { return strFormat("campaign_%d.mp3", m_index); }
    /// What shows between the tiles.
    Color backdrop() const { return m_index == kSnow ? colors::kWhite : colors::kBlack; }

private:
    static constexpr int kSnow = 3;

    int m_index = 0;
};
