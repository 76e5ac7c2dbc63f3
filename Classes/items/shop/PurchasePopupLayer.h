#pragma once

#include "shell/ValdrunePopupLayer.h"
#include "shell/widgets/TabGroup.h"

class ProtocolQueryPurchase;
class PurchaseItemListLayer;
class ShopGroup;

/// The shop: one group, or several as tabs. A group is shown once the server has said what is held and was bought.
class PurchasePopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 500000;

    /// The tabs rise in the order of the groups, and the last is shown first. In use mode what is owned is used, and
    /// what is bought is used at once.
    static PurchasePopupLayer* create(const std::vector<Ref<ShopGroup>>& groups, bool isUseMode);
    /// Null is an empty list.
    static PurchasePopupLayer* create(ShopGroup* group, bool isUseMode);
    PurchasePopupLayer(std::vector<Ref<ShopGroup>> groups, bool isUseMode);

    /// Before the popup is shown: makes it open on the VIP privileges.
    void buyTouch() { m_isBuyTouched = true; }
    const std::vector<Ref<ShopGroup>>& getShopGroupArray() const { return m_groups; }

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    /// A new record does not say what has been bought today: the group is asked for again.
    Renewal renewAfterSignIn() override;

private:
    void onEnterEnd() override;
    void addTabs(float panelWidth);
    void tabTouchCallback(int tab);
    void query(const ShopGroup& group, Object* tabButton);
    void showQueriedGroup(const ProtocolQueryPurchase& query);
    void reportPurchase(const YkProtocol* reply) const;

    std::vector<Ref<ShopGroup>> m_groups;
    Ref<ShopGroup> m_currentGroup;
    bool m_isUseMode;
    bool m_isBuyTouched = false;
    PurchaseItemListLayer* m_list = nullptr;
    TabGroup m_tabs;
};
