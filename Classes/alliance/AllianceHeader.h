#pragma once

#include "shell/Ui.h"

class Alliance;
class FramedIcon;
class ProgressBar;

/// The top of the alliance popup: emblem, name, id, level or loyalty, and the description.
class AllianceHeader final : public YkNode {
public:
    /// Added to the popup, over which it opens the settings and the description's editor.
    static AllianceHeader* create(Alliance* alliance, const Rect& bounds, YkPopupLayer* popup);
    AllianceHeader(Alliance* alliance, YkPopupLayer* popup);

    bool init() override;
    void updateByData() override;

    /// Whether the player's loyalty stands in place of the alliance's level, from the next update on.
    void setShowsLoyalty(bool showsLoyalty) { m_showsLoyalty = showsLoyalty; }

private:
    void addLevelLine(const Rect& bounds);
    void addLoyaltyLine(const Rect& bounds);
    void addDescription();
    void changeTouchCallback();

    Ref<Alliance> m_alliance;
    YkPopupLayer* m_popup;
    bool m_showsLoyalty = false;

    FramedIcon* m_emblem = nullptr;
    YkLabelTTF* m_name = nullptr;
    Node* m_levelLine = nullptr;
    ProgressBar* m_expBar = nullptr;
    Node* m_loyaltyLine = nullptr;
    YkLabelTTF* m_loyalty = nullptr;
    YkLabelTTF* m_description = nullptr;
    ButtonLabelTTF* m_settingsButton = nullptr;
    ButtonLabelTTF* m_changeButton = nullptr;
};

/// The blue bar of an alliance's or its gifts' experience. The popup declares its track.
ProgressBar* addExpBar(const Rect& bounds, Node* parent);
/// A maximum of -1 is the highest level, at which the bar is full.
void showExp(ProgressBar* bar, int64_t exp, int64_t maximum);
