#pragma once
/// The layout of the academy's three research trees.

#include "data/DefinitionTable.h"
#include "data/TreeElement.h"

class Research;

enum class ResearchGroup : int { Troop = 0, Trap = 1, Resource = 2 };

using ResearchGraph = TreeElement;
using ResearchGraphLine = TreeLine;

class ResearchGraphResearch final : public TreeBox {
public:
    static constexpr TreeSchema kSchema{.boxType = "research",
                                        .idAttribute = "research_id",
                                        .nodeLabel = "ResearchGraph",
                                        .lineLabel = "ResearchGraphLine",
                                        .boxLabel = "ResearchGraphResearch"};

    /// Null for an id that the research table does not know.
    Research* getResearch() const;
};

class ResearchGraphCache final : public DefinitionTable<ResearchGraphCache> {
public:
    using Tree = std::vector<Ref<ResearchGraph>>;

    ResearchGraphCache() : DefinitionTable("research_graph.xml", "ResearchGraph") {}

    void unload() override;

    const Tree& getTroopGraphArray() const { return m_troop; }
    const Tree& getTrapGraphArray() const { return m_trap; }
    const Tree& getResourceGraphArray() const { return m_resource; }
    /// Null for a number that is no group.
    const Tree* getGraphArrayByGroup(ResearchGroup group) const;

private:
    bool read(const XmlElement& root) override;

    Tree m_troop;
    Tree m_trap;
    Tree m_resource;
};
