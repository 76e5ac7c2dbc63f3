/*
 * Draws its row of stars afresh, dropping the old images, whenever the lit count is set or the
 * data is refreshed.
 */
#include "shell/widgets/StarSprite.h"

#include "shell/Panels.h"

StarSprite* StarSprite::create(int litCount, int totalCount, bool isUnlitGrey, const Rect& bounds, Node* parent,
                               HAlign alignment) {
    auto* stars = ui::addPassive<StarSprite>(parent, bounds, totalCount, isUnlitGrey, alignment);
    stars->setStarCount(litCount);
    return stars;
}

void StarSprite::setStarCount(int litCount) {
    m_litCount = litCount;
    updateByData();
}

void StarSprite::updateByData() {
    removeAllChildren();
    // With no stars the row stays empty, and the division below is never by zero.
    if (m_totalCount <= 0) return;

    constexpr char kLit[] = "tag_star_light.png";
    const char* unlit = m_isUnlitGrey ? "tag_star_gray.png" : "tag_star_dark.png";
    // Each star gets at most its equal share of the width, a fifth for five stars, and never more
    // than the full height.
    const float height = std::min(1.0f, Utils::getRatioHeight(kLit, 1.0f / m_totalCount, this));
    const float width = ui::widthOf(this, kLit, height);
    float left = ui::leftMargin(1 - m_totalCount * width, m_alignment);
    // On the right, the row ends half a star short of the edge.
    if (m_alignment == HAlign::Right) left -= width / 2;
    for (int star = 0; star < m_totalCount; ++star) {
        ui::image(this, star < m_litCount ? kLit : unlit, ui::fromLeft(left + star * width, 0.5f, width, height));
    }
}
