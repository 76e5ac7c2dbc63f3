/*
 * Runs the shop popup: it asks the server about a group, shows the list once the answer is there,
 * and reports the outcome of what the rows send. Each query carries this layer, and each request
 * of a row carries its sender, so onReceiveNetResponse can tell its own replies from those of
 * another shop. m_currentGroup is what the list shows and changes only with a successful answer,
 * not with the touch on a tab.
 */
#include "items/shop/PurchasePopupLayer.h"

#include "data/items/Shop.h"
#include "items/shop/PurchaseItemListLayer.h"
#include "protocol/account/ProtocolGoldDust2Gold.h"
#include "protocol/account/ProtocolPurchase.h"
#include "protocol/account/ProtocolQueryPurchase.h"
#include "protocol/account/ProtocolUseItem.h"
#include "shell/Requests.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/popups/RewardPopupLayer.h"

namespace {

// A shortage also refreshes the scene, as the count on show was evidently too high. Other failures
// are passed over in silence here.
void reportUse(const YkProtocol* reply) {
    if (!reply->succeeded() && !reply->failedWith(Reason::NotEnough)) return;
    refreshScene();
    toast(reply->succeeded() ? "use_success" : "item_use_out");
}

void reportConversion(const ProtocolGoldDust2Gold& conversion) {
    if (!conversion.succeeded()) return;
    refreshScene();
    if (!conversion.getRewardArray().empty()) showPopup(RewardPopupLayer::create(conversion.getRewardArray()));
}

} // namespace

PurchasePopupLayer* PurchasePopupLayer::create(const std::vector<Ref<ShopGroup>>& groups, bool isUseMode) {
    return makeTemporary<PurchasePopupLayer>(groups, isUseMode);
}

PurchasePopupLayer* PurchasePopupLayer::create(ShopGroup* group, bool isUseMode) {
    return create(std::vector{Ref<ShopGroup>(group)}, isUseMode);
}

PurchasePopupLayer::PurchasePopupLayer(std::vector<Ref<ShopGroup>> groups, bool isUseMode)
    : m_groups(std::move(groups)), m_isUseMode(isUseMode) {
    setTag(kTag);
    setAnimationType(PopupAnimation::Pop);
    // A null group, as the single-group create may pass on, is dropped here, so the loops and
    // queries below need no check.
    std::erase_if(m_groups, [](const ShopGroup* group) { return !group; });
    // The last group belongs to tab 0, the one that addTabs selects.
    if (!m_groups.empty()) m_currentGroup = m_groups.back();
}

void PurchasePopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const Rect panel(0.5f, 0.5f, 0.72f * getScreenRatioFactor(), 0.9f);
    ui::panel(this, ui::kPopupSkin, panel);
    createCloseButton(panel.width, panel.height);

    m_list = PurchaseItemListLayer::create(m_currentGroup, m_isUseMode, panel, getPriority(), this);
    // The flag is read only here, so buyTouch has no effect once the layer is built.
    if (m_isBuyTouched) m_list->buyOrPrivilegeTouchCallback();
    // Hidden until showQueriedGroup has an answer to fill it with.
    m_list->setVisible(false);
    if (m_groups.size() > 1) addTabs(panel.width);
}

/// Tabs are numbered from the top, so they run against the groups.
void PurchasePopupLayer::addTabs(float panelWidth) {
    std::vector<std::string> texts;
    // Inserting at the front reverses the order: groups A, B, C give the tabs C, B, A.
    for (const ShopGroup* group : m_groups) texts.insert(texts.begin(), group->getText());
    m_tabs.addColumn(this, panelWidth, texts, [this](int tab) { tabTouchCallback(tab); });
    m_tabs.select(0);
}

void PurchasePopupLayer::onEnterEnd() {
    if (m_currentGroup) query(*m_currentGroup, nullptr);
    ValdrunePopupLayer::onEnterEnd();
}

void PurchasePopupLayer::tabTouchCallback(int tab) {
    // Counts from the back to match the tabs: with groups A, B, C, tab 0 is C and tab 2 is A.
    query(*m_groups.rbegin()[tab], m_tabs.getTab(tab));
    m_list->setVisible(false);
}

ValdrunePopupLayer::Renewal PurchasePopupLayer::renewAfterSignIn() {
    // The list does not exist before initAsSubLayer, and there is no current group if none was
    // given.
    if (m_currentGroup && m_list) {
        query(*m_currentGroup, nullptr);
        m_list->setVisible(false);
    }
    return Renewal::Stays;
}

void PurchasePopupLayer::query(const ShopGroup& group, Object* tabButton) {
    const auto request = makeRef<ProtocolQueryPurchase>(group.getType());
    // The button comes back with the reply and tells which tab to select; null keeps the current
    // group.
    request->setUserObject(tabButton);
    request->setPurchaseLayer(this);
    Yk::sharedYk()->sendProtocol(request);
}

bool PurchasePopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    if (const auto* query = reply->as<ProtocolQueryPurchase>()) {
        // Another shop's query is declined, so that its own layer can take it.
        if (query->getPurchaseLayer() != this) return false;
        if (query->succeeded()) showQueriedGroup(*query);
        return true;
    }

    // Shops stack, and the lowest is asked first.
    const auto* request = reply->as<WithUserObject>();
    if (!request || !m_list->isSenderOf(request->getUserObject())) return false;
    if (const auto* conversion = reply->as<ProtocolGoldDust2Gold>()) {
        reportConversion(*conversion);
        return false;
    }
    // Conversions are dealt with above, so whatever is not a use is reported as a purchase.
    reply->as<ProtocolUseItem>() ? reportUse(reply) : reportPurchase(reply);
    return true;
}

void PurchasePopupLayer::showQueriedGroup(const ProtocolQueryPurchase& query) {
    // Without a matching tab, as with a single group, m_currentGroup stays as it is.
    if (const int tab = m_tabs.indexOf(query.getUserObject()); tab >= 0) {
        m_tabs.select(tab);
        m_currentGroup = m_groups.rbegin()[tab];
    }
    m_list->setVisible(true);
    m_list->setShopGroup(m_currentGroup);
}

void PurchasePopupLayer::reportPurchase(const YkProtocol* reply) const {
    if (reply->succeeded()) {
        refreshScene();
        toast("purchase_success");
    } else if (reply->failedWith(Reason::NotEnough)) {
        refreshScene();
        // Names the currency of the group, which its offers share, just as the rows do when they
        // show a price.
        ValdruneMainLayer::showNotEnoughPrompt(m_currentGroup->getCurrency());
    } else {
        toastFailure(reply,
                     {{Reason::NotAllowed, "buy_item_too_much_today"}, {Reason::NoRight, "no_right_to_buy_shop_item"}});
    }
}
