/*
 * Decodes an army and derives its name, picture, position and leader for display. The status
 * decides what the attachment is: a march order, or the map cell the army stands on. The display
 * methods reach the attachment through getTroopMarch and getWorldMapItem, which check status and
 * type, and fall back to an empty answer when both are null. The status must therefore agree with
 * the attachment whenever either is set.
 */
#include "data/worldmap/TroopArmy.h"

#include "data/Decoding.h"
#include "data/orders/PendingOrderTroopMarch.h"
#include "data/text/StringResCache.h"
#include "data/worldmap/WorldMapItem.h"
#include "engine/core/Text.h"

namespace {

// Both scouting purposes share one picture, and joining a rally uses the garrison picture. A
// purpose that is not listed gives an empty name.
const char* getMarchImageName(MarchPurpose purpose) {
    switch (purpose) {
    case MarchPurpose::Harvest: return "bg_army_status_harvest.png";
    case MarchPurpose::AttackLair: return "bg_army_status_attack_lair.png";
    case MarchPurpose::AttackCity: return "bg_army_status_attack_city.png";
    case MarchPurpose::Scout:
    case MarchPurpose::ScoutOther: return "bg_army_status_scout.png";
    case MarchPurpose::Camp: return "bg_army_status_go_camp.png";
    case MarchPurpose::Return: return "bg_army_status_return.png";
    case MarchPurpose::JoinArmy: return "bg_army_status_go_join_army.png";
    case MarchPurpose::JoinRally: return "bg_army_status_garrison.png";
    case MarchPurpose::ConquerWonder: return "bg_army_status_attack_wonder.png";
    case MarchPurpose::GarrisonWonder: return "bg_army_status_garrison_wonder.png";
    case MarchPurpose::AttackCamp: return "bg_army_status_attack_camp.png";
    default: return "";
    }
}

} // namespace

void TroopArmy::decode(YkSocketBuffer* buffer) {
    buffer->readInto(m_selfTotalAmount);
    buffer->readInto(m_totalAmount);
    buffer->readInto(m_strongholdLevel);
    buffer->readInto(m_status);
    // What follows in the buffer depends on the status just read: an order for a marching army, a
    // cell for a camped or garrisoned one, and nothing for the others.
    if (m_status == ArmyStatus::Marching)
        m_attachment = PendingOrder::createFromBuffer(buffer);
    else if (standsOnCell())
        m_attachment = WorldMapItem::createFromBuffer(buffer);
}

void TroopArmy::decodeAllianceDefensive(YkSocketBuffer* buffer) {
    decode(buffer);
    // The target follows the complete army record, so it can be read only after decode.
    m_targetPlayer = readOptionalRecord(buffer, &Player::decodeBasic);
}

// The status comes first because it tells the reader which fields follow. A missing leader, march
// or cell is written as -1, so the message keeps its layout. An army garrisoned at row 12, column
// 7 writes 2, 12, 7.
void TroopArmy::encode(YkSocketBuffer* buffer) const {
    buffer->writeInt(static_cast<int>(m_status));
    if (m_status == ArmyStatus::Marching) {
        const PendingOrderTroopMarch* march = getTroopMarch();
        const Player* leader = getLeader();
        buffer->writeLongLong(leader ? leader->getID() : -1);
        buffer->writeInt(march ? march->getId() : -1);
    } else if (standsOnCell()) {
        const WorldMapItem* cell = getWorldMapItem();
        buffer->writeInt(cell ? cell->getRow() : -1);
        buffer->writeInt(cell ? cell->getColumn() : -1);
    }
}

PendingOrderTroopMarch* TroopArmy::getTroopMarch() const {
    // Status and attachment have separate setters, so both are checked. An order that is not a
    // troop march also gives null.
    return m_status == ArmyStatus::Marching ? dynamic_cast<PendingOrderTroopMarch*>(m_attachment.get()) : nullptr;
}

