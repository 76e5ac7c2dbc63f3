/*
 * Declares a popup that starts from a list of orders handed to create() and then reacts to tab and
 * button taps, network replies and updateByData(). One reply type brings a listing, while the
 * other has separate handlers for a help that went through and one that was refused.
 */
#pragma once

#include "shell/ValdrunePopupLayer.h"
#include "shell/widgets/TabGroup.h"

#include <vector>

class PendingOrder;
class ProtocolPendingOrderHelp;
class ProtocolPendingOrderQueryHelp;
class YkTableView;

/// The orders that ask for the alliance's help: the allies', which the player can answer, and the player's own.
class PendingOrderHelpPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 3500000;

    static PendingOrderHelpPopupLayer* create(const std::vector<Ref<PendingOrder>>& alliesOrders);

    explicit PendingOrderHelpPopupLayer(std::vector<Ref<PendingOrder>> alliesOrders);

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByData() override;
    std::string getHelpFileName() const override { return "pending_order_help.hlp"; }

private:
    void addBottomRow(float width);

    void tabTouchCallback(int tab);
    void helpAllTouchCallback();
    void onRequestsListed(const ProtocolPendingOrderQueryHelp& reply);
    void onHelped(const ProtocolPendingOrderHelp& reply);
    void onHelpRefused(const ProtocolPendingOrderHelp& reply);

    // The references keep the orders handed to the constructor alive for as long as they stay in
    // this list.
    std::vector<Ref<PendingOrder>> m_initialOrders;
    TabGroup m_tabs;
    YkTableView* m_table = nullptr;
    YkLabelTTF* m_amount = nullptr;
};
