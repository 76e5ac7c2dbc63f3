/// The track and thumb beside a table's rows. It hides itself while everything is in view.
#pragma once

#include "yk/ui/YkNode.h"

#include <string>

class YkScale9Sprite;

class YkScrollBarSprite : public YkNode {
public:
    /// Always added to `parent`.
    static YkScrollBarSprite* create(const std::string& imageName, const Rect& rect, float visibleLength,
                                     float totalLength, Node* parent, bool horizontal);

    using YkNode::init;
    bool init(const std::string& imageName, float visibleLength, float totalLength, bool horizontal);

    /// Rebuilds the thumb for a new share of visible content, at the same distance from the start of the track.
    void refresh(float visibleLength, float totalLength);
    /// The coordinate along the bar is a fraction: 0 is the left end or the bottom, 1 the right end or the top.
    void scroll(const Point& position);

    bool getHorizontal() const { return m_horizontal; }
    /// Takes effect at the next refresh.
    void setHorizontal(bool horizontal) { m_horizontal = horizontal; }
    /// Null until the bar has first been shown.
    YkScale9Sprite* getThumb() const { return m_thumb; }

private:
    float along(float x, float y) const { return m_horizontal ? x : y; }
    float thumbLength() const;

    std::string m_imageName;
    YkScale9Sprite* m_thumb = nullptr;
    float m_travel = 0;
    bool m_horizontal = false;
};
