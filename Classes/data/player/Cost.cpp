/*
 * Creates the cost that an XML element describes: its type attribute selects the class, whose init
 * then reads the remaining attributes. A missing or unknown type is logged and yields null.
 */
#include "data/player/Cost.h"

#include "data/items/Item.h"
#include "data/player/Player.h"
#include "engine/core/Log.h"

Ref<Cost> Cost::createFromXml(const XmlElement& xml) {
    const auto typeName = xml.attribute("type");
    if (!typeName) {
        logLine("no cost type!!");
        return nullptr;
    }
    switch (str2Type(*typeName)) {
    case CostType::Resource: return xml.toRecord<CostResource>();
    case CostType::Item: return xml.toRecord<CostItem>();
    // Leaves the switch for the shared error below, as str2Type answers None for every name it
    // does not know.
    case CostType::None: break;
    }
    logLine("wrong cost type!!");
    return nullptr;
}

// Names must match exactly, including case.
CostType Cost::str2Type(std::string_view name) {
    if (name == "resource") return CostType::Resource;
    if (name == "item") return CostType::Item;
    return CostType::None;
}

bool CostResource::init(const XmlElement& xml) {
    return xml.require("status", m_status, Player::str2Status) && xml.require("amount", m_amount);
}

CostItem::CostItem(Item* item, int amount) : Cost(CostType::Item), m_item(item), m_amount(amount) {}

bool CostItem::init(const XmlElement& xml) {
    int itemId = -1;
    if (!xml.require("item_id", itemId)) return false;
    // An item cost keeps the definition instead of the id. getFinalStatus allows for a null one.
    m_item = ItemCache::getInstance()->getItem(itemId);
    return xml.require("amount", m_amount);
}

Item* CostItem::getItem() const {
    return m_item;
}

int CostItem::getFinalStatus() const {
    // An item cost reports its item's id in place of a resource status.
    return m_item ? m_item->getId() : Status::Unknown;
}