WorldMapItem* TroopArmy::getWorldMapItem() const {
    return standsOnCell() ? dynamic_cast<WorldMapItem*>(m_attachment.get()) : nullptr;
}

// At most one of the two getters answers, as they need different statuses. The wonder statuses
// have neither march nor cell, so their leader is null.
Player* TroopArmy::getLeader() const {
    if (const PendingOrderTroopMarch* march = getTroopMarch()) return march->getPlayer();
    if (const WorldMapItem* cell = getWorldMapItem()) return cell->getPlayer();
    return nullptr;
}

Point TroopArmy::getCurrentCoord() const {
    if (const PendingOrderTroopMarch* march = getTroopMarch()) return march->getCurrentCoord();
    if (const WorldMapItem* cell = getWorldMapItem())
        return {static_cast<float>(cell->getColumn()), static_cast<float>(cell->getRow())};
    // Without a march or cell the answer is a default Point, which callers cannot tell from a real
    // position by its value.
    return {};
}

bool TroopArmy::canSpeedUp() const {
    const PendingOrderTroopMarch* march = getTroopMarch();
    return march && march->canSpeedUp();
}

std::string TroopArmy::getName() const {
    const PendingOrderTroopMarch* march = getTroopMarch();
    const WorldMapItem* cell = getWorldMapItem();
    switch (m_status) {
    case ArmyStatus::Marching: return march ? march->getFullText() : "";
    case ArmyStatus::Camped:
        // A camp at row 12, column 7 ends in (X:7,Y:12).
        return cell ? formatText("%s(X:%d,Y:%d)", tr("occupy_coord"), cell->getColumn(), cell->getRow()) : "";
    // The leader of a garrisoned army is the player of its cell, and is null when the cell has
    // none.
    case ArmyStatus::Garrisoned: return tr("occupy_coord") + Player::nicknameOf(getLeader());
    case ArmyStatus::ConqueringWonder: return tr("conquest_wonder");
    case ArmyStatus::DefendingWonder: return tr("defender_wonder");
    default: return {};
    }
}

std::string TroopArmy::getImageName() const {
    // The march goes first because its purpose, not the status, picks the picture. A marching army
    // without a march reaches the default below and has none.
    if (const PendingOrderTroopMarch* march = getTroopMarch()) return getMarchImageName(march->getPurpose());
    switch (m_status) {
    case ArmyStatus::Camped: return "bg_army_status_camp.png";
    case ArmyStatus::Garrisoned: return "bg_army_status_garrison.png";
    case ArmyStatus::ConqueringWonder: return "bg_army_status_garrison_wonder.png";
    case ArmyStatus::DefendingWonder: return "bg_army_status_defend_wonder.png";
    default: return {};
    }
}

std::string TroopArmy::getDescription() const {
    if (m_status == ArmyStatus::DefendingWonder) return {};
    const PendingOrderTroopMarch* march = getTroopMarch();
    // The own share is left out when it is 0 and for attacks on lairs. Otherwise both numbers
    // appear, such as 200 for self and 1500 in total.
    if (m_selfTotalAmount == 0 || (march && march->getPurpose() == MarchPurpose::AttackLair))
        return formatText("%s:%d", tr("total_amount"), m_totalAmount);
    return formatText("%s:%d %s:%d", tr("self"), m_selfTotalAmount, tr("total_amount"), m_totalAmount);
}

void TroopArmySlot::decode(YkSocketBuffer* buffer) {
    // The reads follow the order of the fields in the message and must keep it.
    buffer->readInto(m_isUnlocked);
    buffer->readInto(m_playerNickname);
    buffer->readInto(m_playerId);
    buffer->readInto(m_armyAmount);
}

std::string TroopArmySlot::getName() const {
    // The nickname alone decides whether the slot counts as occupied; neither the player id nor
    // the lock is consulted first.
    if (!m_playerNickname.empty()) return m_playerNickname;
    return tr(m_isUnlocked ? "unlocked" : "locked");
}
