/// An icon and a digit label in one node.
#pragma once

#include "yk/ui/YkLabelAtlas.h"
#include "yk/ui/YkNode.h"
#include "yk/ui/YkSprite.h"

#include <cstdint>
#include <string>

/// `labelHeight` is a fraction of the parent's height; without it the label is as high as the node.
class YkIconText : public YkNode {
public:
    static YkIconText* create(const std::string& imageFile, const std::string& text, const Rect& rect,
                              float labelHeight, Node* parent, bool add = true);
    static YkIconText* create(const std::string& imageFile, std::int64_t number, const Rect& rect, float labelHeight,
                              Node* parent, YkNumberToStringMode mode, bool add = true);
    static YkIconText* createWithSpriteFrameName(const std::string& frameName, const std::string& text,
                                                 const Rect& rect, float labelHeight, Node* parent, bool add = true);
    static YkIconText* createWithSpriteFrameName(const std::string& frameName, std::int64_t number, const Rect& rect,
                                                 float labelHeight, Node* parent, YkNumberToStringMode mode,
                                                 bool add = true);

    static YkIconText* create(const std::string& imageFile, const std::string& text, const Rect& rect, Node* parent,
                              bool add = true) {
        return create(imageFile, text, rect, rect.height, parent, add);
    }
    static YkIconText* create(const std::string& imageFile, std::int64_t number, const Rect& rect, Node* parent,
                              YkNumberToStringMode mode, bool add = true) {
        return create(imageFile, number, rect, rect.height, parent, mode, add);
    }
    static YkIconText* createWithSpriteFrameName(const std::string& frameName, const std::string& text,
                                                 const Rect& rect, Node* parent, bool add = true) {
        return createWithSpriteFrameName(frameName, text, rect, rect.height, parent, add);
    }
    static YkIconText* createWithSpriteFrameName(const std::string& frameName, std::int64_t number, const Rect& rect,
                                                 Node* parent, YkNumberToStringMode mode, bool add = true) {
        return createWithSpriteFrameName(frameName, number, rect, rect.height, parent, mode, add);
    }

    /// Left: the label follows the icon. Center: the two are centred together. Right, as at first: one at each edge.
    void setAlignment(HAlign alignment);

    void setLabelNumber(std::int64_t value);
    void setLabelText(const std::string& text);
    std::int64_t getLabelNum() const { return m_label->getNum(); }
    YkLabelAtlas* getLabelAtlas() const { return m_label; }

    /// A new icon at the left edge, from a loaded image; the label stays where it is.
    void setImageName(const std::string& imageFile);
    /// The icon shows the frame at its present place and size.
    void setSpriteFrameName(const std::string& frameName);
    YkSprite* getSprite() const { return m_icon; }

private:
    static YkIconText* createEmpty(const Rect& rect, float labelHeight, Node* parent, bool add);
    YkIconText* withImage(const std::string& imageFile);
    YkIconText* withFrame(const std::string& frameName);
    YkIconText* withText(const std::string& text);
    YkIconText* withNumber(std::int64_t number, YkNumberToStringMode mode);
    Rect labelRect() const { return {0.5f, 0.5f, 1, m_labelHeight}; }
    HAlign labelAlignment() const { return m_alignment == HAlign::Right ? HAlign::Right : HAlign::Center; }
    void adjustPositions();

    YkSprite* m_icon = nullptr;
    YkLabelAtlas* m_label = nullptr;
    HAlign m_alignment = HAlign::Right;
    float m_labelHeight = 1; ///< a fraction of the node's height
};
