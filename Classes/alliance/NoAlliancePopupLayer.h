#pragma once

#include "shell/ValdrunePopupLayer.h"
#include "shell/widgets/TabGroup.h"

class Alliance;
class YkTableView;

/// For a player without an alliance: join one of those on offer, found one, or look one up.
class NoAlliancePopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 1700000;

    static NoAlliancePopupLayer* create(const std::vector<Ref<Alliance>>& offers);
    explicit NoAlliancePopupLayer(std::vector<Ref<Alliance>> offers);

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    std::string getHelpFileName() const override { return "no_alliance.hlp"; }

private:
    /// In the order of the tabs.
    enum Page { Join, Create, Search };

    void addTabs(float width);
    void showPage(Page page);

    std::vector<Ref<Alliance>> m_firstOffers;
    TabGroup m_tabs{TabGroup::kOnPanel};
    YkTableView* m_offers = nullptr;
    Node* m_createForm = nullptr;
    Node* m_searchForm = nullptr;
};
