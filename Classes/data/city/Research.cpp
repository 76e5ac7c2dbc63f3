/*
 * Reads research definitions from XML and a player's progress from the network, and answers what
 * the next level asks. ResearchData finds its shared Research by id in ResearchCache; unlock
 * checks run through the prerequisites of UpgradeLevel, which call back into ownResearchLevel.
 */
#include "data/city/Research.h"

#include "data/player/Player.h"
#include "data/text/StringResCache.h"
#include "yk/network/YkSocketBuffer.h"
#include "yk/util/Utils.h"

#include <algorithm>

bool Research::init(const XmlElement& xml) {
    return xml.require("id", m_id) && xml.require("name_res_id", m_name, StringResCache::getTextByResName)
           && xml.require("image", m_imageName) && xml.children("research_level", m_levels);
}

bool Research::isUnlocked() const {
    // The level reached doubles as a zero-based index to the next one: at level 2, index 2 holds
    // level 3. Past the last level this is null, and a negative level counts as 0.
    const ResearchLevel* next = Utils::elementOrZero(m_levels, std::max(ownResearchLevel(m_id), 0));
    return !next || std::ranges::all_of(next->getPrerequisiteGroupArray(), &BuildingPrerequisiteGroup::isQualified);
}

Effect* Research::getPrevEffect(int index, const Effect* effect) const {
    const ResearchLevel* level = Utils::elementOrZero(m_levels, index);
    return level ? level->getEffectLike(effect) : nullptr;
}

void ResearchData::decode(YkSocketBuffer* buffer) {
    const int id = buffer->readInt();
    buffer->readInto(m_level);
    // An unknown id leaves null here, which the level getters check for.
    if (!buffer->isBad()) m_research = ResearchCache::getInstance()->getResearch(id);
}

ResearchLevel* ResearchData::getCurrentResearchLevel() const {
    return m_research ? Utils::entryNumbered(m_research->getLevelArray(), m_level).get() : nullptr;
}

int ResearchData::getLevelMax() const {
    return m_research ? static_cast<int>(m_research->getLevelArray().size()) : 0;
}

int ownResearchLevel(int researchId) {
    const Player* player = Player::getInstance();
    const ResearchData* research = player ? player->getResearchData(researchId) : nullptr;
    return research ? research->getLevel() : 0;
}
