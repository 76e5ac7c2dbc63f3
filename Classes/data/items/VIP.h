#pragma once

#include "data/DefinitionTable.h"

class Effect;

/// One VIP level: the gold a player must have bought to reach it, and what it grants.
class VIP final : public Object {
public:
    static constexpr const char* kLabel = "VIP";

    bool init(const XmlElement& xml);

    int getLevel() const { return m_level; }
    int getGoldCharged() const { return m_goldCharged; }
    const std::vector<Ref<Effect>>& getEffectArray() const { return m_effects; }

private:
    int m_level = 0;
    int m_goldCharged = 0;
    std::vector<Ref<Effect>> m_effects;
};

/// The VIP levels, numbered from 1 in file order.
class VIPCache final : public DefinitionTable<VIPCache> {
public:
    VIPCache() : DefinitionTable("vips.xml", VIP::kLabel) {}

    void unload() override { m_levels.clear(); }

    const std::vector<Ref<VIP>>& getVIPArray() const { return m_levels; }
    /// Null below the first level.
    VIP* getCurrentVIP(int64_t goldCharged) const;
    /// The signed-in player's level.
    VIP* getCurrentVIP() const;
    /// The total that the signed-in player's next level needs; -1 at the top.
    int getNextLevelGoldCharged() const;

private:
    bool read(const XmlElement& root) override { return root.children("vip", m_levels); }

    std::vector<Ref<VIP>> m_levels;
};
