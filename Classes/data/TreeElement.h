#pragma once
/// What the research trees and the hero's skill tree are drawn from. Positions are fractions of the tree's area.

#include "data/XmlElement.h"

/// Tells the class of an element: `TreeElement`, `TreeLine`, or the tree's own kind of `TreeBox`.
enum class TreeElementType : int { Node = 0, Line = 1, Box = 2 };

/// The words in which the files of the two trees differ.
struct TreeSchema {
    const char* boxType;
    const char* idAttribute;
    const char* nodeLabel;
    const char* lineLabel;
    const char* boxLabel;
};

/// A junction of lines, and the base of the other elements.
class TreeElement : public Object {
public:
    explicit TreeElement(TreeElementType type = TreeElementType::Node) : m_type(type) {}

    /// Null, after a log line, for a missing or unknown type or an incomplete element.
    template <class Box>
    static Ref<TreeElement> createFromXML(const XmlElement& xml) {
        return create(xml, Box::kSchema, [] { return Ref<TreeElement>(makeRef<Box>()); });
    }

    TreeElementType getType() const { return m_type; }
    float getPosX() const { return m_posX; }
    float getPosY() const { return m_posY; }

protected:
    virtual bool init(const XmlElement& xml, const TreeSchema& schema);

private:
    static Ref<TreeElement> create(const XmlElement& xml, const TreeSchema& schema, Ref<TreeElement> (*createBox)());

    TreeElementType m_type;
    float m_posX = 0;
    float m_posY = 0;
};

/// A horizontal or vertical line from the element's position to its end.
class TreeLine final : public TreeElement {
public:
    TreeLine() : TreeElement(TreeElementType::Line) {}

    float getPosEndX() const { return m_endX; }
    float getPosEndY() const { return m_endY; }
    bool isHorizontal() const { return getPosY() == m_endY; }
    /// Negative for a line that runs left or down.
    float getLength() const { return isHorizontal() ? m_endX - getPosX() : m_endY - getPosY(); }
    float getCenterPosX() const { return (getPosX() + m_endX) * 0.5f; }
    float getCenterPosY() const { return (getPosY() + m_endY) * 0.5f; }

private:
    bool init(const XmlElement& xml, const TreeSchema& schema) override;

    float m_endX = 0;
    float m_endY = 0;
};

/// The place of one research or skill, which is looked up by its id when asked for.
class TreeBox : public TreeElement {
protected:
    TreeBox() : TreeElement(TreeElementType::Box) {}

    int getContentId() const { return m_contentId; }

private:
    bool init(const XmlElement& xml, const TreeSchema& schema) override;

    int m_contentId = -1;
};
