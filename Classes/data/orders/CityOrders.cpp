/*
 * Fills the city orders from the network buffer, copies them and turns them into text. Building
 * and research share one reading path: the base class reads the common fields, then decodeTarget
 * passes the id to the subclass's setTarget and keeps the level. Training reads its own fields,
 * and its completed form also writes the new troop amount into the signed-in player. Every read
 * moves the same buffer on, so the order of the reads is the wire format.
 */
#include "data/orders/CityOrders.h"

#include "data/city/Building.h"
#include "data/city/Research.h"
#include "data/player/Player.h"
#include "data/text/Phrases.h"
#include "data/text/StringResCache.h"
#include "data/troops/TroopCache.h"
#include "data/troops/TroopData.h"
#include "yk/network/YkSocketBuffer.h"
#include "yk/util/Utils.h"

// ---- Building and research ----

void PendingOrderLevelUp::decode(YkSocketBuffer* buffer) {
    PendingOrder::decode(buffer);
    decodeTarget(buffer);
}

void PendingOrderLevelUp::decodeComplete(YkSocketBuffer* buffer) {
    PendingOrder::decodeComplete(buffer);
    decodeTarget(buffer);
}

void PendingOrderLevelUp::decodeAllyHelp(YkSocketBuffer* buffer) {
    PendingOrder::decodeAllyHelp(buffer);
    decodeTarget(buffer);
}

// All three wire forms end with the same two numbers, id and then level, after whatever fields the
// base class reads for that form.
void PendingOrderLevelUp::decodeTarget(YkSocketBuffer* buffer) {
    setTarget(buffer->readInt());
    m_level = buffer->readInt();
}

void PendingOrderLevelUp::copy(const PendingOrder* other) {
    PendingOrder::copy(other);
    // Equal types prove that the other order is a PendingOrderLevelUp too, which makes the
    // static_cast valid. A research order copied into a building order leaves m_level as it was.
    if (other->getType() == getType()) m_level = static_cast<const PendingOrderLevelUp*>(other)->m_level;
}

std::string PendingOrderLevelUp::getContentText() const {
    return nameWithLevel(getTargetName(), m_level);
}

// The limit itself counts: with a free time of 300, an order with 300 left qualifies and one with
// 301 does not.
bool PendingOrderLevelUp::canFreeSpeedUp() const {
    Player* player = Player::getInstance();
    return player && getTimeRemain() <= player->getFreeSpeedUpTime();
}

// Help is no longer offered once the order can be finished for free. The base class's canSpeedUp
// is the opposite of this answer, so a change here also changes when speeding up is offered.
bool PendingOrderLevelUp::canAskForHelp() const {
    const Player* player = Player::getInstance();
    return player && player->hasAlliance() && !getIsAlreadyForHelp() && !canFreeSpeedUp();
}

void PendingOrderBuilding::copy(const PendingOrder* other) {
    PendingOrderLevelUp::copy(other);
    if (const auto* order = dynamic_cast<const PendingOrderBuilding*>(other)) m_building = order->m_building;
}

Building* PendingOrderBuilding::getBuilding() const {
    return m_building;
}

// An order holds the definition and not the id, so the lookup happens once, while decoding.
void PendingOrderBuilding::setTarget(int id) {
    m_building = BuildingCache::getInstance()->getBuilding(static_cast<BuildingId>(id));
}

std::string PendingOrderBuilding::getTargetName() const {
    return m_building ? m_building->getName() : "";
}

std::string PendingOrderBuilding::getCompleteText() const {
    return getTargetName() + tr("build_complete");
}

void PendingOrderResearch::copy(const PendingOrder* other) {
    PendingOrderLevelUp::copy(other);
    if (const auto* order = dynamic_cast<const PendingOrderResearch*>(other)) m_research = order->m_research;
}

Research* PendingOrderResearch::getResearch() const {
    return m_research;
}

void PendingOrderResearch::setTarget(int id) {
    m_research = ResearchCache::getInstance()->getResearch(id);
}

std::string PendingOrderResearch::getTargetName() const {
    return m_research ? m_research->getName() : "";
}

std::string PendingOrderResearch::getCompleteText() const {
    return getTargetName() + tr("research_complete");
}

// ---- Training ----

void PendingOrderTroopTrain::decode(YkSocketBuffer* buffer) {
    PendingOrder::decode(buffer);
    m_troop = TroopCache::getInstance()->getTroop(buffer->readInt());
    m_amount = buffer->readInt();
}

// Two amounts arrive: the one inside the TroopData is what the player holds afterwards, and the
// one after it is kept in m_amount for the completion text.
void PendingOrderTroopTrain::decodeComplete(YkSocketBuffer* buffer) {
    PendingOrder::decodeComplete(buffer);
    const auto received = makeRef<TroopData>();
    received->decode(buffer);
    m_troop = received->getTroop();
    m_amount = buffer->readInt();

    Player* player = Player::getInstance();
    // All reads are done by now, so leaving here changes nothing on the player and still leaves
    // the buffer behind this order's fields.
    if (buffer->isBad() || !player || !m_troop) return;
    player->refreshResources(); // The upkeep is about to change.
    if (TroopData* held = player->getTroopData(m_troop->getId())) {
        // The amount replaces the old one and is not added to it: with 100 held and 150 received,
        // the player has 150.
        held->setAmount(received->getAmount());
    } else {
        player->mergeTroopData(received);
    }
}

void PendingOrderTroopTrain::copy(const PendingOrder* other) {
    PendingOrder::copy(other);
    if (const auto* order = dynamic_cast<const PendingOrderTroopTrain*>(other)) {
        m_troop = order->m_troop;
        m_amount = order->m_amount;
    }
}

std::string PendingOrderTroopTrain::getTroopName() const {
    return m_troop ? m_troop->getName() : "";
}

std::string PendingOrderTroopTrain::getContentText() const {
    return Utils::Num2String(m_amount) + " " + getTroopName();
}

// The help text puts the name before the amount, the reverse of getContentText.
std::string PendingOrderTroopTrain::getHelpText() const {
    return getTroopName() + " " + Utils::Num2String(m_amount);
}

std::string PendingOrderTroopTrain::getCompleteText() const {
    return getContentText() + tr("trap_build_complete");
}
