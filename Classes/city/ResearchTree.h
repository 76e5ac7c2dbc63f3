#pragma once
/// The academy's tree, its boxes, and the popup of a research that is complete.

#include "data/city/ResearchGraph.h"
#include "shell/ValdrunePopupLayer.h"
#include "shell/widgets/TreeView.h"

/// One research with the player's level of it.
class ResearchSprite final : public TreeBoxSprite {
public:
    /// `academy` steps aside for the level-up popup. Without it the sprite takes no taps.
    ResearchSprite(Research* research, YkPopupLayer* academy);

    bool init() override;
    void updateByData() override;

private:
    int getLevelMax() const;
    void touchCallback();

    Ref<Research> m_research;
    YkPopupLayer* m_academy;
};

class ResearchContainer final : public TreeView {
public:
    explicit ResearchContainer(YkPopupLayer* academy) : m_academy(academy) {}

    void setResearchGroup(ResearchGroup group);

private:
    Node* addBox(const TreeBox& box, const Rect& bounds, YkNode* tree) override;

    YkPopupLayer* m_academy;
};

/// What a research grants at its last level.
class ResearchDetailPopupLayer final : public ValdrunePopupLayer {
public:
    static ResearchDetailPopupLayer* create(Research* research) {
        return makeTemporary<ResearchDetailPopupLayer>(research);
    }

    explicit ResearchDetailPopupLayer(Research* research);

    void initAsSubLayer() override;

private:
    Ref<Research> m_research;
};
