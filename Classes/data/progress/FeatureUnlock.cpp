/*
 * Loads the table of building levels that open features, together with the tip groups, and answers
 * what is open and what is due to be shown. A feature is looked up by finding its gate, the first
 * level in file order that lists it, and comparing the player's own building with that level. Tip
 * groups judge themselves through shouldShow, while the rating and account binding prompts are
 * judged here from the stronghold level, the player and the account.
 */
#include "data/progress/FeatureUnlock.h"

#include "data/Vocabulary.h"
#include "data/city/Building.h"
#include "data/player/Player.h"
#include "data/settings/AccountCache.h"
#include "data/settings/PlatformParam.h"
#include "data/text/StringResCache.h"
#include "yk/util/Utils.h"

#include <algorithm>

namespace {

constexpr Named<Feature> kFeatures[] = {
    {"campaign", Feature::Campaign},
    {"casino", Feature::Casino},
    {"harvest", Feature::Harvest},
    {"lair", Feature::Lair},
    {"hostile_player", Feature::HostilePlayer},
    {"alliance", Feature::Alliance},
    {"wonder", Feature::Wonder},
    {"gem_shop", Feature::GemShop},
    {"gear", Feature::Gear},
    {"forge", Feature::Forge},
    {"prestige_title", Feature::PrestigeTitle},
    {"hero_skill_point", Feature::HeroSkillPoint},
    {"book_of_leadership", Feature::BookOfLeadership},
    {"rally", Feature::Rally},
    {"embed_rune", Feature::EmbedRune},
};

// Without a current platform entry, or with an empty rating address, there is nowhere to send the
// player, so the prompt stays away.
bool hasRatingPage() {
    const PlatformParam* platform = PlatformParamCache::getInstance()->getCurrentPlatformParam();
    return platform && !platform->getRateUrl().empty();
}

} // namespace

bool FeatureUnlock::init(const XmlElement& xml) {
    return xml.require("image", m_imageName) && xml.require("name", m_name)
           && xml.require("feature", m_feature, str2Feature);
}

Feature FeatureUnlock::str2Feature(std::string_view name) {
    return kindNamed(kFeatures, name, "wrong feature:%s");
}

bool FeatureUnlockLevel::init(const XmlElement& xml) {
    return xml.require("building_id", m_buildingId) && xml.require("level", m_level)
           && xml.children("feature_unlock", m_features);
}

// The three stronghold levels are not reset, because read requires each of them.
void FeatureUnlockCache::unload() {
    m_levels.clear();
    m_tipGroups.clear();
}

bool FeatureUnlockCache::read(const XmlElement& root) {
    // Both kinds of element may be mixed in the file. Each list keeps file order, which the
    // searches for the first match rely on.
    const auto readChild = [this](const XmlElement& child) {
        if (child.name() == "feature_unlock_level") return child.appendTo(m_levels);
        if (child.name() == "feature_tip_group") return child.appendTo(m_tipGroups);
        // An element with another name is skipped and does not fail the load.
        return true;
    };
    return root.require("share_stronghold_level", m_shareStrongholdLevel)
           && root.require("rate_stronghold_level", m_rateStrongholdLevel)
           && root.require("bind_account_stronghold_level", m_bindAccountStrongholdLevel)
           && root.forEachChild(nullptr, readChild);
}

FeatureUnlockLevel* FeatureUnlockCache::getLevel(BuildingId buildingId, int level) const {
    return Utils::findFirst(m_levels, [&](const FeatureUnlockLevel* entry) {
        return entry->getBuildingId() == buildingId && entry->getLevel() == level;
    });
}

const FeatureUnlockLevel* FeatureUnlockCache::gateOf(Feature feature) const {
    // If a feature is listed first under level 5 and again later under level 3, the gate is level
    // 5.
    for (const FeatureUnlockLevel* entry : m_levels)
        for (const FeatureUnlock* opened : entry->getFeatureUnlockArray())
            if (opened->getFeature() == feature) return entry;
    return nullptr;
}

bool FeatureUnlockCache::isUnlocked(Feature feature) const {
    const FeatureUnlockLevel* gate = gateOf(feature);
    // The gate is a minimum: for level 5, a building at 5 or 6 opens the feature and one at 4 does
    // not.
    return !gate || ownBuildingLevel(gate->getBuildingId()) >= gate->getLevel();
}

std::string FeatureUnlockCache::getLockedText(Feature feature) const {
    const FeatureUnlockLevel* gate = gateOf(feature);
    // Only a feature without a gate gives an empty text. One that is already unlocked still gets
    // the sentence, so ask isUnlocked first.
    if (!gate) return {};
    const std::string building = BuildingCache::getInstance()->getBuildingName(gate->getBuildingId());
    return tr("need_building_level_to_continue", building, gate->getLevel());
}

FeatureTipGroup* FeatureUnlockCache::getFeatureTipGroup(int id) const {
    return Utils::getById(m_tipGroups, id);
}

FeatureTipGroup* FeatureUnlockCache::getFeatureTipGroupByLayerId(int layerId, int param) const {
    // Groups already shown are passed over, so once the account has recorded one, the next call
    // can return a later group for the same screen.
    return Utils::findFirst(m_tipGroups,
                            [&](const FeatureTipGroup* group) { return group->shouldShow(layerId, param, true); });
}

bool FeatureUnlockCache::shouldShowFeatureTipGroup(int layerId, int param, int groupId) const {
    const auto isDue = [&](const FeatureTipGroup* group) {
        return group->getId() == groupId && group->shouldShow(layerId, param, true);
    };
    // The prompts depend on neither the screen nor the param, only on the group id.
    return std::ranges::any_of(m_tipGroups, isDue) || isPromptDue(groupId);
}

bool FeatureUnlockCache::isPromptDue(int groupId) const {
    const Player* player = Player::getInstance();
    const Account* account = AccountCache::getInstance()->getCurrentAccount();
    // A prompt needs a current account, unlike a tip group, which can be due without one.
    if (!player || !account || account->isFeatureTipGroupShown(groupId)) return false;

    const int stronghold = player->getBuildingLevel(BuildingId::Stronghold);
    switch (groupId) {
    case TipGroupId::RateGame:
        return stronghold >= m_rateStrongholdLevel && hasRatingPage() && account->getIsGameRated() == 0;
    case TipGroupId::BindAccount:
        return stronghold >= m_bindAccountStrongholdLevel && Profile::getInstance()->isUseQuorlexAccount()
               && player->getEmailBindTimes() == 0;
    default: return false;
    }
}
