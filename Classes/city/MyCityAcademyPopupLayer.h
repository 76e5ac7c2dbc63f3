#pragma once

#include "city/MyCityPopupLayer.h"
#include "shell/widgets/TabGroup.h"

class ResearchContainer;

/// The academy: the three research trees, and the research under way.
class MyCityAcademyPopupLayer final : public MyCityPopupLayer {
public:
    static constexpr int kTag = 3700000;
    static constexpr int kTagCancelResearch = 3700100;

    static MyCityAcademyPopupLayer* create() { return makeTemporary<MyCityAcademyPopupLayer>(); }
    /// Leads on from a popup that needs a research. Without an academy, a toast says to build one.
    static void showInPlaceOf(YkPopupLayer* popup);

    MyCityAcademyPopupLayer();

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    std::string getHelpFileName() const override { return "academy.hlp"; }

private:
    void addTabs(float panelWidth);
    void tabTouchCallback(int tab);

    /// On the panel, over the tree: a panel this wide leaves no room beside it for tabs that stick out.
    TabGroup m_tabs{TabGroup::Look{.selected = "bg_button_5.png", .normal = "bg_button_6.png"}};
    ResearchContainer* m_tree = nullptr;
};
