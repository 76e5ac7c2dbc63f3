/*
 * Builds a group with its pages and keeps the link from each page back to its group.
 */
#include "data/text/HelpGroup.h"

bool HelpGroupItem::init(const XmlElement& xml) {
    return xml.require("name", m_name) && xml.require("file", m_fileName);
}

HelpGroup::~HelpGroup() {
    // A page held elsewhere can outlive its group, so its raw pointer is cleared here.
    for (HelpGroupItem* item : m_items) item->setHelpGroup(nullptr);
}

bool HelpGroup::init(const XmlElement& xml) {
    if (!xml.require("name", m_name) || !xml.children("help_item", m_items)) return false;
    for (HelpGroupItem* item : m_items) item->setHelpGroup(this);
    return true;
}
