/*
 * Loads the three research trees from one XML root and hands them out by group. Each box stores
 * only a content id, which is resolved in ResearchCache on every call.
 */
#include "data/city/ResearchGraph.h"

#include "data/city/Research.h"

Research* ResearchGraphResearch::getResearch() const {
    return ResearchCache::getInstance()->getResearch(getContentId());
}

void ResearchGraphCache::unload() {
    m_troop.clear();
    m_trap.clear();
    m_resource.clear();
}

bool ResearchGraphCache::read(const XmlElement& root) {
    // One factory serves all three trees, so every box in them is a ResearchGraphResearch.
    const auto create = ResearchGraph::createFromXML<ResearchGraphResearch>;
    return root.children("research_graph_troop", m_troop, create)
           && root.children("research_graph_trap", m_trap, create)
           && root.children("research_graph_resource", m_resource, create);
}

const ResearchGraphCache::Tree* ResearchGraphCache::getGraphArrayByGroup(ResearchGroup group) const {
    switch (group) {
    case ResearchGroup::Troop: return &m_troop;
    case ResearchGroup::Trap: return &m_trap;
    case ResearchGroup::Resource: return &m_resource;
    }
    // Reached when a number outside the enum was cast to ResearchGroup.
    return nullptr;
}
