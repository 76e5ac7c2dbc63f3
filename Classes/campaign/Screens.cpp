/*
 * Builds the campaign's screens and popups behind plain factory functions, so that callers get
 * base layer pointers and need no header of a concrete layer. Each function forwards its arguments
 * to one create call and keeps no state of its own.
 */
#include "shell/Screens.h"

#include "campaign/combat/LevelCombatMainLayer.h"
#include "campaign/combat/ResultPopups.h"
#include "campaign/map/CampaignDetailPopupLayer.h"
#include "campaign/map/CampaignMainLayer.h"

namespace screens {

ValdruneMainLayer* createCampaignMap(Campaign* campaign) {
    return CampaignMainLayer::create(campaign);
}

ValdrunePopupLayer* createCampaignDetail(CampaignData* campaign) {
    return CampaignDetailPopupLayer::create(campaign);
}

ValdruneMainLayer* createLevelCombat() {
    return LevelCombatMainLayer::create();
}

ValdrunePopupLayer* createLevelWin(RunMode mode, int64_t expGain) {
    return LevelCombatResultWinPopupLayer::create(mode, expGain);
}

ValdrunePopupLayer* createLevelUp(int oldLevel, int newLevel, int oldSkillPoints, int newSkillPoints) {
    // The four numbers are regrouped into old and new pairs, levels first and skill points second,
    // so swapped arguments would still compile.
    return LevelupPopupLayer::create({oldLevel, newLevel}, {oldSkillPoints, newSkillPoints});
}

} // namespace screens
