// Where each kind of quest is advanced.

#include "data/hero/Hero.h"
#include "data/progress/FeatureUnlock.h"
#include "data/progress/Quest.h"
#include "data/text/StringResCache.h"
#include "items/progress/QuestListPopupLayer.h"
#include "protocol/account/ProtocolQueryInventory.h"
#include "protocol/alliance/ProtocolAllianceQueryMember.h"
#include "protocol/campaign/ProtocolQueryCampaignData.h"
#include "protocol/gems/ProtocolGemShopQuery.h"
#include "protocol/prisoners/ProtocolPrisonerSelfQuery.h"
#include "shell/Requests.h"
#include "shell/Screens.h"

namespace {

// Names the feature that must be open before showQuestGotoLayer goes anywhere for this type.
std::optional<Feature> gateOf(QuestType type) {
    using enum QuestType;
    switch (type) {
    case AttackCampaignLevel: return Feature::Campaign;
    case AttackLairLevel:
    case Harvest:
    case AttackPlayer: return Feature::Harvest;
    case ForgeGear: return Feature::Forge;
    case Alliance: return Feature::Alliance;
    case UseGear:
    case UseHeroSkillPoint:
    case ChangeNickname: return Feature::HeroSkillPoint;
    case BreakGear:
    case EmbedGem:
    case EmbedRune: return Feature::Gear;
    case BuyGem: return Feature::GemShop;
    // Types without a case, such as BuildingLevelUp or UseItem, are not checked at all.
    default: return std::nullopt;
    }
}

/// For the screens that the HUD opens when it sees their query answered.
template <class Query, class... Arguments>
void queryInPlaceOf(ValdrunePopupLayer* popup, Arguments... arguments) {
    // The popup is left at once, without waiting for the reply, so it cannot be the one to handle
    // it.
    sendRequest<Query>(arguments...);
    if (popup) popup->backCallback();
}

void goToWorldMap(ValdrunePopupLayer* popup) {
    const YkMainLayer* scene = YkMainLayer::requireCurrent();
    // On the world map already, there is nothing to request and only the popup is left. From
    // another scene the map is requested at the player's own position.
    if (scene && scene->getTag() != ScreenTag::WorldMap)
        requestWorldMap(ownPlayer()->getPositionRow(), ownPlayer()->getPositionColumn());
    if (popup) popup->backCallback();
}

void goToHero(ValdrunePopupLayer* popup) {
    const Hero* hero = ownPlayer()->getCurrentHero();
    // A captured hero leads to the prisoner query instead of the profile. Without a current hero
    // the profile is shown as usual.
    if (hero && hero->getIsCaptured()) return queryInPlaceOf<ProtocolPrisonerSelfQuery>(popup);
    showInPlaceOf(popup, screens::createProfile());
}

void askToInvite() {
    // The answer returns to QuestListPopupLayer::onMessageLayerResult, which recognises it by this
    // tag.
    askQuestion(tr("friend_invite_prompt", QuestGroupCache::getInstance()->getInviteValidStrongholdLevel()),
                QuestListPopupLayer::kTagInviteQuestion);
}

} // namespace

void QuestListPopupLayer::showQuestGotoLayer(QuestData* data, ValdrunePopupLayer* popup) {
    const Quest* quest = data ? data->getQuest() : nullptr;
    if (!quest) return;
    // Checked before any request or screen. For BuyGem the gate is Feature::GemShop: if
    // requireFeature turns it down, no gem shop query is sent.
    if (const auto gate = gateOf(quest->getType()); gate && !requireFeature(*gate)) return;

    using enum QuestType;
    // There is no default label, so a compiler that checks switches over enums can point out a new
    // type that has no destination yet.
    switch (quest->getType()) {
    case BuildingLevelUp:
    // These two types carry the building's id in the quest's parameter. The types after them each
    // have a fixed building.
    case AssignWorker: return screens::showBuildingLayer(static_cast<BuildingId>(quest->getParam()), popup);
    case ResearchLevelUp: return screens::showBuildingLayer(BuildingId::Academy, popup);
    case PlayBlackjack: return screens::showBuildingLayer(BuildingId::Casino, popup);
    case TrainTroop: return screens::showBuildingLayer(BuildingId::Barrack, popup);
    case BuildTrap: return screens::showBuildingLayer(BuildingId::DefenceCenter, popup);

    case AttackCampaignLevel: return queryInPlaceOf<ProtocolQueryCampaignData>(popup);
    case UseBookOfLeadership:
    case UseItem:
    case MergeItem: return queryInPlaceOf<ProtocolQueryInventory>(popup);
    case Alliance: return queryInPlaceOf<ProtocolAllianceQueryMember>(popup, nullptr, false);
    case BuyGem: return queryInPlaceOf<ProtocolGemShopQuery>(popup);
    case AttackLairLevel:
    case Harvest:
    case AttackPlayer: return goToWorldMap(popup);

    case ForgeGear: return showInPlaceOf(popup, screens::createForge());
    case BreakGear:
    case EmbedGem:
    case EmbedRune: return showInPlaceOf(popup, screens::createGearList());
    case UseGear:
    case UseHeroSkillPoint: return goToHero(popup);
    // Goes straight to the profile, without the check for a captured hero that goToHero makes.
    case ChangeNickname: return showInPlaceOf(popup, screens::createProfile());

    case Invite: return askToInvite();
    case Unknown: return;
    }
}
