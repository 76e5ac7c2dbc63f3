/*
 * Defines the rows of the boost screen and the cache that loads them from boosts.xml. A row links
 * an effect type to a shop group type and holds no price or duration of its own.
 */
#pragma once

#include "data/DefinitionTable.h"
#include "data/items/ShopGroupType.h"
#include "data/player/Effect.h"

/// One row of the boost screen: a timed effect, and the shop group that sells it.
class Boost final : public Object {
public:
    static constexpr const char* kLabel = "Boost";

    bool init(const XmlElement& xml);

    const std::string& getImageName() const { return m_imageName; }
    EffectType getEffectType() const { return m_effectType; }
    ShopGroupType getShopGroupType() const { return m_shopGroupType; }
    const std::string& getDescription() const { return m_description; }

private:
    std::string m_imageName;
    // This and the None below stand until init has read the row.
    EffectType m_effectType = EffectType::Unknown;
    ShopGroupType m_shopGroupType = ShopGroupType::None;
    std::string m_description;
};

class BoostCache final : public DefinitionTable<BoostCache> {
public:
    BoostCache() : DefinitionTable("boosts.xml", Boost::kLabel) {}

    void unload() override { m_boosts.clear(); }

    // The reference is to the cache's own list, which unload empties, so it should not be kept
    // across one.
    const std::vector<Ref<Boost>>& getBoostArray() const { return m_boosts; }

private:
    bool read(const XmlElement& root) override { return root.children("boost", m_boosts); }

    std::vector<Ref<Boost>> m_boosts;
};
