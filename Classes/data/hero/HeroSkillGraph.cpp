/*
 * Loads the skill tree's layout and resolves each box's content id to its definition in
 * HeroSkillCache.
 */
#include "data/hero/HeroSkillGraph.h"

#include "data/hero/HeroSkill.h"

HeroSkill* HeroSkillGraphSkill::getHeroSkill() const {
    return HeroSkillCache::getInstance()->getSkill(getContentId());
}

bool HeroSkillGraphCache::read(const XmlElement& root) {
    return root.children("hero_skill_graph", m_elements, HeroSkillGraph::createFromXML<HeroSkillGraphSkill>);
}
