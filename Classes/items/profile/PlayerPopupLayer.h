#pragma once

#include "shell/ValdrunePopupLayer.h"
#include "shell/widgets/TabGroup.h"

/// The player's profile: one page for the hero, the name and the gear, and one for the skill tree.
class PlayerPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 2500000;

    static PlayerPopupLayer* create() { return makeTemporary<PlayerPopupLayer>(); }
    PlayerPopupLayer();

    void initAsSubLayer() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    std::string getHelpFileName() const override { return "player.hlp"; }

private:
    void basicTouchCallback();
    /// The page opens only with the answer, so that it never shows stale points.
    void skillTouchCallback();
    void showSkillPage(const Object* tabButton);

    TabGroup m_tabs;
    YkRadioGroup m_pages;
    YkNode* m_basicPage = nullptr;
    YkNode* m_skillPage = nullptr;
};
