#pragma once

#include "engine/render/TextLayout.h"
#include "yk/ui/YkNode.h"

/// A row of stars, the first few of them lit.
class StarSprite final : public YkNode {
public:
    /// The unlit stars are grey or else dark.
    static StarSprite* create(int litCount, int totalCount, bool isUnlitGrey, const Rect& bounds, Node* parent,
                              HAlign alignment);
    StarSprite(int totalCount, bool isUnlitGrey, HAlign alignment)
        : m_totalCount(totalCount), m_isUnlitGrey(isUnlitGrey), m_alignment(alignment) {}

    void updateByData() override;

    void setStarCount(int litCount);

private:
    int m_litCount = 0;
    int m_totalCount;
    bool m_isUnlitGrey;
    HAlign m_alignment;
};
