#pragma once

#include "city/MyCityPopupLayer.h"
#include "shell/widgets/TabGroup.h"

#include <vector>

/// The popup of a building with several pages, each with its tab and its own panel.
class MyCityPagedPopupLayer : public MyCityPopupLayer {
public:
    /// Builds everything, and starts on the first page.
    void initAsSubLayer() final;

protected:
    struct Page {
        const char* tabKey;
        const char* panel;
    };

    MyCityPagedPopupLayer(BuildingId building, int tag, std::vector<Page> pages);

    /// Adds the content of each page, as large as the popup, and returns them in the order of their tabs.
    virtual std::vector<Node*> addPages(float panelWidth) = 0;
    virtual void tabTouchCallback(int page) = 0;
    void showPage(int page);

private:
    std::vector<Page> m_pages;
    std::vector<Node*> m_panels;
    std::vector<Node*> m_contents;
    TabGroup m_tabs;
};
