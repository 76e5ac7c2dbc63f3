/*
 * Helpers shared by the screens that deal with armies: where an army is, whether it marches on a
 * lair, and the scouting question with its failure texts. challengeLair sends a request and leaves
 * the reply to the layers that receive it. ArmyTableView fills the picture and texts of a card,
 * and a derived table adds its own buttons.
 */
#include "worldmap/Armies.h"

#include "data/orders/PendingOrderTroopMarch.h"
#include "data/text/StringResCache.h"
#include "data/troops/TroopCache.h"
#include "protocol/map/ProtocolMapAttackLairLevel.h"
#include "shell/Requests.h"
#include "worldmap/MarchRoute.h"
#include "worldmap/WorldMapMainLayer.h"
#include "yk/util/Utils.h"

Ref<WorldMapCoord> positionOf(const TroopArmy* army) {
    return cellAt(army->getCurrentCoord());
}

PendingOrderTroopMarch* lairMarchOf(const TroopArmy* army) {
    PendingOrderTroopMarch* march = army->getTroopMarch();
    return march && march->getPurpose() == MarchPurpose::AttackLair ? march : nullptr;
}

// Without a current world map the view stays null, and the request goes out with that null.
void challengeLair(TroopArmy* army) {
    Ref<WorldMapCoord> view;
    if (const WorldMapMainLayer* map = WorldMapMainLayer::current())
        view = makeRef<WorldMapCoord>(map->getCenterRow(), map->getCenterColumn());
    sendRequest<ProtocolMapAttackLairLevel>(view, army);
}

void askToScout(int strongholdLevel, int tag, const YkUserObject& userObject) {
    const TroopCache* troops = TroopCache::getInstance();
    // The divisor 10.0 keeps one decimal of the chance: a stored 875 is passed on as 87.5.
    askQuestion(tr("city_scout_prompt", Utils::Num2String(troops->getScoutCost(strongholdLevel)),
                   Utils::Num2String(ownPlayer()->getOre()), troops->getScoutChance(strongholdLevel) / 10.0),
                tag, userObject);
}

void reportScoutFailure(const YkProtocol* reply, const char* targetGoneKey) {
    if (reply->failedWith(Reason::NotEnough)) ValdruneMainLayer::showNotEnoughPrompt(Status::Ore);
    toastFailure(reply, {{Reason::NotFound, targetGoneKey}, {Reason::Limit, "troop_march_size_reach_max"}});
}

void ArmyTableView::fillCard(CardRow* card, TroopArmy* army) {
    card->setPicture(army->getImageName());
    card->setName(army->getName());
    card->setDetail(army->getDescription());
}
