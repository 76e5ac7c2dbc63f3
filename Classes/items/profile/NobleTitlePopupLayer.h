#pragma once

#include "shell/ValdrunePopupLayer.h"

class PrisonerPrestigeLevel;

/// The title that the player's prestige has earned, the tally of captures, and the bonuses of this title and the next.
/// It shows the moment at which it opens.
class NobleTitlePopupLayer final : public ValdrunePopupLayer {
public:
    static NobleTitlePopupLayer* create() { return makeTemporary<NobleTitlePopupLayer>(); }
    NobleTitlePopupLayer();

    void initAsSubLayer() override;
    std::string getHelpFileName() const override { return "title.hlp"; }

private:
    /// Each takes the left edge and the width of its part of the panel.
    void addTitle(float left, float width, const PrisonerPrestigeLevel* current, const PrisonerPrestigeLevel* next);
    void addCounters(float left, float width);
    void addBonuses(float left, float width, const char* headingKey, const PrisonerPrestigeLevel* title);
};
