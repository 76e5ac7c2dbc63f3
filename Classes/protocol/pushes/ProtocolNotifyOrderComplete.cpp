/*
 * Ends an order on the client: settles the player's resources, decodes the finished order, drops
 * the held order that it matches, and raises the level of the building or research concerned. The
 * finished order stays in m_order for the code that announces it.
 */
#include "protocol/pushes/ProtocolNotifyOrderComplete.h"

#include "data/city/Building.h"
#include "data/city/Research.h"
#include "data/orders/CityOrders.h"

namespace {

/// The ids of different players' orders may coincide, so another player's march ends only a march of theirs.
bool ends(const PendingOrder& completed, const PendingOrder& held) {
    // Example: another player's march with id 7 ends while the player holds a building order 7.
    // The types differ, so the held order stays.
    if (completed.getType() != OrderType::TroopMarch || Player::isSignedIn(completed.getPlayer())) return true;
    return held.getType() == OrderType::TroopMarch && held.getPlayer()
           && held.getPlayer()->getID() == completed.getPlayer()->getID();
}

void raiseLevel(Player& player, const PendingOrderBuilding& order) {
    Building* building = order.getBuilding();
    if (!building) return;
    // A first level has no record yet, so one is added before the level is set.
    if (!player.getBuildingData(building->getId())) player.addBuildingData(makeRef<BuildingData>(building));
    player.getBuildingData(building->getId())->setLevel(order.getLevel());
}

void raiseLevel(Player& player, const PendingOrderResearch& order) {
    Research* research = order.getResearch();
    if (!research) return;
    if (!player.getResearchData(research->getId())) player.addResearchData(makeRef<ResearchData>(research));
    player.getResearchData(research->getId())->setLevel(order.getLevel());
}

} // namespace

void ProtocolNotifyOrderComplete::onDecodeSuccess() {
    Player& player = *ownPlayer();
    player.refreshResources(); // What was produced until now counts at the old rates.
    m_order = PendingOrder::createCompleteFromBuffer(getResponseBuffer());
    if (!m_order) return;

    const PendingOrder* held = player.getPendingOrderById(m_order->getId());
    if (held && ends(*m_order, *held)) player.removePendingOrder(m_order->getId());
    // The level is raised even if no order with this id was held.
    if (const auto* order = dynamic_cast<const PendingOrderBuilding*>(m_order.get())) raiseLevel(player, *order);
    if (const auto* order = dynamic_cast<const PendingOrderResearch*>(m_order.get())) raiseLevel(player, *order);
}
