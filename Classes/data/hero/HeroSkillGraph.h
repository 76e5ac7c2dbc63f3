/*
 * Declares the skill tree's boxes and the cache that owns the tree. The cache fills its elements
 * in read and drops them in unload, while a box finds its skill by id.
 */
#pragma once
/// The layout of the hero's skill tree.

#include "data/DefinitionTable.h"
#include "data/TreeElement.h"

class HeroSkill;

using HeroSkillGraph = TreeElement;
using HeroSkillGraphLine = TreeLine;

class HeroSkillGraphSkill final : public TreeBox {
public:
    static constexpr const char* kLabel = "HeroSkillGrap";
    // Boxes are marked by the type skill and carry the skill's id in skill_id.
    static constexpr TreeSchema kSchema{
        .boxType = "skill", .idAttribute = "skill_id", .nodeLabel = kLabel, .lineLabel = kLabel, .boxLabel = kLabel};

    /// Null for an id that the skill table does not know.
    HeroSkill* getHeroSkill() const;
};

class HeroSkillGraphCache final : public DefinitionTable<HeroSkillGraphCache> {
public:
    HeroSkillGraphCache() : DefinitionTable("hero_skill_graph.xml", HeroSkillGraphSkill::kLabel) {}

    void unload() override { m_elements.clear(); }

    const std::vector<Ref<HeroSkillGraph>>& getGraphArray() const { return m_elements; }

private:
    bool read(const XmlElement& root) override;

    // Holds references, so an element lives on after unload if something else still refers to it.
    std::vector<Ref<HeroSkillGraph>> m_elements;
};
