/*
 * Reads groups of tutorial tips from XML and decides whether a group is due on a given screen. A
 * group owns its tips and a tip owns its pointers, so reading runs from the group's init down.
 * shouldShow asks the current account first, then compares the screen, and then checks the
 * requirement against the caller's param, the player's buildings or the main quest. These checks
 * change nothing; the account keeps the record of the groups shown.
 */
#include "data/progress/FeatureTip.h"

#include "data/Vocabulary.h"
#include "data/city/Building.h"
#include "data/items/Item.h"
#include "data/player/Player.h"
#include "data/progress/Quest.h"
#include "data/settings/AccountCache.h"

namespace {

constexpr Named<TipRequirement> kRequirements[] = {
    {"building", TipRequirement::Building}, {"quest", TipRequirement::Quest}, {"first_time", TipRequirement::FirstTime},
    {"item", TipRequirement::Item},         {"gem", TipRequirement::Gem},
};

TipRequirement requirementNamed(std::string_view name) {
    return kindNamed(kRequirements, name, "wrong requirement_type:%s");
}

bool isGem(int itemId) {
    const Item* item = ItemCache::getInstance()->getItem(itemId);
    return item && item->getType() == ItemType::Gem;
}

} // namespace

bool FeaturePointer::init(const XmlElement& xml) {
    return xml.require("pos_x", m_posX) && xml.require("pos_y", m_posY);
}

bool FeatureTip::init(const XmlElement& xml) {
    return xml.require("text", m_text) && xml.require("pos_x", m_posX) && xml.require("pos_y", m_posY)
           && xml.children("feature_pointer", m_pointers);
}

bool FeatureTipGroup::init(const XmlElement& xml) {
    return xml.require("id", m_id) && xml.require("layer_id", m_layerId)
           && xml.require("requirement_type", m_requirement, requirementNamed) && xml.require("param", m_param)
           && xml.require("sub_param", m_subParam) && xml.children("feature_tip", m_tips);
}

bool FeatureTipGroup::shouldShow(int layerId, int param, bool onlyIfNotShown) const {
    const Account* account = AccountCache::getInstance()->getCurrentAccount();
    // Without a current account no group counts as shown, so it can still be due.
    if (onlyIfNotShown && account && account->isFeatureTipGroupShown(m_id)) return false;
    return layerId == m_layerId && isRequirementMet(param);
}

bool FeatureTipGroup::isRequirementMet(int param) const {
    switch (m_requirement) {
    case TipRequirement::Building: return param == m_param && isBuildingAtLevel();
    // Here and for FirstTime the caller's param is ignored; the group's own numbers name the
    // quest.
    case TipRequirement::Quest: return isMainQuestOpen();
    case TipRequirement::FirstTime: return true;
    case TipRequirement::Item: return param == m_param;
    case TipRequirement::Gem: return param == m_param && isGem(param);
    default: return false;
    }
}

bool FeatureTipGroup::isBuildingAtLevel() const {
    const Player* player = Player::getInstance();
    const BuildingData* building = player ? player->getBuildingData(BuildingId{m_param}) : nullptr;
    // The level must match exactly: with a sub param of 3 the group is due at level 3 and no
    // longer at level 4.
    return building && building->getLevel() == m_subParam;
}

bool FeatureTipGroup::isMainQuestOpen() const {
    const Player* player = Player::getInstance();
    const QuestData* main = player ? player->getMainQuestData() : nullptr;
    // A completed main quest counts as no open quest.
    const Quest* quest = main && !main->getIsComplete() ? main->getQuest() : nullptr;
    const QuestGroup* group = quest ? quest->getQuestGroup() : nullptr;
    // A quest id is unique only within its group, so the group type must match too.
    return group && group->getType() == QuestGroupType{m_param} && quest->getId() == m_subParam;
}
