/*
 * Builds the elements of a tree from XML: the type attribute picks the class, then the virtual
 * init of that class reads its attributes.
 */
#include "data/TreeElement.h"

#include "engine/core/Log.h"

Ref<TreeElement> TreeElement::create(const XmlElement& xml, const TreeSchema& schema, Ref<TreeElement> (*createBox)()) {
    const auto type = xml.attribute("type");
    Ref<TreeElement> element;
    if (!type)
        logLine("no graph type!!");
    else if (type == "node")
        element = makeRef<TreeElement>();
    else if (type == "line")
        element = makeRef<TreeLine>();
    else if (type == schema.boxType)
        element = createBox();
    else
        logLine("wrong graph type!!");
    // Without an element, as after either log line above, init is skipped and the result is null.
    return element && element->init(xml, schema) ? element : nullptr;
}

bool TreeElement::init(const XmlElement& xml, const TreeSchema& schema) {
    // A missing pos_x leaves pos_y unread, so both stay 0.
    return (xml.require("pos_x", m_posX) && xml.require("pos_y", m_posY)) || failedToInit(schema.nodeLabel);
}

// A line or box without a position is logged, but kept.

bool TreeLine::init(const XmlElement& xml, const TreeSchema& schema) {
    // Called for the start position; its result is deliberately dropped.
    TreeElement::init(xml, schema);
    return (xml.require("pos_x_end", m_endX) && xml.require("pos_y_end", m_endY)) || failedToInit(schema.lineLabel);
}

bool TreeBox::init(const XmlElement& xml, const TreeSchema& schema) {
    TreeElement::init(xml, schema);
    return xml.require(schema.idAttribute, m_contentId) || failedToInit(schema.boxLabel);
}
