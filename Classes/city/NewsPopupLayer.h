#pragma once

#include "shell/ValdrunePopupLayer.h"

class KpWebView;

/// The operator's news page in a web view, and the rule for when it opens by itself.
class NewsPopupLayer final : public ValdrunePopupLayer {
public:
    static NewsPopupLayer* create() { return makeTemporary<NewsPopupLayer>(); }

    /// Whether this platform has a news page.
    static bool hasNews();
    /// After every login and once a day besides, unless the player has put it off until tomorrow.
    static bool isDue(bool isAfterLogin);
    /// Saved at once. A day ends at midnight in UTC.
    static void setHiddenToday(bool isHidden);

    NewsPopupLayer();

    void initAsSubLayer() override;

private:
    void showPage(float width);
    void addHideToggle(float left, float panelWidth);

    Ref<KpWebView> m_webView;
};
