/*
 * Declares two list popups, the first of which opens the second for a group that has more than one
 * page.
 */
#pragma once
/// The help browser: the index of groups, and the pages of one group.

#include "shell/ValdrunePopupLayer.h"

class HelpGroup;

class HelpGroupListPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 6500000;

    static HelpGroupListPopupLayer* create() { return makeTemporary<HelpGroupListPopupLayer>(); }
    HelpGroupListPopupLayer();

    void initAsSubLayer() override;

private:
    void openGroup(HelpGroup* group);
};

class HelpGroupItemListPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 6600000;

    static HelpGroupItemListPopupLayer* create(HelpGroup* group);
    explicit HelpGroupItemListPopupLayer(HelpGroup* group);

    void initAsSubLayer() override;

private:
    // Kept from the constructor until initAsSubLayer, which takes both the title and the rows from
    // it.
    Ref<HelpGroup> m_group;
};
